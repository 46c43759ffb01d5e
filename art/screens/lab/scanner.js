// The apparatus that is lowered from the ceiling, and the buttons and marks that go with it.
import { board, buttonFace, lettering, plaque, POLISHED_BRASS } from '../../kit/interface.js';
import { SERIF, sheet, well } from '../../kit/interface.js';
import { glow } from '../../kit/light.js';
import { every, times } from '../../kit/maths.js';
import { BRASS, CRIMSON, INK, IRON, LAMPLIGHT, PAPER, shade } from '../../kit/palette.js';
import { across, at, centredPicture, circle, downward, ellipse, outline } from '../../kit/svg.js';
import { path, rect, stroke, text, tiled } from '../../kit/svg.js';
import { PHOSPHOR, PRINT_GLASS, SCAN_GLASS } from './scanner_layout.js';

const MIDDLE = { x: 726, y: 306 };
const GRID = tiled(20, 20, stroke('M0 .5H20M.5 0V20', PHOSPHOR, 1, { opacity: 0.13 }));

/** A dark display with its middle at (x, y). */
const display = ({ x, y, width, height }) =>
  at(
    { x, y },
    well({ width: width + 6, height: height + 6 }, '#0a2436'),
    rect(-width / 2, -height / 2, width, height, GRID, { rx: 8 }),
    glow(0, 0, width / 2, { colour: '#2aa6b8', strength: 0.3, squash: height / width }),
  );

const chain = (x) => [
  every(20, 0, 130, (y) => ellipse(x, y, 5.5, 9, 'none', outline(shade(BRASS, -0.3), 3))),
  every(20, 4, 130, (y) => stroke(`M${x} ${y}v12`, BRASS, 4)),
];

const valve = (x, height) =>
  at(
    { x, y: 130 },
    glow(0, -height / 2, 50, { colour: '#ffb050', strength: 0.55 }),
    path(`M-14 0V${14 - height}a14 14 0 0 1 28 0V0Z`, '#ffc87055', outline('#ffeccbaa', 1.5)),
    stroke(`M-5-8V${18 - height}l5 8 5-8V-8`, '#fff3cf', 2),
    rect(-17, -10, 34, 14, POLISHED_BRASS, { rx: 3 }),
  );

const gauge = (x, y, reading) =>
  at(
    { x, y },
    circle(0, 0, 38, POLISHED_BRASS, outline(INK, 1.5)),
    circle(0, 0, 32, downward(shade(PAPER, -0.2), PAPER), outline(INK, 1)),
    stroke('M13-22A26 26 0 0 1 25 7', CRIMSON, 5),
    every(26, -104, 105, (turn) => at({ turn }, stroke('M0-28v7', INK, 1.6))),
    at({ turn: reading }, path('M-2.5 8L0-26 2.5 8Z', INK)),
    circle(0, 0, 4, BRASS, outline(INK, 1)),
  );

function trace(x, y) {
  const height = (along) => 24 * Math.sin(along / 4.5) * Math.cos(along / 52) ** 3;
  const wave = every(2, -74, 75, (along) => [x + along, y + height(along)]);
  return [display({ x, y, width: 160, height: 68 }), stroke(`M${wave.join('L')}`, PHOSPHOR, 2)];
}

const signalLamp = (colour, i) => [
  glow(878 + i * 28, 228, 22, { colour, strength: 0.6 }),
  circle(878 + i * 28, 228, 9, downward(shade(colour, 0.6), colour), outline(BRASS, 2.5)),
];

const dial = (i) =>
  at(
    { x: 878 + i * 28, y: 264, turn: i * 70 - 50 },
    circle(0, 0, 11, IRON, outline(INK, 2)),
    stroke('M0-2v-7', PAPER, 2.5),
  );

const reportCard = at(
  { x: PRINT_GLASS.x, y: 492 },
  sheet({ width: 180, height: 46 }),
  text('Report:', -50, -6, 14, shade(PAPER, -0.4)),
  stroke('M-16-5H80M-80 13H80', shade(PAPER, -0.35), 1.2, { strokeDasharray: '1 4' }),
);

const apparatus = [
  [532, 930].map(chain),
  [valve(686, 46), valve(730, 62), valve(774, 46)],
  board({ x: 474, y: 128, width: 504, height: 416 }),
  plaque('FORENSIC ANALYSER', { x: 566, y: 151, width: 320, height: 42 }),
  [gauge(538, 246, -40), trace(680, 246), gauge(814, 246, 55)],
  [['#e8503c', LAMPLIGHT, '#58d890'].map(signalLamp), times(3, dial)],
  [SCAN_GLASS, PRINT_GLASS].map(display),
  reportCard,
];

const scanLine = [
  rect(-120, -11, 240, 22, downward([0, PHOSPHOR, 0], [0.5, PHOSPHOR, 0.5], [1, PHOSPHOR, 0])),
  rect(-120, -1.5, 240, 3, across(PHOSPHOR, '#fff', '#fff', PHOSPHOR)),
];

const STAMP_INK = '#b3202e';

const stamp = at(
  { x: -6, y: 2, turn: -5 },
  rect(-78, -19, 156, 38, PAPER, { rx: 5, ...outline(STAMP_INK, 3.5) }),
  rect(-73, -14, 146, 28, 'none', { rx: 2, ...outline(STAMP_INK, 1) }),
  text('ANALYSED', 0, 8, 27, STAMP_INK),
);

const nextButton = [
  buttonFace({ width: 140, height: 64 }),
  lettering('Next', -13, 0, 32, SERIF),
  path('M30-11L48 0 30 11Z', PAPER, outline(INK, 1.5)),
];

export default {
  'Lab_Popup_Screen.png': centredPicture(
    540,
    2 * MIDDLE.y,
    at({ x: -MIDDLE.x, y: -MIDDLE.y }, apparatus),
  ),
  'Lab_Scan_White_line.png': centredPicture(240, 22, scanLine),
  'Lab_Done.png': centredPicture(180, 64, stamp),
  // The line-up hides this picture behind each suspect as the touch target, hence the wide margin.
  'Next.png': centredPicture(240, 280, nextButton),
};
