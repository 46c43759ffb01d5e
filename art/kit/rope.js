// Rope: stretched, coiled and hung up.
import { times } from './maths.js';
import { shade } from './palette.js';
import { drawnProp } from './props.js';
import { stroke, tiled } from './svg.js';

export const HEMP = '#c2a26a';

/** A laid rope along the path `d`. */
export const rope = (d, width = 4) => [
  stroke(d, shade(HEMP, -0.6), width + 1.5),
  stroke(d, HEMP, width),
  stroke(d, tiled(6, 6, stroke('M-3 3L3-3M0 6L6 0M3 9L9 3', shade(HEMP, -0.35), 1.2)), width),
];

export const ropeCoil = drawnProp(
  'rope-coil',
  rope('M104 70Q134 98 92 100T30 108', 8),
  times(4, (i) => rope(`M${8 + i * 4} ${70 - i * 8}a${50 - i * 3} 19 0 1 1 0 1Z`, 8)),
);

const loop = (reach) =>
  `M64 8C${64 + reach} 8 ${84 + reach} ${80 + reach} 64 ${80 + reach}S${64 - reach} 8 64 8`;

export const ropeHank = drawnProp(
  'rope-hank',
  [22, 31, 40].map((reach) => rope(loop(reach), 7)),
  rope('M53 7H75M53 15H75', 7),
);
