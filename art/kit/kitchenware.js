// What food is cooked with and served on.
import { block, floorShadow } from './furniture.js';
import { roundPaint } from './modelling.js';
import { BRASS, COPPER, OAK, shade } from './palette.js';
import { drawnProp } from './props.js';
import { spokedWheel } from './spokes.js';
import { recede } from './surfaces.js';
import { at, circle, outline, rect, stroke } from './svg.js';

export const whisk = (colour) =>
  drawnProp(
    'whisk',
    [8, 24, 40].map((w) =>
      stroke(`M64 52C${64 - w * 2} 146 ${64 + w * 2} 146 64 52`, '#e4eaf0', 3.5),
    ),
    rect(56, 2, 16, 54, roundPaint(colour), { rx: 7 }),
  );

export const saucepan = drawnProp(
  'saucepan',
  stroke('M64 6V60', '#6a5a48', 9),
  circle(64, 88, 37, roundPaint(COPPER), outline(shade(COPPER, -0.45), 3)),
  circle(64, 88, 27, 'none', outline(shade(COPPER, 0.35), 2.5)),
);

/** A dinner plate centred on (x, y); a `squash` below 1 lays it on a table. */
export const plate = (x, y, radius, squash = 1) =>
  at(
    { x, y, scale: radius / 32, squash },
    circle(1, 5, 33, '#0003'),
    circle(0, 0, 32, '#ece6da', outline(BRASS, 2.5)),
    circle(0, 0, 20, '#d9d2c6', outline('#5d7aa8', 2)),
  );

/** A brass trolley with an upper tray at height y and a lower one 66 below it. */
export function teaTrolley({ x, y, width }) {
  const [left, right] = [x + 3, x + width - 3];
  const tray = (level) =>
    block({ x, y: level, width, height: 7, depth: 0.05, colour: BRASS, top: OAK });
  const backLeg = (edge) => `M${recede([edge, y], 0.05)}L${recede([edge, y + 84], 0.05)}`;
  return [
    floorShadow(x, y + 92, width, 0.05),
    stroke(backLeg(left) + backLeg(right), shade(BRASS, -0.45), 4),
    [y + 66, y].map(tray),
    stroke(`M${left} ${y + 80}v-98q0-14-16-14M${right} ${y + 80}v-92`, BRASS, 5),
    [left, right].map((axle) => spokedWheel(axle, y + 82, 11, { colour: BRASS, spokes: 6 })),
  ];
}
