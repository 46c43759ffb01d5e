// What gives a suspect away. Each is drawn once, around the origin, so that the clue card and the
// photograph show the very same thing.
import { POLISHED_BRASS } from '../../kit/interface.js';
import { every } from '../../kit/maths.js';
import { BRASS, INK, shade, SNOW } from '../../kit/palette.js';
import { emblem } from '../../kit/props.js';
import { starShape } from '../../kit/star.js';
import { at, circle, downward, outline, path, rect, stroke } from '../../kit/svg.js';
import { form, lines, paired, tufts } from './face.js';

export const GOLD = '#f5c23c';
const TATTOO_INK = '#16305e';
const WOOL = '#c22f36';

export const anchorTattoo = [
  circle(0, -16, 4, 'none', outline(TATTOO_INK, 2.6)),
  stroke('M0-12V16M-9-7H9M-15 6Q-12 17 0 17Q12 17 15 6', TATTOO_INK, 3.6),
  paired(path('M17 0L20 11 10 8Z', TATTOO_INK)),
];

export const butterflyTattoo = [
  paired(
    path('M1-1Q8-18 19-14Q21-2 8 1Q18 5 13 13Q4 16 1 3Z', '#8b3fc0', outline(TATTOO_INK, 2)),
    [circle(12, -8, 2.8, '#ffd9f0'), circle(8, 8, 1.8, '#ffd9f0')],
    stroke('M0-6Q1-13 5-16', TATTOO_INK, 1.3),
  ),
  stroke('M0-6V9', TATTOO_INK, 3.4),
];

export const goggles = [
  form('M-52-2Q0-16 52-2V10Q0-4-52 10Z', '#3c2618'),
  stroke('M-8-2Q0-7 8-2', BRASS, 5),
  paired(
    rect(4, -17, 40, 33, '#2a1a10', { rx: 15 }),
    rect(6.5, -14.5, 35, 28, POLISHED_BRASS, { rx: 13 }),
    rect(10.5, -10.5, 27, 20, downward('#ffd06a', '#d9611c'), { rx: 9, ...outline(INK, 1.2) }),
  ),
  stroke('M-31 1l7-7M-25 4l4-4M17 1l7-7M23 4l4-4', '#fff8e0', 2.2),
];

const CRACKS = 'M20 18L27 12 25 7 33 8 34 2 41 0M34 2L31-7 35-13M25 7L16 11 9 9';

/** One lens is cracked, and a wedge of it is gone with that part of the rim. */
export const brokenSpectacles = [
  circle(-23, 0, 18, '#dff1ff20', outline(INK, 3.2)),
  path('M41 0A18 18 0 1 0 20 18L27 12 25 7 33 8 34 2Z', '#e6f4ff30'),
  stroke('M41 0A18 18 0 1 0 20 18M-5-3Q0-8 5-3M-41-3l-9-3M41-3l9-3', INK, 3.2),
  [stroke(CRACKS, '#27476b', 2.8), stroke(CRACKS, '#fff', 1.4)],
];

export const winterCap = [
  tufts(SNOW, [-5, -42, 8], [6, -42, 8], [0, -47, 8]),
  form('M-50 10C-54-52 54-52 50 10Z', WOOL),
  stroke(`M-42-10${'l7-8 7 8'.repeat(6)}`, SNOW, 3.4),
  form('M-55 6Q0-10 55 6V26Q0 10-55 26Z', SNOW),
  every(8, -48, 49, (x) => lines(`M${x} ${(x * x) / 380}v16`, SNOW, -0.25)),
];

export const rose = [
  stroke('M0-10Q3 16 0 44', '#2c6a2c', 3.6),
  form('M1 16Q6 0 21 2Q18 18 1 16ZM1 22Q-6 6-20 10Q-15 25 1 22Z', '#4a9a3c'),
  emblem('rose', 0, -16, 56),
];

export const wand = [
  rect(-4, -40, 8, 84, '#17121e', { rx: 2, ...outline('#000', 1) }),
  stroke('M-1.5-26V32', '#7a7490', 1.3),
  [-40, 33].map((y) => rect(-4, y, 8, 12, '#fff', outline(INK, 1))),
  [
    [0, -50, 15],
    [-18, -34, 6],
    [17, -30, 5],
  ].map(([x, y, r]) => at({ x, y }, starShape(r, '#ffd23c', outline('#8a5a10', 1.2)))),
];

export const ruby = [
  form('M-11-12H11L7-3H-7Z', GOLD),
  path('M-15-19L-8-28H8L15-19 0-6Z', '#e01f48', outline('#5c0a1c', 1.3)),
  path('M-8-28H8L5-19H-5ZM-15-19H-5L0-6Z', '#ff8fa4'),
];

export const ring = [
  circle(0, 8, 15, 'none', outline(shade(BRASS, -0.6), 8)),
  circle(0, 8, 15, 'none', outline(GOLD, 5.5)),
  ruby,
];

/** The back of a right hand, fingers spread. */
export const hand = (skin) => [
  form(
    'M-13 30Q-18 20-29 6Q-33-3-25-3L-16 6-19-26Q-15-35-10-27L-7-8-6-34Q-1-41 3-34L3-8 8-30' +
      'Q14-36 17-28L12-5 20-18Q26-21 27-14L19 8Q18 22 13 30Z',
    skin,
  ),
  lines('M-7 2l2 12M2 1V14M11 3L8 14', skin, -0.2),
];
