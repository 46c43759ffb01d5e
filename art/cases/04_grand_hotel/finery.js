// The luxuries that the hotel's scenes share.
import { times } from '../../kit/maths.js';
import { GILT, roundPaint, solid } from '../../kit/modelling.js';
import { PAPER, STEEL } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { at, circle, path, rect, stroke } from '../../kit/svg.js';

export const cloche = drawnProp(
  'cloche',
  circle(64, 32, 8, GILT),
  solid('M12 92Q14 38 64 38T116 92Z', STEEL),
  solid('M2 92H126l-8 9H10Z', STEEL),
  stroke('M28 78Q32 56 50 49', '#fff', 4),
);

export const champagne = drawnProp(
  'champagne',
  at(
    { x: 60, y: 74, turn: 18 },
    path('M-17 10V-12Q-17-28-6-38H6Q17-28 17-12V10Z', roundPaint('#2a7044')),
    rect(-7, -72, 14, 38, GILT, { rx: 4 }),
  ),
  stroke('M30 78q-14 8 2 18M98 78q14 8-2 18', STEEL, 4),
  solid('M26 66H102L90 124H38Z', STEEL),
  stroke('M28 75H100', '#fff', 2),
);

export const flowerVase = drawnProp(
  'flower-vase',
  times(7, (i) =>
    at(
      { x: 64, y: 76, turn: (i - 3) * 16, scale: i % 2 ? 0.78 : 1 },
      stroke('M0 0V-58M0-22l8-12', '#4c8a4a', 3.5),
      circle(0, -62, 11, roundPaint(i % 2 ? '#f6e6d8' : '#dc5a78')),
      stroke('M-4-63a4 4 0 1 1 4 5', '#8e233088', 1.6),
    ),
  ),
  solid('M50 68H78Q70 78 80 90Q90 108 74 126H54Q38 108 48 90Q58 78 50 68Z', '#4a78c0'),
  stroke('M46 100q18 8 36 0', PAPER, 4),
);
