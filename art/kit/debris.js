// What has been broken or spilled on a floor.
import { seeded, times } from './maths.js';
import { at, ellipse, outline, path, stroke } from './svg.js';

/** Shards scattered up to `reach` to each side of (x, y). */
export function brokenGlass(x, y, reach) {
  const random = seeded(x);
  const shard = () => {
    const place = { x: x + random(-reach, reach), y: y + random(-16, 20) };
    const pose = { ...place, turn: random(0, 360), squash: 0.6, scale: random(0.5, 1.2) };
    return at(pose, path('M-9 4L0-9 10 7Z', '#cfe8f4aa', outline('#fff', 0.8)));
  };
  return times(Math.round(reach / 4.4), shard);
}

/** A puddle centred on (x, y). */
export const puddle = (x, y, width, colour) =>
  at(
    { x, y, scale: width / 100 },
    path('M-44-5Q-30-13-4-9Q22-12 38-4Q60 3 34 7Q24 13-4 10Q-52 13-42 3Q-54-1-44-5Z', colour, {
      opacity: 0.8,
    }),
    stroke('M-28-4q10-3 20-1', '#fff', 1.2, { opacity: 0.3 }),
    ellipse(54, 8, 5, 1.6, colour),
  );
