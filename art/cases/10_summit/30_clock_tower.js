import { crimeScene } from '../../kit/crime_scene.js';
import { brokenGlass } from '../../kit/debris.js';
import { taper } from '../../kit/firelight.js';
import { block, books, crate, floorShadow, shelf, table } from '../../kit/furniture.js';
import { ballMask } from '../../kit/headwear.js';
import { beam, glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { archway, beaded, roundPaint, solid } from '../../kit/modelling.js';
import { cottage, mountains, nightSky, snowCap, snowfall } from '../../kit/outdoors.js';
import { BRASS, COPPER, GUNMETAL, ICE, OAK, shade, SNOW, WALNUT } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { around, cogwheel } from '../../kit/spokes.js';
import { boardFloor, masonryWall, mottled, moulding, post } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, faded, FONTS, outline } from '../../kit/svg.js';
import { path, radial, rect, shadowed, stroke, text } from '../../kit/svg.js';

const DIAL = { x: 570, y: 318 };
const IRONWORK = '#1a2030';
const STONE = '#5a6082';
const FRAME = '#2a5a4c';
const NUMERALS = 'XII I II III IIII V VI VII VIII IX X XI'.split(' ');

const windingKey = drawnProp(
  'winding-key',
  path('M57 50H71V96h4v28H53V96h4Z', roundPaint('#c9d2de')),
  path(
    'M64 30C40-6 4 8 8 36S48 66 64 54C80 66 116 64 120 36S88-6 64 30Z' +
      'M22 34a12 12 0 1 0 24 0a12 12 0 1 0-24 0M82 34a12 12 0 1 0 24 0a12 12 0 1 0-24 0',
    downward('#f0f4fa', '#93a1b6'),
    { fillRule: 'evenodd' },
  ),
);

// Two panes are out, from bar to bar, but for the splinters that the ironwork still holds.
const MISSING_PANES =
  'M-54 14L-88 24-97 41-104 28-123 33Q-117 56-104 73L-80 66-90 90Q-72 108-50 117L-49 92-33 123' +
  'L-22 82-35 73-14 54Q-46 46-54 14Z';

const brokenPanes = [
  clipped(path(MISSING_PANES), nightSky({ x: -130, y: 10, width: 120, height: 120 })),
  stroke(MISSING_PANES, SNOW, 1.2),
  stroke('M-88 24l8-20-6-22M-80 4l16-12M-22 82l18 6 10 20M-4 88l12-12', '#5a78a8', 1.2),
];

const numeral = (i) => text(NUMERALS[i], 0, -137, 34, IRONWORK, { fontFamily: FONTS.serif });

// We stand behind the dial, so it reads backwards.
const clockFace = at(
  DIAL,
  glow(0, 0, 340, { colour: ICE, strength: 0.6 }),
  circle(0, 0, 204, shade(STONE, -0.55)),
  mottled(around(28, (i) => path('M-19-180L-23-212H23L19-180Z', shade(STONE, (i % 3) * 0.08)))),
  circle(0, 0, 180, radial('#fdf6dc', '#e2e8ec', '#8fb0dc')),
  brokenPanes,
  around(12, at({ turn: 15 }, stroke('M0-56V-168', IRONWORK, 2.5))),
  around(12, stroke('M-32-122Q-28-92 0-92T32-122', IRONWORK, 1.5)),
  around(60, stroke('M0-168V-178', IRONWORK, 2)),
  [56, 127, 167].map((radius) => circle(0, 0, radius, 'none', outline(IRONWORK, 3.5))),
  circle(0, 0, 181, 'none', outline(IRONWORK, 8)),
  at({ flip: true }, around(12, numeral)),
  faded(
    0.8,
    at({ turn: 4 }, path('M-7 30V-58Q-26-74 0-112Q26-74 7-58V30Z', IRONWORK)),
    at({ turn: 42 }, path('M-6 44L-4-120-10-128 0-166 10-128 4-120 6 44Z', IRONWORK)),
  ),
);

const lancet = (x, y) => [
  clipped(
    path(archway(x, y, 64, 130)),
    nightSky({ x, y, width: 64, height: 130 }),
    mountains({ x, y: y + 130, width: 64, height: 70 }),
    [cottage(x + 18, y + 130, 22), cottage(x + 46, y + 132, 26)],
  ),
  stroke(archway(x, y, 64, 130), STONE, 8),
  snowCap(x - 4, y + 130, 72),
];

const tower = [
  masonryWall({ height: 520, colour: '#3c4262', unit: [76, 36] }),
  lancet(12, 190),
  clockFace,
  boardFloor({ top: 520, colour: '#5f4a3e', board: 96 }),
  mottled(block({ x: 456, y: 502, width: 236, height: 28, depth: 0.035, colour: STONE })),
  snowCap(458, 499, 76),
  stand('notebook', 652, 499, 36, { turn: 8 }),
];

const driveShaft = [
  shadowed(
    { dy: 5 },
    rect(300, 316, 500, 9, downward(shade(GUNMETAL, 0.3), shade(GUNMETAL, -0.55))),
  ),
  [444, 662, 756].map((x) => rect(x, 312, 12, 17, roundPaint(BRASS), { rx: 2 })),
  [
    [604, 348, 20, COPPER],
    [570, 320, 26, BRASS],
  ].map(cogwheel),
  post({ x: 788, width: 28, height: 530 }),
];

const weight = ([x, y]) =>
  shadowed(
    { dx: 4 },
    stroke(`M${x} 0V${y}`, GUNMETAL, 2),
    stroke(`M${x} 0V${y}`, GUNMETAL, 6, beaded(9)),
    rect(x - 12, y, 24, 54, roundPaint(BRASS), { rx: 5 }),
  );

const pendulum = shadowed(
  { dx: 5 },
  at(
    { x: 116, y: 0 },
    stroke('M0 0L-44 440', shade(BRASS, -0.3), 7),
    circle(-46, 456, 46, radial(shade(BRASS, 0.35), BRASS, shade(BRASS, -0.45))),
    circle(-46, 456, 34, 'none', outline(shade(BRASS, -0.4), 2)),
  ),
);

const girder = (x, y, width) => [
  block({ x, y, width, height: 16, depth: 0.035, colour: FRAME }),
  stroke(`M${x + 10} ${y + 9}h${width - 16}`, BRASS, 4, beaded(22)),
];

const clockwork = [
  [
    [150, 130, 92, shade(GUNMETAL, -0.3)],
    [376, 168, 56, shade(COPPER, -0.15)],
    [250, 250, 104, BRASS],
    [132, 272, 26, COPPER],
    [352, 320, 54, COPPER],
    [196, 350, 30, GUNMETAL],
  ].map(cogwheel),
  shadowed({ dx: 3 }, stroke('M178 424L250 250 322 424M352 424V320', FRAME, 13)),
  [250, 352].map((x, i) => circle(x, 250 + i * 70, 9, BRASS, outline(FRAME, 6))),
  pendulum,
  [
    [438, 196],
    [762, 160],
  ].map(weight),
  floorShadow(160, 556, 290),
  rect(176, 436, 256, 76, '#10141f', { opacity: 0.6 }),
  rect(190, 452, 96, 44, downward('#4a3820', '#c9ab74', '#3a2a18')),
  every(6, 193, 286, (x) => stroke(`M${x} 452l2 44`, '#3a2a18', 1.2)),
  [184, 286].map((x) => rect(x, 442, 8, 64, roundPaint(COPPER), { rx: 3 })),
  girder(164, 514, 280),
  [156, 424].map((x) => solid(`M${x} 436h22V540l10 18h-42l10-18Z`, FRAME)),
  girder(146, 428, 310),
  block({ x: 204, y: 414, width: 56, height: 11, depth: 0.02, colour: OAK }),
  [girder(92, 372, 76), stroke('M104 388L160 428', FRAME, 7)],
  [stand('nut-and-bolt', 344, 425, 28), stand('light-bulb', 436, 425, 32)],
  row(511, ['canned-food', 392, 36]),
];

const greatBell = [
  moulding({ x: 800, y: 132, width: 230, height: 26 }),
  lay('bat', 996, 172, 50, { turn: 180 }),
  shadowed(
    { dx: 5, dy: 6 },
    at(
      { x: 912, y: 158 },
      rect(-22, -26, 44, 40, IRONWORK, { rx: 5 }),
      ellipse(0, 132, 86, 13, '#241a12'),
      circle(10, 144, 13, roundPaint(GUNMETAL)),
      solid('M-88 132Q-54 104-52 54Q-50 8 0 8T52 54Q54 104 88 132Q0 116-88 132Z', '#a8843e'),
      stroke('M-51 46Q0 36 51 46M-66 106Q0 92 66 106M-76 119Q0 104 76 119', '#5c4420', 2.5),
      text('FROSTMERE', 0, 74, 16, '#4a3418', { fontFamily: FONTS.serif }),
    ),
  ),
];

const workbench = [
  table({ x: 800, y: 450, width: 240, height: 110, depth: 0.07, colour: WALNUT }),
  shelf({ x: 930, y: 368, width: 110 }),
  books(1004, 366, 30, 44),
  block({ x: 834, y: 420, width: 66, height: 24, depth: 0.025, colour: OAK }),
  circle(867, 432, 3, BRASS),
  [taper(812, 440, 34), ellipse(812, 440, 11, 3.5, BRASS)],
  [stand('hot-beverage', 1002, 446, 36), stand('jar', 944, 366, 28)],
  [hang('triangular-ruler', 856, 318, 38, { turn: 135 }), hang('clamp', 802, 336, 42)],
  row(556, ['toolbox', 872, 56], ['oil-drum', 950, 60]),
  crate({ x: 704, y: 478, width: 84, height: 66, label: 'SPARES' }),
  row(473, ['abacus', 724, 42], ['thread', 768, 34]),
];

const floor = [
  chalkOutline(596, 594, { scale: 0.8, colour: SNOW }),
  brokenGlass(484, 556, 44),
  row(622, ['rat', 250, 48], ['hiking-boot', 806, 48], ['mouse-trap', 880, 44]),
  row(556, ['carpentry-saw', 120, 56], ['basket', 30, 48]),
  lay('scroll', 330, 590, 48, { turn: 70, squash: 0.75 }),
  lay('hammer', 392, 606, 50, { turn: -40, squash: 0.8 }),
  lay('broken-chain', 180, 590, 46, { turn: 30, squash: 0.8 }),
  lay('feather', 716, 556, 36, { turn: 30 }),
  [evidenceMarker(1, 452, 622), evidenceMarker(2, 760, 616)],
];

export default crimeScene({
  number: 30,
  title: 'The Clock Tower',
  place: [tower, driveShaft, clockwork, greatBell, workbench, floor],
  objects: [
    { prop: ballMask('#c8384f'), size: 56, on: 499, turn: -14 },
    { prop: 'wrench', size: 50, on: 426, turn: -14 },
    { prop: 'hourglass-not-done', size: 50, on: 367 },
    { prop: 'goggles', size: 52, on: 426 },
    { prop: 'stopwatch', size: 50, on: 413 },
    { prop: 'owl', size: 50, on: 319 },
    { prop: 'magnet', size: 46, on: 418, turn: 90 },
    { prop: 'gem-stone', size: 46, on: 445, turn: 44 },
    { prop: windingKey, size: 52, on: 370, turn: 56 },
    { prop: 'crown', size: 52, on: 511 },
  ],
  front: [
    cogwheel([40, 680, 104, shade(COPPER, -0.45)]),
    cogwheel([1010, 660, 84, shade(GUNMETAL, -0.45)]),
    stand('screwdriver', 958, 449, 36, { turn: -45 }),
    snowfall({ x: 430, y: 350, width: 120, height: 170, flakes: 40 }),
  ],
  light: [
    beam('420,400 720,400 860,680 300,680', { colour: ICE, strength: 0.2 }),
    glow(270, 380, 260, { strength: 0.22 }),
    glow(890, 230, 150, { strength: 0.2 }),
    glow(860, 400, 240, { strength: 0.28 }),
  ],
});
