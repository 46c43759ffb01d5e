// What the police leave at a scene.
import { every, seeded } from './maths.js';
import { INK, shade, TAPE } from './palette.js';
import { contactShadow } from './props.js';
import { at, downward, ellipse, faded, path, rect, shadowed, stroke, text } from './svg.js';

const BODY =
  'M-92-14C-100-40-146-32-142-2C-140 26-102 30-92 12L-78 20-92 62-52 92-38 78-64 56-50 30 10 30 ' +
  '62 66 128 62 140 82 154 76 146 38 72 40 40 6 84-10 140-16 156-40 142-48 130-36 76-38 8-28' +
  '-48-30-44-54-84-92-100-80-68-48-78-22Z';

/** A chalk outline on the floor, centred on (x, y) and about 300 long at scale 1. */
export const chalkOutline = (x, y, { colour = '#f0ece0', ...pose } = {}) =>
  at({ x, y, squash: 0.5, ...pose }, stroke(BODY, colour, 4.5, { opacity: 0.8 }));

/** A numbered evidence tent with its foot at (x, y). */
export const evidenceMarker = (number, x, y) =>
  at(
    { x, y },
    contactShadow(3, 0, 40),
    path('M8-26L18-3 12 0Z', shade(TAPE, -0.55)),
    path('M-13 0L-9-26H9L13 0Z', shade(TAPE, -0.15)),
    text(number, 0, -7, 18, INK),
  );

/** A length of tape from one [x, y] to another. */
export function policeTape([x, y], [endX, endY], { height = 24, words = 'DO NOT CROSS' } = {}) {
  const length = Math.hypot(endX - x, endY - y);
  const turn = (Math.atan2(endY - y, endX - x) * 180) / Math.PI;
  const size = height * 0.66;
  const pitch = (words.length + 4) * size * 0.6;
  return at(
    { x, y, turn },
    shadowed({ dy: 4 }, rect(0, -height / 2, length, height, downward(TAPE, shade(TAPE, -0.25)))),
    every(pitch, pitch / 2, length - pitch * 0.38, (middle) =>
      text(words, middle, size * 0.3, size, INK),
    ),
  );
}

/** A trail of boot prints from one [x, y] to another. */
export function footprints([x, y], [endX, endY], colour = '#0b0d1c') {
  const random = seeded(x + y);
  const [dx, dy] = [endX - x, endY - y];
  const turn = (Math.atan2(dy * 2, dx) * 180) / Math.PI;
  const print = (share, i) => {
    const side = i % 2 ? 11 : -11;
    const pose = { x: x + dx * share, y: y + dy * share, turn: turn + random(-9, 9), squash: 0.5 };
    return at(pose, ellipse(5, side, 11, 6.5, colour), ellipse(-13, side, 5, 5.5, colour));
  };
  return faded(0.35, every(36 / Math.hypot(dx, dy * 1.6), 0, 1, print));
}
