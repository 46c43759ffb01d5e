// Cloth, and what is hung or covered with it.
import { lerp, times } from './maths.js';
import { beaded } from './modelling.js';
import { BRASS, CRIMSON, shade } from './palette.js';
import { contactShadow } from './props.js';
import { HEMP } from './rope.js';
import { across, at, downward, ellipse, outline, path, polygon, rect, stroke } from './svg.js';
import { tiled } from './svg.js';

/** The paint of cloth that hangs in so many folds. */
export const velvet = (colour, folds) =>
  across(...times(2 * folds + 1, (i) => shade(colour, i % 2 ? 0.05 - (i % 3) * 0.06 : -0.5)));

/** A fringed loop of cloth that hangs from (x, y) and from `width` to the right of it. */
export const swag = (x, y, width, drop, colour = CRIMSON) => {
  const loop = (share) => `M${x} ${y}q${width / 2} ${2 * drop * share} ${width} 0`;
  return [
    path(loop(1), downward(shade(colour, -0.4), shade(colour, 0.06))),
    [0.35, 0.68].map((share) => stroke(loop(share), shade(colour, -0.5), 2.5)),
    stroke(loop(1), BRASS, 5, beaded(4.5)),
  ];
};

export const plaid = (colour) =>
  tiled(
    26,
    26,
    rect(0, 0, 26, 26, colour),
    [rect(0, 0, 12, 26, '#0005'), rect(0, 0, 26, 12, '#0005')],
    stroke('M19 0V26M0 19H26', '#eee0bf55', 1),
  );

/** Pennants in turns of `colours`, on a line that sags between one [x, y] and another. */
export function bunting([x, y], [endX, endY], { colours, sag = 0 }) {
  const count = Math.round(Math.hypot(endX - x, endY - y) / 34);
  const point = (step) => {
    const share = step / count;
    return [lerp(x, endX, share), lerp(y, endY, share) + 4 * sag * share * (1 - share)];
  };
  const pennant = (i) => {
    const [middle, level] = point(i + 0.5);
    return polygon(
      [point(i + 0.14), point(i + 0.86), [middle, level + 26]],
      colours[i % colours.length],
    );
  };
  return [stroke(`M${times(count + 1, point).join('L')}`, HEMP, 1.5), times(count, pennant)];
}

/** A fringed stool with the middle of its seat at (x, y). */
export function pouffe({ x, y, width, colour }) {
  const half = width / 2;
  const hem = `M${-half} 42Q0 62 ${half} 42`;
  return at(
    { x, y },
    contactShadow(0, 52, width * 1.3),
    path(`${hem}V0H${-half}Z`, velvet(colour, 6)),
    stroke(hem, BRASS, 6, beaded(5)),
    ellipse(0, 0, half, 14, shade(colour, 0.14), outline(BRASS, 2)),
  );
}
