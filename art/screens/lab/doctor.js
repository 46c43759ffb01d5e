// The police doctor, holding a flask up to the light. The origin is the middle of his chest.
import { BRASS, CRIMSON, INK, IRON, OAK, PAPER, shade } from '../../kit/palette.js';
import { across, at, centredPicture, circle, downward, ellipse } from '../../kit/svg.js';
import { outline, path, rect, shadowed, stroke } from '../../kit/svg.js';
import { conicalFlask, POTIONS } from './glassware.js';

const SKIN = '#efbb94';
const CREASE = '#8e9db3';

const painted = (fill, edge) => (d) => path(d, fill, outline(edge, 2.2));
const skin = painted(across(shade(SKIN, 0.15), SKIN, shade(SKIN, -0.14)), '#8a5238');
const hair = painted(downward('#fbf8f0', '#c2c8d4'), '#7d8598');
const linen = painted(across('#fbf6e8', '#e9edf0', '#b9c6d8'), '#5d6b84');
const dyed = (colour, d) => painted(across(colour, shade(colour, -0.35)), INK)(d);

const bothSides = (...half) => [half, at({ flip: true }, half)];

const eye = (x) => [
  ellipse(x, -4, 11, 9, '#fff'),
  circle(x + 3.5, -4, 6.2, '#4d7fa3'),
  circle(x + 3.5, -4, 3.4, INK),
  circle(x + 1.5, -6.5, 1.8, '#fff'),
  stroke(`M${x - 12}-4q12-17 24 0`, '#5c3826', 2.6),
  circle(x, -3, 21, '#cfe8f533', outline(shade(BRASS, -0.25), 3.5)),
  stroke(`M${x - 14}-9q3-7 9-9`, '#fff', 2, { opacity: 0.8 }),
];

const head = [
  bothSides(
    hair('M44-64Q72-76 76-56Q98-52 88-32Q102-16 84-6Q88 12 60 14Z'),
    skin('M56-8Q76-18 74 4Q72 26 54 26Z'),
  ),
  skin('M0-92C44-92 62-60 61-16C62 40 42 74 0 74S-62 40-61-16C-62-60-44-92 0-92Z'),
  hair('M-20-86Q-30-108-8-106Q0-122 14-106Q34-106 22-86Q0-78-20-86Z'),
  stroke('M-26-62q26-9 52 0M-20-52q20-6 40 0', shade(SKIN, -0.2), 2),
  bothSides(
    ellipse(38, 26, 14, 10, '#e2766255'),
    hair('M10-30Q20-46 40-42Q52-40 56-26Q34-34 10-30Z'),
    stroke('M47-6L62-10', shade(BRASS, -0.25), 3),
  ),
  hair('M-20 62Q0 68 20 62Q22 88 0 102Q-22 88-20 62Z'),
  path('M-15 47Q0 66 15 47Z', '#7c2c2c'),
  bothSides(hair('M0 27Q20 20 34 34Q46 44 58 32Q54 58 28 52Q8 50 0 41Z')),
  path('M-6 0Q-8 12-13 18Q-14 32 1 32Q16 32 15 18Q8 12 6 0', '#eaa681', outline('#a96a48', 1.8)),
  [-26, 26].map(eye),
  stroke('M-6-6q6-6 12 0', shade(BRASS, -0.25), 3),
];

const body = [
  bothSides(dyed(IRON, 'M0 130H74L66 352H10Z')),
  skin('M-24-130H24V-70H-24Z'),
  linen('M-32-94L0-78 32-94 50 20H-50Z'),
  dyed('#2f6258', 'M-44-70L0-6 44-70 56 134 14 148 0 132-14 148-56 134Z'),
  [14, 44, 74, 104].map((y) => circle(0, y, 4, BRASS, outline(INK, 1))),
  stroke('M0 74Q16 104 38 78', BRASS, 2.5),
  bothSides(
    linen(
      'M30-96Q62-82 92-70Q108-40 98 40Q100 140 118 280Q70 296 30 288Q34 120 30 40Q40-30 30-96Z',
    ),
    linen('M28-100L58-82 68-48 52-42 64-26 30 44Q38-30 28-100Z'),
    linen('M52 160H98L102 212Q78 220 54 214Z'),
    dyed(CRIMSON, 'M0-70L28-84Q34-68 28-54Z'),
  ),
  circle(0, -69, 7, CRIMSON, outline(INK, 2)),
];

const clipboardArm = [
  linen('M-90-71Q-122-58-132-4L-146 70Q-146 104-112 104L-88 40Q-80-20-90-71Z'),
  at(
    { x: -66, y: 46, turn: -12 },
    rect(-44, -58, 88, 120, OAK, { rx: 6, ...outline(INK, 2) }),
    rect(-37, -48, 74, 102, PAPER),
    [-28, -12, 4].map((y) => stroke(`M-29 ${y}l4 4 6-9M-12 ${y}h40`, shade(PAPER, -0.55), 2.2)),
    rect(-17, -64, 34, 18, BRASS, { rx: 4, ...outline(INK, 2) }),
  ),
  skin('M-76 78Q-62 62-44 60Q-38 66-52 76L-26 76Q-14 92-30 108Q-50 118-72 110Z'),
  stroke('M-42 87H-22M-42 98H-25', '#a96a48', 1.8),
  linen('M-143 56Q-112 62-74 72L-68 118Q-110 124-132 112Q-152 96-143 56Z'),
  stroke('M-88 70L-82 118', CREASE, 2),
];

const flaskArm = [
  linen('M90-71Q118-60 134-8L170 30Q166 80 130 70Q104 50 90 4Q82-30 90-71Z'),
  skin('M150-42Q136-56 136-76Q140-84 148-76L154-68H196Q204-56 182-40L178-24H148Z'),
  conicalFlask(170, -68, 96, POTIONS.green),
  skin('M196-62Q210-70 208-86Q202-94 197-84Q194-72 176-68Q170-58 196-62Z'),
  [
    [172, -178, 6],
    [162, -198, 4.5],
    [176, -216, 3.5],
  ].map(([x, y, radius]) => circle(x, y, radius, '#5fd68a55', outline('#b6f5cc', 1.5))),
  linen('M140-34L188-28Q186 30 170 60Q150 82 126 66Q120 30 140-34Z'),
  stroke('M136-18L186-12M128 24q6 10 4 22', CREASE, 2),
];

export default {
  'Lab_Doctor.png': centredPicture(
    460,
    704,
    shadowed(
      { dx: 6, dy: 6, blur: 6 },
      body,
      clipboardArm,
      flaskArm,
      at({ x: 2, y: -178, turn: 4 }, head),
    ),
  ),
};
