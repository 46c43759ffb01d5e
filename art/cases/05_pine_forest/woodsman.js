// The gear that people carry in the forest.
import { glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { IRON, LAMPLIGHT, OAK } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { at, circle, clipped, ellipse, outline, path, radial, rect } from '../../kit/svg.js';
import { stroke } from '../../kit/svg.js';

export const STEEL = '#b4c0c8';

/** A lit storm lantern that hangs from (x, y) and is 62 tall. */
export const stormLantern = (x, y) =>
  at(
    { x, y },
    glow(0, 38, 110, { strength: 0.6 }),
    stroke('M-12 22Q-13 0 0 0T12 22', IRON, 1.8),
    ellipse(0, 38, 12, 16, radial('#fffbe8', LAMPLIGHT, '#e8a04a')),
    stroke('M-7 20Q-17 20-17 32V54M7 20Q17 20 17 32V54', '#7a2a24', 3),
    path('M-10 25l3-11H7l3 11ZM-17 62v-7q17-9 34 0v7Z', roundPaint('#8e2f28')),
  );

const SNOWSHOE_FRAME = 'M64 4C96 4 98 60 68 104L64 124 60 104C30 60 32 4 64 4Z';

export const snowshoe = drawnProp(
  'snowshoe',
  clipped(
    path(SNOWSHOE_FRAME),
    every(11, -60, 130, (y) => stroke(`M30 ${y}l68 60M98 ${y}l-68 60`, '#eadcb4', 2)),
  ),
  stroke(`${SNOWSHOE_FRAME}M42 34H86M48 76H80`, '#c98a45', 6),
  rect(50, 44, 28, 16, '#8c3a26', { rx: 5 }),
);

export const coffeePot = drawnProp(
  'coffee-pot',
  stroke('M88 46Q120 44 116 72T94 100', '#27486e', 8),
  path('M38 92Q20 76 10 40H22Q30 60 42 64Z', '#3c6ea5'),
  path('M42 34H86L98 122H30Z', roundPaint('#3f78b5')),
  path('M40 34Q64 4 88 34Z', roundPaint(STEEL)),
  circle(64, 15, 6, IRON),
  stroke('M41 35H87M31 121H97', '#eef2f4', 4),
);

export const ropeCoil = drawnProp(
  'rope-coil',
  [22, 31, 40].map((reach) => {
    const loop = `M64 8C${64 + reach} 8 ${84 + reach} ${80 + reach} 64 ${80 + reach}
      S${64 - reach} 8 64 8`;
    const twist = { strokeDasharray: '2 6', strokeLinecap: 'butt' };
    return [stroke(loop, '#6d4f28', 9), stroke(loop, '#d8b673', 6), stroke(loop, OAK, 6, twist)];
  }),
  rect(52, 3, 24, 18, '#c29c58', { rx: 5, ...outline('#6d4f28', 2) }),
);
