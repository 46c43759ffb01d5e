// Gear for work, for snow and for breaking in.
import { every, lerp } from './maths.js';
import { OAK, shade } from './palette.js';
import { drawnProp } from './props.js';
import { clipped, path, rect, shadowed, stroke } from './svg.js';

export const crowbar = drawnProp(
  'crowbar',
  stroke('M10 114L28 110 108 36Q114 26 104 18L84 8', '#aeb9c6', 10),
  path('M92 4L70 0 78 8 68 12 88 18ZM4 122L14 106 22 118Z', '#aeb9c6'),
  stroke('M36 103L98 45', '#d8443c', 11),
  stroke('M37 97L95 44', '#f59a88', 2),
);

const SNOWSHOE_FRAME = 'M64 4C96 4 98 60 68 104L64 124 60 104C30 60 32 4 64 4Z';

export const snowshoe = drawnProp(
  'snowshoe',
  clipped(
    path(SNOWSHOE_FRAME),
    every(11, -60, 130, (y) => stroke(`M30 ${y}l68 60M98 ${y}l-68 60`, '#eadcb4', 2)),
  ),
  stroke(`${SNOWSHOE_FRAME}M42 34H86M48 76H80`, '#c98a45', 6),
  rect(50, 44, 28, 16, '#8c3a26', { rx: 5 }),
);

/** A ladder whose left rail runs from one [x, y] down to another. */
export function ladder([x, top], [footX, foot]) {
  const width = 44;
  const rung = (y) => `M${lerp(x, footX, (y - top) / (foot - top))} ${y}h${width}`;
  const rail = (offset) => `M${x + offset} ${top}L${footX + offset} ${foot}`;
  return shadowed(
    { dx: 5 },
    stroke(every(30, top + 24, foot - 8, rung).join(''), shade(OAK, -0.05), 6),
    stroke(rail(0) + rail(width), shade(OAK, 0.16), 7),
  );
}
