// The detective's desk from above, on which every evidence puzzle is laid out.
import { plaque, roundButtonPicture } from '../../kit/interface.js';
import { glow, vignette } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { BRASS, ICE, OAK, PAPER, shade } from '../../kit/palette.js';
import { lay } from '../../kit/props.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { grained, mottled } from '../../kit/surfaces.js';
import { at, centredPicture, circle, faded, outline, path, picture, rect } from '../../kit/svg.js';
import { shadowed, stroke, text, tiled } from '../../kit/svg.js';

const MAT = { x: 18, y: 150, width: 988, height: 596, colour: '#2c5670' };
const INSTRUCTION = 'A broken clue? Drag it together. A heap? Dig out the ring and tap it';

const planks = grained(
  every(96, 0, HEIGHT, (y, i) => [
    rect(0, y, WIDTH, 96, shade(OAK, i % 2 ? -0.3 : -0.22)),
    rect(0, y, WIDTH, 2, shade(OAK, -0.7)),
  ]),
);

const corner = (pose) =>
  at(pose, path('M0 0H54L0 54Z', shade(OAK, -0.55)), stroke('M45 3L3 45', BRASS, 1.5));

/** The measuring mat is kept bare, so that nothing on it can be taken for a piece. */
function mat({ x, y, width, height, colour }) {
  const cover = (fill) => rect(x, y, width, height, fill);
  const ticks = every(8, 64, width - 60, (along, i) => `M${x + along} ${y}v${i % 5 ? 7 : 14}`);
  return [
    shadowed({ blur: 4 }, cover(colour)),
    faded(0.45, mottled(cover(colour))),
    cover(tiled(40, 40, stroke('M0 30.5H40M2.5 0V40', ICE, 1, { opacity: 0.14 }))),
    stroke(ticks.join(''), ICE, 1.2, { opacity: 0.55 }),
    corner({ x, y }),
    corner({ x: x + width, y, turn: 90 }),
    corner({ x: x + width, y: y + height, turn: 180 }),
    corner({ x, y: y + height, turn: 270 }),
  ];
}

const caseFile = at(
  { x: 190, y: 10, turn: -5 },
  shadowed({}, rect(-120, -70, 240, 124, '#c9a462', { rx: 6 })),
  rect(-84, 2, 168, 36, 'none', outline('#9c2f34', 2.5)),
  text('EVIDENCE', 0, 29, 29, '#9c2f34'),
);

const deskThings = [
  caseFile,
  lay('fountain-pen', 400, 40, 84, { turn: 52 }),
  lay('straight-ruler', 572, 42, 124, { turn: -50 }),
  lay('linked-paperclips', 724, 40, 44),
  lay('magnifying-glass-tilted-left', 880, 36, 104, { turn: -32 }),
];

const arrow = path('M-25-9H0V-23L27 0 0 23V9H-25Z', PAPER);

export default {
  'puzzel_Bg.png': picture(
    WIDTH,
    HEIGHT,
    [planks, deskThings, mat(MAT)],
    [glow(512, 380, 480, { strength: 0.3, squash: 0.8 }), vignette(0.5)],
    plaque(INSTRUCTION, { x: 32, y: 88, width: 960, height: 46 }, 22),
  ),
  'Arrow.png': roundButtonPicture(100, arrow),
  // Never shown: its size is how near to its place a piece must be dropped.
  'CloseSelected.png': centredPicture(40, 40, circle(0, 0, 18, 'none', outline(PAPER, 3))),
};
