// Instruments for seeing far.
import { GILT, mirrored, roundPaint, solid } from './modelling.js';
import { BRASS } from './palette.js';
import { drawnProp } from './props.js';
import { at, ellipse, outline, rect, stroke } from './svg.js';

/** With a `strap`, they can hang from a nail. */
export const binoculars = (colour, { strap } = {}) =>
  drawnProp(
    'binoculars',
    strap && stroke('M20 72Q34 4 64 4T108 72', '#a8703a', 4),
    stroke('M50 64H78M50 94H78M64 50V96', BRASS, 8),
    mirrored(
      64,
      solid('M22 40H48V60H22Z', BRASS, 2),
      solid('M17 60H53L58 112H8Z', colour, 2),
      ellipse(33, 113, 25, 11, '#5fa3cf', outline(BRASS, 6)),
    ),
  );

export const spyglass = drawnProp(
  'spyglass',
  at(
    { x: 64, y: 64, turn: 55 },
    rect(-7, 30, 14, 38, GILT),
    rect(-10, 0, 20, 36, GILT),
    rect(-14, -56, 28, 60, roundPaint('#8a4426')),
    [-64, -2].map((y) => rect(-16, y, 32, 10, GILT, { rx: 2 })),
    rect(-10, 62, 20, 7, GILT, { rx: 2 }),
  ),
);
