// Round things whose parts repeat about a hub.
import { times } from './maths.js';
import { BRASS, CRIMSON, INK, IRON, NIGHT, PAPER, shade } from './palette.js';
import { at, circle, downward, outline, path, shadowed, stroke } from './svg.js';

/** `count` copies of a drawing, or of `drawing(index)`, turned evenly about the origin. */
export const around = (count, drawing) =>
  times(count, (i) =>
    at({ turn: (360 * i) / count }, typeof drawing === 'function' ? drawing(i) : drawing),
  );

/** A cast wheel centred on (x, y); `bend` curves its spokes, as on a pulley. */
export const spokedWheel = (x, y, radius, { colour, tyre = IRON, spokes = 12, bend = 0 }) =>
  at(
    { x, y, scale: radius / 40 },
    around(spokes, stroke(`M0 0Q${bend}-18 0-34`, colour, 12 / Math.sqrt(spokes))),
    circle(0, 0, 34, 'none', outline(colour, 5)),
    circle(0, 0, 38, 'none', outline(tyre, 4)),
    circle(0, 0, 7, BRASS, outline(colour, 4)),
  );

/** A toothed wheel centred on (x, y). */
export function cogwheel([x, y, radius, colour]) {
  const metal = downward(shade(colour, 0.25), colour, shade(colour, -0.4));
  const rim = 5 + radius * 0.12;
  const tooth = path(`M-6 ${2 - radius}l2.5-11h7l2.5 11Z`, shade(colour, -0.12));
  const spoke = path(`M${-rim / 2} 0L${-rim / 4} ${4 - radius}h${rim / 2}L${rim / 2} 0Z`, colour);
  return shadowed(
    { dx: 3, dy: 4, blur: 2, opacity: 0.65 },
    at(
      { x, y },
      at({ turn: x }, around(Math.round(radius / 3), tooth), around(radius > 50 ? 6 : 4, spoke)),
      circle(0, 0, radius - rim / 2, 'none', outline(metal, rim)),
      circle(0, 0, radius - rim, 'none', outline(shade(colour, -0.45), 1.5)),
      [circle(0, 0, rim * 1.1, metal), circle(0, 0, rim * 0.45, NIGHT)],
    ),
  );
}

/** A white dial in a brass rim, centred on (x, y), with a hand at each of the angles `hands`. */
export const dial = (x, y, radius, { marks = 12, hands }, ...face) =>
  at(
    { x, y, scale: radius / 40 },
    shadowed({}, circle(0, 0, 40, downward(shade(BRASS, 0.3), shade(BRASS, -0.45)))),
    circle(0, 0, 34, PAPER, outline(shade(BRASS, -0.55), 1.5)),
    around(marks, stroke('M0-31v5', INK, 24 / marks)),
    face,
    hands.map((turn, i) => at({ turn }, path(`M-2 5L0 ${i * 10 - 28}L2 5Z`, INK))),
    circle(0, 0, 3, CRIMSON),
  );
