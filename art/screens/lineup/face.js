// The parts of a person, seen from the front. The origin is midway between the eyes; the crown is
// near y -62, the chin near 68, and a photograph shows about 100 in every direction.
import { mirrored } from '../../kit/modelling.js';
import { INK, mix, shade } from '../../kit/palette.js';
import { across, at, circle, clipped, downward, ellipse, outline } from '../../kit/svg.js';
import { path, radial, rect, stroke } from '../../kit/svg.js';

export const EYE_COLOURS = { Blue: '#1f8bf0', Green: '#1fae3c', Brown: '#8a4716' };
const EYE_SPACING = 22;

const FLUSH = '#d8483c';
const crease = (skin) => mix(skin, '#4a170c', 0.55);

/** A drawing and its mirror image. */
export const paired = (...drawing) => mirrored(0, drawing);

/** An outlined shape, lit from above: a lock of hair, a lapel, a hat. */
export const form = (d, colour) =>
  path(d, downward(shade(colour, 0.1), shade(colour, -0.18)), outline(shade(colour, -0.6), 1.4));

/** Fine lines on something of the given colour: strands, folds, seams. */
export const lines = (d, colour, lit = -0.35) => stroke(d, shade(colour, lit), 1.4);

/** Overlapping round tufts, each [x, y, radius], with one outline: curls, fur, fleece. */
export const tufts = (colour, ...rounds) => [
  rounds.map(([x, y, r]) => circle(x, y, r + 1.3, shade(colour, -0.6))),
  rounds.map(([x, y, r]) => [
    circle(x, y, r, downward(shade(colour, 0.1), shade(colour, -0.14))),
    lines(`M${x - r / 2} ${y}a${r / 2} ${r / 2} 0 1 1 ${r / 2} ${r / 2}`, colour, -0.25),
  ]),
];

export const shoulders = (half) =>
  `M${-half} 110Q${4 - half} 74 ${36 - half} 70L-20 58H20L${half - 36} 70` +
  `Q${half - 4} 74 ${half} 110Z`;

export const neck = (skin, half) =>
  path(
    `M${-half} 30V62Q${-half} 68 ${-half - 8} 70Q0 122 ${half + 8} 70Q${half} 68 ${half} 62V30Z`,
    downward([0.55, mix(skin, '#8a2c14', 0.4)], [0.85, skin]),
    outline(crease(skin), 1.2),
  );

/** An eye on the right of the picture, around the origin. `lid` is how far it droops, 0 to 1. */
export function eye(colour, { lid = 0.2, gaze = 0, hasLashes = false } = {}) {
  const top = -16 + lid * 11;
  const upperLid = `M-13 2C-10 ${top} 10 ${top} 14 0`;
  const opening = `${upperLid}C11 13-9 13-13 2Z`;
  const iris = radial([0.3, shade(colour, 0.2)], [0.75, colour], [1, shade(colour, -0.45)]);
  return [
    path(opening, '#fffaf0', outline('#5a2c1c', 1)),
    clipped(
      path(opening),
      at({ x: gaze }, circle(0, 0, 9, iris), circle(0, 0, 3.3, '#100a0a')),
      circle(gaze - 2.8, -2.8, 1.8, '#fff'),
    ),
    stroke(upperLid, INK, hasLashes ? 3 : 2.2),
    hasLashes && stroke('M13-1l6-4M11-4l5-5', INK, 2),
  ];
}

function eyes({ eyes: colour, skin, lid, gaze = 0, isWoman }) {
  const look = (towards) => [
    ellipse(0, -3, 18, 15, radial([0.5, crease(skin), 0.3], [1, crease(skin), 0])),
    eye(EYE_COLOURS[colour], { lid, gaze: towards, hasLashes: isWoman }),
  ];
  return [at({ x: EYE_SPACING }, look(gaze)), at({ x: -EYE_SPACING, flip: true }, look(-gaze))];
}

/** Each tilt is in degrees: below 0 a scowl, above 0 worry. */
function brows({ colour, weight, tilts }) {
  const brow = `M-13 1Q0 ${-4 - weight} 16 3Q2 ${weight - 4}-13 ${weight}Z`;
  return tilts.map((turn, i) =>
    at({ flip: i === 0 }, at({ x: 22, y: -21, turn }, path(brow, colour, outline(colour, 1.2)))),
  );
}

const NOSES = {
  button: 'M-3 16Q-10 25-4 27Q0 30 4 27Q10 25 3 16',
  pointed: 'M-3 6L-8 25Q-3 26 0 31Q3 26 8 25L5 17',
  broad: 'M-6 12Q-18 24-11 28Q-6 28-5 30Q0 33 5 30Q6 28 11 28Q18 24 6 12',
  bulbous: 'M-5 10C-19 22-11 34 0 34C11 34 19 22 5 10',
};

const lips = (colour) => [
  path('M-14 43Q-6 35 0 39Q6 35 15 41Q9 53 0 53Q-8 53-14 43Z', colour),
  stroke('M-15 43Q0 48 16 41', shade(colour, -0.6), 1.5),
  stroke('M-4 49.5h6', shade(colour, 0.45), 1.5),
];

const MOUTHS = {
  lips,
  pursed: (colour) => at({ y: 12, scale: 0.72 }, lips(colour)),
  frown: (colour) => stroke('M-17 48Q0 39 17 46M-6 53q6-2 12 0', colour, 2.4),
  smirk: (colour) => stroke('M-14 47Q4 52 18 42M-4 56q5 2 10-1', colour, 2.2),
  grin: (colour) => [
    path('M-22 39Q0 46 23 37Q18 57 0 57Q-16 57-22 39Z', '#5c1a1c', outline(colour, 1.5)),
    path('M-19 41Q0 46 20 39L17 46Q0 52-16 47Z', '#fffaf0'),
    rect(0, 43, 2.5, 7, '#5c1a1c'),
  ],
};

/** A bare head. `skull` gives the half-widths of the cheeks and the jaw, and the chin's height. */
export function head(person) {
  const { skin, skull, nose, mouth, lipstick, ears = 1 } = person;
  const { cheeks, jaw, chin } = skull;
  const shape =
    `M${-cheeks} -8C${-cheeks} -82 ${cheeks} -82 ${cheeks} -8` +
    `C${cheeks + jaw / 8} 40 ${jaw} ${chin} 0 ${chin}` +
    `C${-jaw} ${chin} ${-cheeks - jaw / 8} 40 ${-cheeks} -8Z`;
  const edge = outline(crease(skin), 1.5);
  const ear = [ellipse(2, 0, 9, 13, skin, edge), stroke('M3-6q6 3 1 11', crease(skin), 1.3)];
  const blush = radial([0, FLUSH, 0.38], [1, FLUSH, 0]);
  return [
    paired(at({ x: cheeks, y: 8, turn: 12, scale: ears }, ear)),
    path(shape, skin, edge),
    path(shape, across([0, '#fff2d8', 0.2], [0.5, skin, 0], [0.7, skin, 0], [1, '#5a1c14', 0.3])),
    paired(ellipse(cheeks - 18, 25, 17, 13, blush)),
    eyes(person),
    brows(person.brows),
    MOUTHS[mouth](lipstick ?? shade(crease(skin), -0.3)),
    path(NOSES[nose], downward([0, skin, 0], [1, mix(skin, FLUSH, 0.35)]), edge),
    ellipse(-2, 21, 2.5, 2, shade(skin, 0.5)),
  ];
}

/** A raised fist around the origin, with its sleeve below. */
export const fist = (skin, sleeve) => [
  form('M-15 14H17L22 70H-22Z', sleeve),
  form('M-17-12H12Q22-8 20 8Q18 22 8 24H-8Q-18 20-17-12Z', skin),
  [12, 4, -4, -12].map((y) => form(`M-17 ${y - 4}H3a4 4 0 0 1 0 8H-17a4 4 0 0 1 0-8Z`, skin)),
  form('M19 2Q22-16 6-21Q-2-21 1-14Q10-10 10 0', skin),
  form('M-17 22H18L19 32H-19Z', '#f4eee0'),
];
