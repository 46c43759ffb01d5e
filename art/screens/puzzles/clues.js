// The clues that only the jigsaws show, each drawn around its jigsaw's image point.
import { every, times } from '../../kit/maths.js';
import { CRIMSON, INK, PAPER, shade } from '../../kit/palette.js';
import { emblem } from '../../kit/props.js';
import { across, at, circle, downward, outline, path, radial, rect } from '../../kit/svg.js';
import { stroke, text } from '../../kit/svg.js';

const STRIPES = ['#d83a4a', '#fbf0dc', '#f2b033', '#fbf0dc', '#35a596', '#fbf0dc'];
const CANDY_RADIUS = 116;

/** One arm of the swirl, as [x, y] from the middle to the rim; `arm` counts twelfths of a turn. */
const swirlArm = (arm) =>
  times(31, (i) => {
    const [radius, angle] = [(CANDY_RADIUS * i) / 30, (arm * Math.PI) / 6 + i / 10];
    return [radius * Math.cos(angle), radius * Math.sin(angle)];
  });

function stripe(arm) {
  const [near, far] = [swirlArm(arm), swirlArm(arm + 1).reverse()];
  const rim = `A${CANDY_RADIUS} ${CANDY_RADIUS} 0 0 1`;
  const colour = STRIPES[arm % STRIPES.length];
  return path(`M${near.join('L')}${rim} ${far.join('L')}Z`, colour, outline(colour, 1));
}

const candy = [
  times(12, stripe),
  circle(0, 0, CANDY_RADIUS, radial([0.7, '#40102a', 0], [1, '#40102a', 0.4]), outline(INK, 3)),
  stroke('M-92-30A98 98 0 0 1-36-90M-18-95h6', '#fff', 9, { opacity: 0.7 }),
];

const bowHalf = [
  path('M0 0Q-16 26-40 46L-24 48-20 64Q-2 36 4 4Z', shade(CRIMSON, -0.05), outline(INK, 2.5)),
  path('M0 0C-30-28-54-20-50 2C-48 24-24 18 0 0Z', '#c23a48', outline(INK, 2.5)),
  stroke('M-8 0Q-22-4-34 0', CRIMSON, 3),
];

export const lollipop = at(
  { x: 0, y: -100, turn: -10 },
  rect(-9, 100, 18, 236, across('#fff8e8', PAPER, '#b9a57e'), { rx: 8, ...outline(INK, 3) }),
  candy,
  at(
    { y: 156 },
    bowHalf,
    at({ flip: true }, bowHalf),
    circle(0, 0, 10, '#c23a48', outline(INK, 2.5)),
  ),
);

const MESSAGE = [
  'I know what you did.',
  'Meet me at midnight',
  'under the old clock.',
  'Come alone.',
];

export const note = at(
  { x: -2, y: -6, turn: 3 },
  path('M-168-112H140L168-84V112H-168Z', downward(PAPER, shade(PAPER, -0.14)), outline(INK, 2)),
  path('M140-112V-84H168Z', shade(PAPER, -0.25), outline(INK, 2)),
  every(38, -56, 100, (y) => rect(-152, y, 304, 1.2, '#7f9ab866')),
  rect(-136, -110, 1.5, 220, '#c23a4866'),
  circle(-104, 66, 32, 'none', { ...outline('#8a5a3240', 5), strokeDasharray: '120 14 40 26' }),
  MESSAGE.map((line, i) => text(line, -126, -62 + i * 38, 23, INK, { textAnchor: 'start' })),
  text('- a friend', 14, 90, 19, CRIMSON),
  circle(120, 70, 27, radial('#c23a48', CRIMSON), outline(shade(CRIMSON, -0.4), 2)),
  emblem('snowflake', 120, 70, 34),
);
