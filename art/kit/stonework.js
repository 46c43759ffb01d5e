// Arches, hearths and columns.
import { logFire } from './firelight.js';
import { roundPaint, solid } from './modelling.js';
import { shade } from './palette.js';
import { masonryWall, shadowBelow } from './surfaces.js';
import { at, clipped, path, rect, shadowed, stroke } from './svg.js';

/** A course of dressed stones along the path `d`. */
export const stoneArch = (d, colour, width) => [
  stroke(d, shade(colour, -0.6), width + 3, { strokeLinecap: 'butt' }),
  stroke(d, colour, width, { strokeDasharray: '20 2.5', strokeLinecap: 'butt' }),
];

/** A log fire in a sooty opening whose arch is `rise` high, edged with `stone` if that is given. */
export function hearth({ x, y, width, height, rise = width / 2, stone }) {
  const head = `a${width / 2} ${rise} 0 0 1 ${width} 0`;
  const opening = `M${x} ${y + height}V${y + rise}${head}V${y + height}`;
  return [
    stone && stoneArch(opening, shade(stone, -0.1), 40),
    clipped(
      path(opening),
      masonryWall({ x, y, width, height, colour: '#341a16', unit: [34, 15] }),
      shadowBelow(x, y, width, height * 0.6, 0.7),
      logFire(x + width / 2, y + height - 3, width * 0.74),
    ),
  ];
}

/** A fluted column from the top of the screen to its `foot`, with a capital at height `head`. */
export const column = ({ x, head = 142, foot, colour, trim = colour }) =>
  at(
    { x },
    shadowed({ dx: 6, blur: 5 }, rect(-20, 0, 40, foot, roundPaint(colour))),
    [-12, -4, 4, 12].map((flute) =>
      stroke(`M${flute} ${head + 30}V${foot - 34}`, shade(colour, -0.35), 2),
    ),
    solid(`M-30 ${head}h60v10l-8 14h-44l-8-14Z`, trim),
    solid(`M-30 ${foot}v-16l6-12h48l6 12v16Z`, trim),
  );
