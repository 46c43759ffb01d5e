// A suit of armour on display.
import { mirrored } from './modelling.js';
import { WALNUT } from './palette.js';
import { contactShadow } from './props.js';
import { across, at, circle, outline, path, stroke } from './svg.js';

const PLATE = across('#59647a', '#cfd6de', '#7c879b', '#363d4f');
const SEAM = '#222836';

const armourHalf = [
  path('M2-92H23L20-50 18-12 30 0H5L6-50Z', PLATE, outline(SEAM, 1.2)),
  stroke('M31-146L37-116 31-90', SEAM, 15),
  stroke('M31-146L37-116 31-90', '#8b96a9', 12),
  [circle(13, -50, 9, PLATE), circle(37, -117, 8, PLATE), circle(31, -86, 8, PLATE)],
  path('M14-162Q42-164 41-136L22-140Z', PLATE, outline(SEAM, 1.2)),
];

/** It stands with its feet at (x, y), about 250 tall with its halberd. */
export const suitOfArmour = (x, y, plume) =>
  at(
    { x, y },
    contactShadow(0, 0, 90),
    stroke('M-33 0V-226', WALNUT, 4),
    path('M-33-250l5 26v22h-8q-8 2-14 10-8-16 0-32 6 8 12 8Z', PLATE),
    mirrored(0, armourHalf),
    path('M-23-160H23Q27-128 17-110L26-84H-26L-17-110Q-27-128-23-160Z', PLATE),
    stroke('M0-156V-112M-17-110H17M-20-101H20M-23-92H23', '#2c3344', 1.6),
    path('M0-198Q4-224 28-208Q16-208 18-190Q10-202 0-198Z', plume),
    path('M-15-160V-184a15 16 0 0 1 30 0V-160L0-155Z', PLATE, outline(SEAM, 1.2)),
    stroke('M-10-181H10M-6-173v7M0-173v8M6-173v7', '#161a24', 2.5),
  );
