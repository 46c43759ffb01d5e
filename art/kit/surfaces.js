// Walls and floors. A wall covers the rectangle { x, y, width, height }; a floor runs from the
// height `top` to the bottom of the screen, in the perspective of `recede`.
import { every, lerp, seeded, times } from './maths.js';
import { NIGHT, shade, WALNUT } from './palette.js';
import { HEIGHT, WIDTH } from './stage.js';
import { across, clipped, downward, element, filtered, group, outline } from './svg.js';
import { path, polygon, rect, stroke, tiled } from './svg.js';

const VANISHING_POINT = [WIDTH / 2, 150];

/** Where the point (x, y) is seen when it moves `depth` (0 to 1) of the way to the horizon. */
export const recede = ([x, y], depth) => [
  lerp(x, VANISHING_POINT[0], depth),
  lerp(y, VANISHING_POINT[1], depth),
];

/** Darkens a drawing with noise of the given frequencies in x and y. */
function roughened(baseFrequency, strength, drawing) {
  const toShadow = `0 0 0 0 .04 0 0 0 0 .02 0 0 0 0 .02 ${strength} 0 0 0 ${-0.3 * strength}`;
  const primitives = [
    element('feTurbulence', { type: 'fractalNoise', baseFrequency, numOctaves: 2, seed: 4 }),
    element('feColorMatrix', { values: toShadow }),
    element('feComposite', { in2: 'SourceGraphic', operator: 'atop' }),
  ];
  return filtered({ primitives, room: 0.02 }, drawing);
}

/** Wood grain that runs from side to side. */
export const grained = (...drawing) => roughened('0.012 0.34', 0.62, drawing);

/** Wood grain that runs up and down. */
export const grainedUpright = (...drawing) => roughened('0.34 0.012', 0.62, drawing);

/** The blotches of plaster, stone, cloth and old paper. */
export const mottled = (...drawing) => roughened('0.045 0.06', 0.36, drawing);

/** A shadow that is darkest at the top, as under a ledge. */
export const shadowBelow = (x, y, width, height, strength = 0.5) =>
  rect(x, y, width, height, downward([0, '#05040a', strength], [1, '#05040a', 0]));

/** A horizontal strip of wood with a lit edge and a shadow: a rail, a skirting board, a beam. */
export const moulding = ({ x = 0, y, width = WIDTH, height = 12, colour = WALNUT }) => [
  shadowBelow(x, y + height, width, 12),
  grained(rect(x, y, width, height, downward(shade(colour, 0.16), colour, shade(colour, -0.25)))),
  rect(x, y, width, 1.5, shade(colour, 0.35)),
];

/** An upright length of wood. */
export const post = ({ x, y = 0, width = 22, height, colour = WALNUT }) => [
  rect(x + width, y, 10, height, across([0, '#05040a', 0.4], [1, '#05040a', 0])),
  grainedUpright(rect(x, y, width, height, across(shade(colour, 0.14), shade(colour, -0.3)))),
];

/** Makes a wall from a function that paints at least its whole rectangle. */
const wall =
  (finish, paint) =>
  ({ x = 0, y = 0, width = WIDTH, height, ...style }) => {
    const area = { x, y, width, height, right: x + width, bottom: y + height };
    const painted = paint({ ...area, random: seeded(x + y + height), ...style });
    return finish(clipped(rect(x, y, width, height), painted));
  };

export const plasterWall = wall(mottled, ({ x, y, width, height, colour }) =>
  rect(x, y, width, height, downward(shade(colour, -0.25), colour, shade(colour, -0.08))),
);

const WALLPAPER_MOTIFS = {
  leaf: 'M28 12Q42 32 28 52Q14 32 28 12M28 20V60M0 52l5 8-5 8M56 52l-5 8 5 8',
  stripe: 'M8 0V72M14 0V72M42 0V72M48 0V72M28 30l3 6-3 6-3-6z',
  lattice: 'M28 0L56 36 28 72 0 36ZM28 29l5 7-5 7-5-7z',
  fan: 'M0 36A28 30 0 0 1 56 36M28 36V12M28 36L12 19M28 36L44 19M0 42Q28 44 28 72Q28 44 56 42',
};

/** `motif` is leaf, stripe, lattice or fan. */
export const paperedWall = wall(mottled, ({ x, y, width, height, colour, motif = 'leaf' }) => {
  const print = stroke(WALLPAPER_MOTIFS[motif], shade(colour, 0.4), 1.6, { opacity: 0.36 });
  return [downward(shade(colour, -0.3), colour), tiled(56, 72, print)].map((paint) =>
    rect(x, y, width, height, paint),
  );
});

/** Upright boards, each `board` wide. */
export const plankWall = wall(grainedUpright, ({ colour, board = 46, random, ...area }) =>
  every(board, area.x, area.right, (x) => [
    rect(x, area.y, board, area.height, shade(colour, random(-0.2, 0.06))),
    rect(x, area.y, 2, area.height, shade(colour, -0.65)),
    rect(x + 2, area.y, 1.5, area.height, shade(colour, 0.14)),
  ]),
);

/** Round logs, each `log` thick. */
export const logWall = wall(grained, ({ colour, log = 42, random, ...area }) =>
  every(log, area.y, area.bottom, (y) => {
    const bark = shade(colour, random(-0.14, 0.05));
    const roundness = downward(shade(bark, -0.4), shade(bark, 0.12), bark, shade(bark, -0.65));
    return rect(area.x, y, area.width, log, roundness);
  }),
);

/** Bricks, stones or tiles of the size `unit`, each row shifted by `stagger` of one. */
export const masonryWall = wall(mottled, ({ colour, random, ...area }) => {
  const { unit = [58, 24], stagger = 0.5, joint = shade(colour, -0.5), variety = 0.2 } = area;
  const [width, height] = unit;
  const brick = (x, y) => {
    const face = shade(colour, random(-variety, variety / 2));
    return [
      rect(x + 1, y + 1, width - 2, height - 2, face, { rx: 2.5 }),
      rect(x + 3, y + 1, width - 6, 1.5, shade(face, 0.16)),
    ];
  };
  return [
    rect(area.x, area.y, area.width, area.height, joint),
    every(height, area.y, area.bottom, (y, course) =>
      every(width, area.x - (course % 2) * stagger * width, area.right, (x) => brick(x, y)),
    ),
  ];
});

/** A sunken panel, as in a door or a wainscot. */
export const insetPanel = (x, y, width, height, colour) => [
  rect(x, y, width, height, shade(colour, -0.18)),
  stroke(`M${x} ${y + height}V${y}h${width}`, shade(colour, -0.55), 2.5),
  stroke(`M${x} ${y + height}h${width}V${y}`, shade(colour, 0.2), 1.5),
  rect(x + 7, y + 7, width - 14, height - 14, shade(colour, -0.04)),
];

/** Wooden panelling between a rail and a skirting board. */
export const wainscot = ({ x = 0, y, width = WIDTH, height, colour = WALNUT, panel = 128 }) => [
  grainedUpright(
    rect(x, y, width, height, colour),
    every(panel, x, x + width - panel / 2, (left) =>
      insetPanel(left + 11, y + 26, panel - 22, height - 56, colour),
    ),
  ),
  moulding({ x, y, width, colour: shade(colour, 0.1) }),
  moulding({ x, y: y + height - 16, width, height: 16, colour: shade(colour, -0.15) }),
];

/** The screen point at height y of the floor line that meets the bottom edge at `bottomX`. */
const onFloor = (bottomX, y) =>
  recede([bottomX, HEIGHT], (HEIGHT - y) / (HEIGHT - VANISHING_POINT[1]));

/** The heights at which equal steps across the floor are seen, from the bottom edge to `top`. */
function floorSteps(top, step) {
  const span = HEIGHT - VANISHING_POINT[1];
  const count = Math.ceil((span / (top - VANISHING_POINT[1]) - 1) / step);
  return times(count + 1, (i) => Math.max(top, VANISHING_POINT[1] + span / (1 + i * step)));
}

/** Covers the floor with cells; `paint(corners, column, line)` draws one. */
function floorCells({ top, cell, step, stagger = 0 }, paint) {
  const steps = floorSteps(top, step);
  const reach = ((WIDTH / 2) * (HEIGHT - VANISHING_POINT[1])) / (top - VANISHING_POINT[1]) + cell;
  return steps.slice(1).map((far, line) =>
    every(cell, WIDTH / 2 - reach, WIDTH / 2 + reach, (start, column) => {
      const [left, near] = [start + (line % 2) * stagger * cell, steps[line]];
      const edge = (y) => [onFloor(left, y), onFloor(left + cell, y)];
      const corners = [...edge(far), ...edge(near).reverse()];
      const isSeen = corners.some(([x]) => x > 0) && corners.some(([x]) => x < WIDTH);
      return isSeen && paint(corners, column, line);
    }),
  );
}

const finishFloor = (finish, top, drawing) => [
  finish(clipped(rect(0, top, WIDTH, HEIGHT - top), drawing)),
  shadowBelow(0, top, WIDTH, 60, 0.55),
];

/** Boards that run away from the eye. */
export function boardFloor({ top, colour = WALNUT, board = 84 }) {
  const boards = floorCells({ top, cell: board, step: 0.2 }, (corners, column, line) => {
    const piece = Math.floor((line + column * 2) / 3);
    const wood = shade(colour, seeded(column * 31 + piece * 977)(-0.22, 0.08));
    const [farLeft, , nearRight, nearLeft] = corners;
    const end = (line + column * 2) % 3 === 0 ? `L${nearRight}` : '';
    return [
      polygon(corners, wood, outline(wood, 1)),
      stroke(`M${farLeft}L${nearLeft}${end}`, shade(colour, -0.65), 2.4),
    ];
  });
  return finishFloor(grained, top, boards);
}

/** Tiles that take turns among `colours`; with one colour and a `stagger` of 0.5, flagstones. */
export function tiledFloor({ top, colours, tile = 130, stagger = 0 }) {
  const random = seeded(top);
  const joint = outline(shade(colours[0], -0.5), 1.6);
  const tiles = floorCells({ top, cell: tile, step: tile / 1100, stagger }, (corners, i, j) =>
    polygon(corners, shade(colours[(i + j) % colours.length], random(-0.14, 0.04)), joint),
  );
  return finishFloor(mottled, top, tiles);
}

/** Rounded paving stones. */
export function cobbledFloor({ top, colour = '#56607a' }) {
  const random = seeded(top);
  const stones = floorCells({ top, cell: 62, step: 0.045, stagger: 0.5 }, (corners) => {
    const [[left, far], [right], [, near]] = corners;
    const stone = shade(colour, Math.round(random(-5, 2)) / 20);
    const paint = downward(shade(stone, 0.12), shade(stone, -0.2));
    const height = Math.max(1, near - far - 2);
    return rect(left, far + 1, right - left - 2.5, height, paint, { rx: height / 2.4 });
  });
  const bed = rect(0, top, WIDTH, HEIGHT - top, shade(colour, -0.6));
  return finishFloor(mottled, top, [bed, stones]);
}

/** A patterned rug whose near edge runs `width` to the right of (x, y). */
export function rug({ x, y, width, depth = 0.3, colour, border, trim = '#c9a45a' }) {
  const point = (u, v) => recede([x + u * width, y], v * depth);
  const ring = (u, v) => [point(u, v), point(1 - u, v), point(1 - u, 1 - v), point(u, 1 - v)];
  const lozenge = (u, v, du, dv) => [
    point(u - du, v),
    point(u, v - dv),
    point(u + du, v),
    point(u, v + dv),
  ];
  const fringe = every(0.012, 0, 1, (u) => `M${point(u, 0)}L${point(u, -0.035)}`).join('');
  const studs = every(0.06, 0.08, 0.94, (u) =>
    [0.1, 0.9].map((v) => polygon(lozenge(u, v, 0.014, 0.04), trim)),
  );
  return mottled(
    path(`M${ring(-0.004, -0.02).join('L')}Z`, NIGHT, { opacity: 0.4 }),
    stroke(fringe, shade(trim, 0.3), 2),
    polygon(ring(0, 0), border, outline(trim, 3)),
    polygon(ring(0.05, 0.2), colour, outline(trim, 2)),
    group(
      { opacity: 0.6 },
      studs,
      polygon(lozenge(0.5, 0.5, 0.36, 0.25), 'none', outline(trim, 2)),
    ),
  );
}
