// The stars that a case is rated with, around the origin.
import { times } from './maths.js';
import { BRASS, shade } from './palette.js';
import { downward, outline, polygon, shadowed } from './svg.js';

/** The ten corners, clockwise from the top point; lowered so that the star's box is centred. */
const corners = (radius) =>
  times(10, (i) => {
    const [reach, angle] = [i % 2 ? radius * 0.5 : radius, (i * Math.PI) / 5];
    return [reach * Math.sin(angle), radius * 0.08 - reach * Math.cos(angle)];
  });

export const starShape = (radius, fill, more) => polygon(corners(radius), fill, more);

export function goldStar(radius) {
  const points = corners(radius);
  const facet = (i) => polygon([[0, radius * 0.08], points[2 * i], points[2 * i + 1]], '#b3560b55');
  return [
    shadowed({ dy: 1.5, blur: 1 }, starShape(radius, 'none', outline('#5a3208', radius / 7))),
    starShape(radius, downward('#fff6b8', '#ffcf3a', '#f0a01c')),
    times(5, facet),
  ];
}

/** The hollow in which a gold star of the same radius sits. */
export const emptyStar = (radius) =>
  starShape(radius, downward('#17100f', '#41342e'), outline(shade(BRASS, -0.3), radius / 11));
