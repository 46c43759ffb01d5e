// The gilt, the silver and the guests' luggage that the hotel's scenes share.
import { taper } from '../../kit/firelight.js';
import { glow } from '../../kit/light.js';
import { times } from '../../kit/maths.js';
import { beaded, mirrored, roundPaint, solid } from '../../kit/modelling.js';
import { BRASS, PAPER, shade, SNOW } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { at, circle, downward, ellipse, path, rect, stroke } from '../../kit/svg.js';

export const GILT = roundPaint('#dcae4e');
export const SILVER = '#c5ced8';

/** A crystal chandelier that hangs from the top of the screen, with its bowl at (x, y). */
export function chandelier(x, y) {
  const arm = (reach) => [
    stroke(`M0 0Q${reach} 22 ${reach}-10m-7 0h14`, BRASS, 3),
    stroke(`M${reach}-6Q${reach * 0.8} 34 0 28M${reach}-4v22`, SNOW, 3.4, beaded(5)),
    taper(reach, -11, 15),
  ];
  return at(
    { x, y },
    glow(0, -10, 150, { strength: 0.45 }),
    stroke(`M0 ${-y}V0`, shade(BRASS, -0.3), 3),
    mirrored(0, [22, 44, 66].map(arm)),
    path('M0-50Q12-36 3-24Q18 0 4 14L0 44-4 14Q-18 0-3-24Q-12-36 0-50Z', GILT),
  );
}

/** A strapped case or trunk with a traveller's labels; (x, y) is its top left corner. */
export const suitcase = ({ x, y, width, height, colour }) =>
  at(
    { x, y },
    rect(0, 0, width, height, downward(shade(colour, 0.15), shade(colour, -0.35)), { rx: 5 }),
    rect(0, height * 0.3, width, 2, shade(colour, -0.6)),
    mirrored(width / 2, [
      rect(width * 0.16, 0, 7, height, shade(colour, -0.55)),
      rect(width * 0.16 - 1, height * 0.3 - 3, 9, 9, GILT),
      path(`M0 ${height - 10}q10 0 10 10H0ZM0 10q10 0 10-10H0Z`, shade(BRASS, -0.15)),
    ]),
    stroke(`M${width / 2 - 11} ${height * 0.42}v5h22v-5`, BRASS, 3),
    circle(width * 0.68, height * 0.72, 6, shade(PAPER, -0.15)),
  );

export const hatbox = (colour) =>
  drawnProp(
    `hatbox-${colour}`,
    path('M12 44V100Q64 122 116 100V44Z', roundPaint(PAPER)),
    stroke('M24 50v51M50 50v57M78 50v57M104 50v51', colour, 9),
    path('M8 36V54Q64 76 120 54V36Z', roundPaint(colour)),
    ellipse(64, 36, 56, 13, shade(colour, 0.3)),
  );

export const CLOCHE = drawnProp(
  'cloche',
  circle(64, 32, 8, GILT),
  solid('M12 92Q14 38 64 38T116 92Z', SILVER),
  solid('M2 92H126l-8 9H10Z', SILVER),
  stroke('M28 78Q32 56 50 49', '#fff', 4),
);

export const CHAMPAGNE = drawnProp(
  'champagne',
  at(
    { x: 60, y: 74, turn: 18 },
    path('M-17 10V-12Q-17-28-6-38H6Q17-28 17-12V10Z', roundPaint('#2a7044')),
    rect(-7, -72, 14, 38, GILT, { rx: 4 }),
  ),
  stroke('M30 78q-14 8 2 18M98 78q14 8-2 18', SILVER, 4),
  solid('M26 66H102L90 124H38Z', SILVER),
  stroke('M28 75H100', '#fff', 2),
);

export const FLOWER_VASE = drawnProp(
  'flower-vase',
  times(7, (i) =>
    at(
      { x: 64, y: 76, turn: (i - 3) * 16, scale: i % 2 ? 0.78 : 1 },
      stroke('M0 0V-58M0-22l8-12', '#4c8a4a', 3.5),
      circle(0, -62, 11, roundPaint(i % 2 ? '#f6e6d8' : '#dc5a78')),
      stroke('M-4-63a4 4 0 1 1 4 5', '#8e233088', 1.6),
    ),
  ),
  solid('M50 68H78Q70 78 80 90Q90 108 74 126H54Q38 108 48 90Q58 78 50 68Z', '#4a78c0'),
  stroke('M46 100q18 8 36 0', PAPER, 4),
);
