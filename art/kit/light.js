// Light and dark, to lay over a finished drawing.
import { LAMPLIGHT, NIGHT } from './palette.js';
import { HEIGHT, WIDTH } from './stage.js';
import { blurred, downward, ellipse, path, radial, rect } from './svg.js';

/** A pool of light around (x, y). */
export function glow(x, y, radius, { colour = LAMPLIGHT, strength = 0.34, squash = 1 } = {}) {
  const falloff = [1, 0.62, 0.3, 0.1, 0].map((share, i) => [i / 4, colour, share * strength]);
  return ellipse(x, y, radius, radius * squash, radial(...falloff));
}

/** A shaft of light, fading downwards, inside the outline `corners`: 'x,y x,y x,y ...'. */
export const beam = (corners, { colour = LAMPLIGHT, strength = 0.2 } = {}) =>
  blurred(6, path(`M${corners}Z`, downward([0, colour, strength], [1, colour, 0])));

/** Darkens the rim of the screen. */
export function vignette(strength = 0.55) {
  const rim = radial([0.3, NIGHT, 0], [0.66, NIGHT, strength * 0.55], [1, NIGHT, strength]);
  return rect(-WIDTH * 0.2, -HEIGHT * 0.2, WIDTH * 1.4, HEIGHT * 1.4, rim);
}
