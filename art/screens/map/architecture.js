// The pieces that the map's little buildings are made of. A building stands with the middle of its
// foot at the origin.
import { times } from '../../kit/maths.js';
import { archway } from '../../kit/modelling.js';
import { snowCap } from '../../kit/outdoors.js';
import { INK, LAMPLIGHT, shade, SNOW } from '../../kit/palette.js';
import { across, circle, downward, outline, path, rect, stroke } from '../../kit/svg.js';

const ROOF_SNOW = downward(SNOW, '#b4c8e6');
const EAVES = outline('#2a3050', 1);

/** A wall centred on x, from the height `foot` up to `top`. */
export const facade = (x, width, top, colour, foot = 0) =>
  rect(
    x - width / 2,
    top,
    width,
    foot - top,
    across(shade(colour, 0.08), shade(colour, -0.25)),
    outline(shade(colour, -0.6), 1),
  );

/** A snowy roof on eaves at height y, with a ridge `ridge` long; a spire has none. */
export const roof = (x, y, width, height, ridge = 0) =>
  path(
    `M${x - width / 2} ${y}L${x - ridge / 2} ${y - height}h${ridge}L${x + width / 2} ${y}Z`,
    ROOF_SNOW,
    EAVES,
  );

/** A triangular end wall under a line of snow. */
export function gable(x, y, width, height, colour) {
  const rafters = `M${x - width / 2} ${y}l${width / 2} ${-height}l${width / 2} ${height}`;
  return [path(rafters, colour), stroke(rafters, '#2a3050', 6), stroke(rafters, SNOW, 4)];
}

export const dome = (x, y, radius, paint = ROOF_SNOW) =>
  path(`M${x - radius} ${y}a${radius} ${radius} 0 0 1 ${2 * radius} 0Z`, paint, EAVES);

/** A row of lit windows centred on x, with their heads at y. */
export const windows = (x, y, count, pitch = 13) =>
  times(count, (i) =>
    path(archway(x + (i - (count - 1) / 2) * pitch - 3, y, 6, 10), LAMPLIGHT, outline(INK, 0.8)),
  );

export const doorway = (x, width, height, fill = '#ffb84c') =>
  path(archway(x - width / 2, -height, width, height), fill, outline(INK, 1));

export const chimney = (x, y) => [
  stroke(`M${x} ${y - 5}q-6-7 0-12t2-12`, SNOW, 4, { opacity: 0.3 }),
  rect(x - 3.5, y, 7, 18, '#5a3038'),
  snowCap(x - 5, y, 10, 3),
];

export const clockFace = (x, y) => [
  circle(x, y, 7.5, '#fff0c4', outline(INK, 1.3)),
  stroke(`M${x} ${y - 5}v5l-3.5 2`, INK, 1.3),
];

export const pennant = (x, y, colour) => [
  stroke(`M${x} ${y}v-16`, INK, 1.3),
  path(`M${x} ${y - 16}l13 4-13 4Z`, colour),
];
