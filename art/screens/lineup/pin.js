import { shade } from '../../kit/palette.js';
import { circle, downward } from '../../kit/svg.js';

export const THREAD = '#c42a30';

/** A drawing pin, seen head on. */
export const pin = (x, y) => [
  circle(x + 1.5, y + 2.5, 6.5, '#0006'),
  circle(x, y, 6.5, downward(shade(THREAD, 0.2), shade(THREAD, -0.4))),
  circle(x - 2, y - 2, 1.8, '#ffd9d0'),
];
