// Furniture in the floors' perspective. Unless said otherwise (x, y) is the top left corner of a
// piece's front, so things stand on it at height y, or a few pixels higher to be further back.
import { every, seeded, times } from './maths.js';
import { BRASS, IRON, OAK, PAPER, shade, WALNUT } from './palette.js';
import { contactShadow } from './props.js';
import { WIDTH } from './stage.js';
import { grained, grainedUpright, insetPanel, mottled, recede, shadowBelow } from './surfaces.js';
import { across, at, blurred, circle, downward, ellipse, outline, path } from './svg.js';
import { polygon, rect, stroke, text } from './svg.js';

/** The top of something `width` wide that reaches `depth` towards the horizon. */
function topFace(x, y, width, depth) {
  const [left, right] = [x, x + width].map((edge) => [edge, y]);
  return [left, recede(left, depth), recede(right, depth), right];
}

/** The shadow on the floor under something whose front foot is at (x, y). */
export const floorShadow = (x, y, width, depth = 0.08) =>
  blurred(4, polygon(topFace(x - 8, y + 7, width + 16, depth + 0.03), '#05040a', { opacity: 0.5 }));

/** A box with its top and whichever side faces the eye: the start of most furniture. */
export function block({ x, y, width, height, depth = 0.08, colour = OAK, top }) {
  const side = (edge) => {
    const [upper, lower] = [y, y + height].map((level) => [edge, level]);
    const corners = [upper, recede(upper, depth), recede(lower, depth), lower];
    return polygon(corners, shade(colour, -0.42));
  };
  return [
    x > WIDTH / 2 && side(x),
    x + width < WIDTH / 2 && side(x + width),
    polygon(topFace(x, y, width, depth), top ?? shade(colour, 0.14)),
    rect(x, y, width, height, downward(colour, shade(colour, -0.24))),
    rect(x, y, width, 1.2, shade(top ?? colour, 0.36)),
  ];
}

/** A board on two brackets. */
export function shelf({ x, y, width, colour = OAK }) {
  const bracket = (left) => path(`M${left} ${y + 8}h9v10q-3 4-3 14h-6Z`, shade(colour, -0.4));
  return [
    shadowBelow(x + 3, y + 9, width - 3, 24, 0.45),
    [x + 14, x + width - 23].map(bracket),
    grained(block({ x, y, width, height: 9, depth: 0.035, colour })),
  ];
}

/** A table, bench or stool; `cloth` is the colour of a tablecloth. */
export function table({ x, y, width, height, depth = 0.1, colour = OAK, cloth }) {
  const leg = (left, distance) => {
    const [head, foot] = [y, y + height].map((level) => recede([left, level], distance));
    const wood = shade(colour, -0.15 - distance * 3);
    const paint = across(shade(wood, 0.12), shade(wood, -0.35));
    return path(`M${head}h13L${foot[0] + 10} ${foot[1]}h-7Z`, paint);
  };
  const hem = times(8, () => `q${-width / 16} 9 ${-width / 8} 0`).join('');
  const folds = across(...times(17, (i) => shade(cloth ?? colour, i % 2 ? -0.06 : -0.26)));
  return [
    floorShadow(x, y + height, width, depth),
    [depth, 0].map((distance) => [leg(x + 8, distance), leg(x + width - 21, distance)]),
    rect(x + 8, y + 8, width - 16, 16, downward(shade(colour, -0.6), shade(colour, -0.25))),
    (cloth ? mottled : grained)(block({ x, y, width, height: 10, depth, colour: cloth ?? colour })),
    cloth && path(`M${x} ${y + 2}h${width}v${height * 0.4}${hem}Z`, folds),
  ];
}

export const knob = (x, y) => [circle(x, y + 1.5, 4, '#0007'), circle(x, y, 3.6, BRASS)];

/** A chest of drawers, a cupboard or a counter, its front divided into `rows` and `columns`. */
export function cabinet({ rows = 1, columns = 2, knobs = true, colour = WALNUT, top, ...shape }) {
  const { x, y, width, height, depth = 0.08 } = shape;
  const [cellWidth, cellHeight] = [(width - 16) / columns, (height - 24) / rows];
  const front = (column, line) => {
    const [left, upper] = [x + 11 + column * cellWidth, y + 17 + line * cellHeight];
    return [
      insetPanel(left, upper, cellWidth - 6, cellHeight - 6, colour),
      knobs && knob(left + cellWidth / 2 - 3, upper + Math.min(cellHeight / 2 - 3, 26)),
    ];
  };
  return [
    floorShadow(x, y + height, width, depth),
    grained(
      block({ x: x + 4, y, width: width - 8, height, depth, colour }),
      times(rows, (line) => times(columns, (column) => front(column, line))),
      shadowBelow(x + 4, y + 9, width - 8, 9),
      block({ x, y, width, height: 9, depth, colour: top ?? shade(colour, 0.1) }),
    ),
  ];
}

/** Open shelving; `shelves` lists the heights at which things stand in it. */
export function shelving({ x, y, width, height, shelves, colour = WALNUT }) {
  const [left, inner] = [x + 11, width - 22];
  return [
    floorShadow(x, y + height, width, 0.05),
    grainedUpright(
      block({ x, y, width, height, depth: 0.05, colour }),
      rect(left, y + 14, inner, height - 26, shade(colour, -0.52)),
    ),
    shadowBelow(left, y + 14, inner, 34, 0.6),
    shelves.map((level) => [
      shadowBelow(left, level + 9, inner, Math.min(34, y + height - level - 9), 0.6),
      rect(left, level - 5, inner, 5, shade(colour, -0.2)),
      rect(left, level, inner, 9, downward(shade(colour, 0.22), shade(colour, -0.1))),
    ]),
    grained(rect(x - 6, y - 4, width + 12, 12, downward(shade(colour, 0.2), shade(colour, -0.3)))),
  ];
}

const BINDINGS = ['#6e2430', '#27485c', '#2f5540', '#8a6a34', '#4a2f55', '#7b6c55', '#8c4426'];

/** Books standing at height y, from x to about x + width. */
export function books(x, y, width, tallest = 58) {
  const random = seeded(x * 7 + y);
  const spines = [];
  for (let left = x, thickness; left < x + width - 8; left += thickness + 0.6) {
    thickness = Math.min(random(9, 16), x + width - left);
    const [height, cover] = [tallest * random(0.68, 1), random.pick(BINDINGS)];
    const paint = across(shade(cover, -0.2), shade(cover, 0.1), shade(cover, -0.4));
    const bands = [0.14, 0.22, 0.84].map((share) =>
      rect(left + 1, y - height * (1 - share), thickness - 2, 1.6, BRASS, { opacity: 0.7 }),
    );
    spines.push(rect(left, y - height, thickness, height, paint, { rx: 1.5 }), bands);
  }
  return spines;
}

/** A packing crate, braced or else stencilled with a `label`. */
export function crate({ x, y, width, height, depth = 0.06, colour = '#93703f', label }) {
  const frame = shade(colour, 0.06);
  const brace = `M${x + 8} ${y + height - 8}L${x + width - 8} ${y + 8}`;
  const lettering = Math.min(20, ((width - 26) / (label?.length ?? 1)) * 1.6);
  return [
    floorShadow(x, y + height, width, depth),
    grained(
      block({ x, y, width, height, depth, colour: shade(colour, -0.22), top: shade(colour, 0.1) }),
      every(19, y + 19, y + height, (seam) => rect(x, seam, width, 1.5, shade(colour, -0.65))),
      !label && [stroke(brace, shade(colour, -0.55), 12), stroke(brace, frame, 9)],
      rect(x + 6, y + 6, width - 12, height - 12, 'none', outline(shade(colour, -0.55), 11)),
      rect(x + 4.5, y + 4.5, width - 9, height - 9, 'none', outline(frame, 9)),
    ),
    label && text(label, x + width / 2, y + height / 2 + lettering / 3, lettering, PAPER),
  ];
}

/** A barrel with the middle of its lid at (x, y). */
export function barrel({ x, y, width, height, colour = OAK }) {
  const [half, sag] = [width * 0.42, width * 0.16];
  const stave = (share) => `M${half * share} 0q${width * 0.16 * share} ${height / 2} 0 ${height}`;
  const rightSide = `q${width * 0.16} ${-height / 2} 0 ${-height}`;
  const body = `${stave(-1)}q${half} ${sag} ${2 * half} 0${rightSide}Z`;
  const hoop = (share) =>
    stroke(`M${-half * 1.1} ${height * share}q${half * 1.1} ${sag} ${half * 2.2} 0`, IRON, 6);
  return at(
    { x, y },
    contactShadow(0, height + 3, width * 1.3),
    grainedUpright(
      path(body, across(shade(colour, -0.3), shade(colour, 0.08), colour, shade(colour, -0.55))),
      [-0.65, -0.22, 0.22, 0.65].map((share) => stroke(stave(share), shade(colour, -0.6), 1.4)),
    ),
    [0.22, 0.74].map(hoop),
    ellipse(0, 0, half, width * 0.09, shade(colour, 0.05), outline(shade(colour, -0.4), 3)),
  );
}

/** A tied sack with its foot at (x, y). */
export const sack = ({ x, y, height, colour = '#a8905f', label }) =>
  at(
    { x, y, scale: height / 100 },
    contactShadow(0, -1, 100),
    mottled(
      path(
        'M-34 0Q-48-6-43-36Q-38-66-11-80L-20-98Q0-92 19-100L11-80Q38-66 43-36Q48-6 34 0Z',
        across(shade(colour, -0.12), colour, shade(colour, -0.45)),
      ),
    ),
    stroke('M-8-76Q-20-62-22-50M6-76Q16-66 20-54', shade(colour, -0.35), 2),
    stroke('M-12-81Q0-76 12-81', WALNUT, 4),
    label && text(label, 0, -26, 17, shade(colour, -0.6)),
  );
