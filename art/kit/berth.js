// A bunk bed, one berth at a time.
import { every } from './maths.js';
import { solid } from './modelling.js';
import { NIGHT, PAPER, shade, SNOW } from './palette.js';
import { moulding, recede } from './surfaces.js';
import { at, downward, path, polygon, rect, shadowed, stroke } from './svg.js';

const DEPTH = 0.12;
const LINEN = '#e4dac0';
const FOOT = -90;
const PILLOW = 'M-30 0Q-24-10-22-25Q4-32 32-25Q26-12 28 0Q0 6-30 0Z';

const dimming = (from, to) => downward([0, NIGHT, from], [1, NIGHT, to]);

/**
 * A berth that runs from the screen's left edge to its `head`, with the near edge of its mattress
 * at height y. `blanket` is a paint.
 */
export function berth({ y, head, blanket, wood }) {
  const top = (from, to) => [[from, y], recede([from, y], DEPTH), recede([to, y], DEPTH), [to, y]];
  const fall = (from, to) =>
    `M${from} ${y}H${to}q7 16 3 40Q${(from + to) / 2} ${y + 50} ${from + 3} ${y + 40}q4-24-3-40Z`;
  const cover = (from, to, paint) => [
    [paint, dimming(0.4, 0)].map((coat) => polygon(top(from, to), coat)),
    [paint, dimming(0.25, 0.6)].map((coat) => path(fall(from, to), coat)),
  ];
  const turnDown = head - 96;
  const creases = every(38, 20, turnDown - 10, (x) => `M${x} ${y + 10}q4 14 0 30`);
  const [pillowX, pillowY] = recede([head - 44, y], DEPTH / 4);
  return [
    polygon(top(FOOT, head), downward(shade(LINEN, -0.45), LINEN)),
    rect(0, y, head, 16, downward(shade(LINEN, -0.25), shade(LINEN, -0.5))),
    moulding({ y: y + 12, width: head, height: 20, colour: wood }),
    shadowed({ blur: 2 }, cover(FOOT, turnDown, blanket), cover(turnDown, turnDown + 16, LINEN)),
    shadowed({ blur: 2 }, at({ x: pillowX, y: pillowY }, solid(PILLOW, SNOW, 1))),
    stroke(`M0 ${y}H${turnDown + 16}`, PAPER, 2, { opacity: 0.3 }),
    stroke(creases.join(''), NIGHT, 3, { opacity: 0.2 }),
  ];
}
