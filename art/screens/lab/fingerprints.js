// One print in the three stages of its analysis.
import { seeded, times } from '../../kit/maths.js';
import { LAMPLIGHT } from '../../kit/palette.js';
import { at, blurred, centredPicture, circle, clipped, ellipse, faded } from '../../kit/svg.js';
import { masked, outline, path, radial, stroke, text } from '../../kit/svg.js';
import { PHOSPHOR, PRINT_GLASS } from './scanner_layout.js';

const MATCHED = '#9df5a0';
const FINGERTIP = 'M0-58C32-58 46-26 46 8C46 42 26 58 0 58S-46 42-46 8C-46-26-32-58 0-58Z';
const FEATURES = [
  [-22, -28],
  [18, -36],
  [30, 6],
  [8, 38],
  [-28, 18],
];

/** A whorl: broken rings that grow taller and lean as they spread. */
function ridges(colour) {
  const random = seeded(3);
  const ring = (i) => {
    const reach = 2 + i * 5;
    const strokeDasharray = times(4, () => `${random(10, 56)} 5`).join(' ');
    const [top, foot] = [-reach * 1.65, reach * 1.3];
    const loop = `M${-reach} 0C${-reach} ${top} ${reach} ${top} ${reach} 0`;
    const ridge = stroke(`${loop}S${-reach * 1.3} ${foot} ${-reach} 0`, colour, 2.4, {
      strokeDasharray,
    });
    return at({ turn: 24 - i * 3 }, ridge);
  };
  return clipped(path(FINGERTIP), times(14, ring));
}

const marks = (colour) =>
  FEATURES.map(([x, y]) => circle(x, y, 6, '#0a2436aa', outline(colour, 2.2)));

const smudge = [
  faded(0.45, blurred(2, ridges(PHOSPHOR))),
  masked(ellipse(-10, -16, 46, 46, radial([0.3, '#fff'], [1, '#000'])), ridges(PHOSPHOR)),
];

const match = [
  ridges(MATCHED),
  stroke(`M${FEATURES.join('L')}Z`, '#fff', 1.8),
  marks('#fff'),
  stroke('M52 40l8 9 15-21', MATCHED, 5),
];

const stage = (caption, colour, drawing) =>
  centredPicture(
    PRINT_GLASS.width,
    PRINT_GLASS.height,
    at({ y: -12 }, drawing),
    text(caption, 0, 68, 17, colour, { letterSpacing: 1.5 }),
  );

export default {
  'Fingerprint_1.png': stage('DUSTING...', PHOSPHOR, smudge),
  'Fingerprint_2.png': stage('COMPARING...', LAMPLIGHT, [ridges(PHOSPHOR), marks(LAMPLIGHT)]),
  'Fingerprint_3.png': stage('MATCH FOUND', MATCHED, match),
};
