// What travellers bring and porters carry. Unless said otherwise (x, y) is a piece's top left.
import { block } from '../../kit/furniture.js';
import { seeded } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { BRASS, CRIMSON, INK, PAPER, shade } from '../../kit/palette.js';
import { contactShadow } from '../../kit/props.js';
import { around } from '../../kit/spokes.js';
import { mottled } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, outline, path, rect, shadowed } from '../../kit/svg.js';
import { stroke } from '../../kit/svg.js';

export const LEATHER = {
  tan: '#a06c38',
  oxblood: '#74302c',
  navy: '#2f4a6c',
  green: '#3c5c46',
  cream: '#b5a27a',
};

/** A strapped suitcase, lying flat when it is low; at the size of furniture, a trunk. */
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

/** A striped hatbox with the middle of its foot at (x, y). */
export const hatbox = (x, y, width, colour) =>
  at(
    { x, y, scale: width / 60 },
    contactShadow(0, 0, 70),
    path('M-28-36V-3Q0 5 28-3V-36Z', roundPaint(colour)),
    stroke('M-22-30V-3M-12-30V-1M0-30V0M12-30V-1M22-30V-3', PAPER, 2.5, { opacity: 0.5 }),
    path('M-30-40v10Q0-23 30-30V-40Z', roundPaint(shade(colour, -0.2))),
    ellipse(0, -40, 30, 4, shade(colour, 0.2)),
  );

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
