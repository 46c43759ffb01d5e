import { lerp, seeded, times } from '../../kit/maths.js';

/**
 * The points of a crack or a tear between two corners: one every `tooth` pixels, each up to
 * `depth` astray. It is the same line from either end.
 */
export function jaggedLine(from, to, { tooth, depth }) {
  if (`${from}` > `${to}`) return jaggedLine(to, from, { tooth, depth }).reverse();
  const random = seeded(from[0] * 3 + to[1]);
  const steps = Math.ceil(Math.hypot(to[0] - from[0], to[1] - from[1]) / tooth);
  const point = (i) =>
    from.map((start, axis) => lerp(start, to[axis], i / steps) + random(-depth, depth));
  return [from, ...times(steps - 1, (i) => point(i + 1)), to];
}
