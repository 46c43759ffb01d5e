// Open flames. (x, y) is the middle of the foot.
import { glow } from './light.js';
import { PAPER, shade } from './palette.js';
import { across, at, downward, path, rect, stroke } from './svg.js';

const flame = (x, y, height) =>
  at(
    { x, y, scale: height / 100 },
    path(
      'M0 0C-40-4-32-44-14-62Q-2-78 2-100Q12-76 20-60C36-34 34-4 0 0Z',
      downward('#e8602a', '#ffb347'),
    ),
    path('M0-2C-22-6-16-34 1-58C16-34 20-6 0-2Z', '#fff0b0'),
  );

/** A slim lit candle. */
export const taper = (x, y, height) => [
  glow(x, y - height - 6, 30, { strength: 0.6 }),
  rect(x - 2.5, y - height, 5, height, across(PAPER, shade(PAPER, -0.25))),
  flame(x, y - height, 14),
];

export const logFire = (x, y, width) =>
  at(
    { x, y, scale: width / 100 },
    glow(0, -24, 95, { colour: '#ff8a38', strength: 0.85 }),
    [flame(-30, -8, 46), flame(30, -8, 52), flame(-10, -6, 78), flame(12, -6, 62)],
    stroke('M-42-5L26-15', '#3a2016', 11),
    stroke('M-22-14L44-5', '#26140e', 11),
    stroke('M-32-2h14M-6-3h18M22-1h10', '#ff9a3c', 3),
  );
