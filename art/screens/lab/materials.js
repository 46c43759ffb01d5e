// What the weapons are made of. Each is drawn around the origin and is at most 560 across.
import { BRASS, shade } from '../../kit/palette.js';
import { circle, downward, outline, path, stroke } from '../../kit/svg.js';

const EDGE = '#14121c';

/** Makes a function that fills a path with a lit, outlined material. */
const material = (colour, lights) => (d) =>
  path(d, downward(...lights.map((light) => shade(colour, light))), outline(EDGE, 3));

const POLISHED = [0.2, 0.55, 0, -0.2, -0.4];
const MATT = [0.22, 0, -0.3];

export const steel = material('#b4c3d4', POLISHED);
export const gunmetal = material('#73839b', [0.35, 0.08, -0.1, -0.35]);
export const brass = material(BRASS, POLISHED);
export const walnut = material('#96522b', MATT);
export const ash = material('#cf9c5c', MATT);
export const ivory = material('#eadfc8', MATT);
export const redPaint = material('#bd3a38', MATT);

export const groove = (d, width = 3) => stroke(d, EDGE, width, { opacity: 0.5 });

export const gleam = (d, width = 4) => stroke(d, '#fff', width, { opacity: 0.55 });

export const screw = (x, y, radius = 6) => [
  circle(x, y, radius, shade(BRASS, 0.25), outline(EDGE, 2)),
  groove(`M${x - radius / 2} ${y + radius / 2}l${radius} ${-radius}`, 2),
];
