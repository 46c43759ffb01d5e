// Small means of giving a flat shape some body.
import { shade } from './palette.js';
import { across, at, downward, outline, path } from './svg.js';

/** A drawing and its reflection in the upright line at x. */
export const mirrored = (x, ...drawing) => [drawing, at({ x: 2 * x, flip: true }, drawing)];

/** The paint of something round that is lit from the left. */
export const roundPaint = (colour) =>
  across(shade(colour, -0.14), shade(colour, 0.16), shade(colour, -0.1), shade(colour, -0.42));

/** The paint of a tube that lies on its side. */
export const tubePaint = (colour) =>
  downward(...[-0.3, 0.3, 0, -0.25, -0.5, -0.7].map((lit) => shade(colour, lit)));

export const GILT = roundPaint('#dcae4e');

/** A round shape with a darker edge. */
export const solid = (d, colour, edge = 1.5) =>
  path(d, roundPaint(colour), outline(shade(colour, -0.55), edge));

/** The outline of a round-headed opening. */
export const archway = (x, y, width, height) =>
  `M${x} ${y + height}V${y + width / 2}a${width / 2} ${width / 2} 0 0 1 ${width} 0V${y + height}Z`;

/** Attributes that break a stroke into a string of beads, `gap` apart. */
export const beaded = (gap) => ({ strokeDasharray: `0.01 ${gap}` });
