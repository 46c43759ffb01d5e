import { embed, inkBounds } from '../../kit/raster.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { at, centredPicture } from '../../kit/svg.js';

/**
 * The canvas is the hit box: the smallest one around the origin that holds all of the drawing whose
 * alpha is above `faintest`. It is cut from pixels, as the renderer crashes on see-through parts
 * that lie far outside a canvas.
 */
export function tightPicture(drawing, faintest = 0) {
  const whole = centredPicture(WIDTH, HEIGHT, drawing);
  const { left, top, right, bottom } = inkBounds(whole, faintest);
  const width = Math.max(WIDTH - 2 * left, 2 * right - WIDTH);
  const height = Math.max(HEIGHT - 2 * top, 2 * bottom - HEIGHT);
  return centredPicture(width, height, at({ x: -WIDTH / 2, y: -HEIGHT / 2 }, embed(whole)));
}
