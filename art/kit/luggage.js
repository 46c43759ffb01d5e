// What travellers bring and porters carry.
import { block } from './furniture.js';
import { seeded } from './maths.js';
import { roundPaint } from './modelling.js';
import { BRASS, CRIMSON, NIGHT, PAPER, shade } from './palette.js';
import { contactShadow, drawnProp } from './props.js';
import { mottled, recede } from './surfaces.js';
import { at, circle, downward, ellipse, outline, path, polygon, rect, stroke } from './svg.js';
import { tiled } from './svg.js';

export const LEATHER = {
  tan: '#a06c38',
  oxblood: '#74302c',
  navy: '#2f4a6c',
  green: '#3c5c46',
  cream: '#b5a27a',
};

/** A strapped suitcase with its top left at (x, y); at the size of furniture, a trunk. */
export function suitcase([x, y, width, height], colour) {
  const random = seeded(x + y);
  const [middle, seam, dark] = [x + width / 2, y + height * 0.3, shade(colour, -0.55)];
  const strap = (share) => [
    rect(x + width * share - 4, y, 8, height, dark),
    rect(x + width * share - 5, seam - 3, 10, 9, 'none', outline(BRASS, 1.8)),
  ];
  const corners = `M${x + 2} ${y + 10}v-8h8m${width - 20} 0h8v8m0 ${height - 20}v8h-8
    m${20 - width} 0h-8v-8`;
  const sticker = at(
    { x: middle + random(-0.12, 0.12) * width, y: y + height * 0.74, turn: random(-20, 20) },
    ellipse(0, 0, 13, 8, random.pick([CRIMSON, '#3d7a8a', '#c28a2e']), outline(PAPER, 2)),
    stroke('M-6 0H6', PAPER, 2),
  );
  return [
    contactShadow(middle, y + height, width * 1.2),
    mottled(block({ x, y, width, height, depth: 0.045, colour })),
    rect(x, seam, width, 2, dark),
    [0.2, 0.8].map(strap),
    stroke(corners, shade(BRASS, -0.2), 3.5),
    stroke(`M${middle - 11} ${seam + 3}q11 12 22 0`, dark, 4),
    height > 48 && sticker,
  ];
}

export const hatbox = (colour) =>
  drawnProp(
    'hatbox',
    path('M12 44V100Q64 122 116 100V44Z', roundPaint(PAPER)),
    stroke('M24 50v51M50 50v57M78 50v57M104 50v51', colour, 9),
    path('M8 36V54Q64 76 120 54V36Z', roundPaint(colour)),
    ellipse(64, 36, 56, 13, shade(colour, 0.3)),
  );

export const birdcage = drawnProp(
  'birdcage',
  circle(64, 11, 7, 'none', outline('#f0c25c', 4)),
  [36, 22, 8].map((half) =>
    stroke(`M${64 - half} 114V58a${half} 38 0 0 1 ${2 * half} 0v56`, '#f0c25c', 3.5),
  ),
  stroke('M28 60H100M44 90H84', '#f0c25c', 4),
  rect(23, 110, 82, 14, downward('#f0c25c', '#9c6f26'), { rx: 4 }),
);

const LINING = tiled(
  14,
  14,
  rect(0, 0, 14, 14, '#8a3a52'),
  stroke('M0 7l7-7 7 7-7 7Z', '#c9788a', 1),
);

/** A suitcase with its lid thrown back. */
export function openSuitcase([x, y, width, height], colour) {
  const [left, right] = [x + 4, x + width - 4].map((edge) => [edge, y - 1]);
  const [backLeft, backRight] = [left, right].map((corner) => recede(corner, 0.04));
  const lid = `M${backLeft}l-4-44H${backRight[0] + 4}L${backRight}Z`;
  return [
    path(lid, LINING, outline(shade(colour, -0.2), 9)),
    suitcase([x, y, width, height], colour),
    polygon([left, backLeft, backRight, right], NIGHT),
  ];
}
