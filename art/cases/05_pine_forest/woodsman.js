// What the forest's people drink from.
import { roundPaint } from '../../kit/modelling.js';
import { IRON, STEEL } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { circle, path, radial, rect, stroke } from '../../kit/svg.js';

export const coffeePot = drawnProp(
  'coffee-pot',
  stroke('M88 46Q120 44 116 72T94 100', '#27486e', 8),
  path('M38 92Q20 76 10 40H22Q30 60 42 64Z', '#3c6ea5'),
  path('M42 34H86L98 122H30Z', roundPaint('#3f78b5')),
  path('M40 34Q64 4 88 34Z', roundPaint(STEEL)),
  circle(64, 15, 6, IRON),
  stroke('M41 35H87M31 121H97', '#eef2f4', 4),
);

export const canteen = drawnProp(
  'canteen',
  stroke('M22 66Q20 6 64 6T106 66', '#8a5a32', 5),
  rect(54, 18, 20, 20, roundPaint(STEEL), { rx: 3 }),
  circle(64, 78, 46, roundPaint(STEEL)),
  circle(64, 78, 39, radial('#9aa35c', '#66733c')),
  stroke('M28 68H100M28 88H100', '#b8452f', 6),
);
