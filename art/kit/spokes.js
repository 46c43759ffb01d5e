// Round things whose parts repeat about a hub.
import { times } from './maths.js';
import { BRASS, IRON } from './palette.js';
import { at, circle, outline, stroke } from './svg.js';

/** `count` copies of a drawing, turned evenly about the origin. */
export const around = (count, drawing) =>
  times(count, (i) => at({ turn: (360 * i) / count }, drawing));

/** A cast wheel centred on (x, y); `bend` curves its spokes, as on a pulley. */
export const spokedWheel = (x, y, radius, { colour, tyre = IRON, spokes = 12, bend = 0 }) =>
  at(
    { x, y, scale: radius / 40 },
    around(spokes, stroke(`M0 0Q${bend}-18 0-34`, colour, 12 / Math.sqrt(spokes))),
    circle(0, 0, 34, 'none', outline(colour, 5)),
    circle(0, 0, 38, 'none', outline(tyre, 4)),
    circle(0, 0, 7, BRASS, outline(colour, 4)),
  );
