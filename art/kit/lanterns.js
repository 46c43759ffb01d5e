// Lights that burn oil or wax.
import { taper } from './firelight.js';
import { glow } from './light.js';
import { beaded, GILT, mirrored, roundPaint, solid } from './modelling.js';
import { BRASS, INK, PAPER, shade, SNOW } from './palette.js';
import { drawnProp } from './props.js';
import { at, downward, path, stroke } from './svg.js';

const lanternBody = (colour) => [
  stroke('M-15-16C-20-44 20-44 15-16', shade(colour, -0.2), 2.5),
  path('M-9-15Q-20 2-10 16H10Q20 2 9-15Z', downward('#fff6d8', '#f3b552')),
  path('M0-7q8 12 0 17q-8-5 0-17Z', '#fffdf2'),
  stroke('M-15-16Q-22 0-15 18M15-16Q22 0 15 18', shade(colour, -0.3), 2.5),
  path('M-16-14L-7-23v-5H7v5L16-14ZM-15 15H15l3 11H-18Z', roundPaint(colour)),
];

export const stormLantern = drawnProp(
  'storm-lantern',
  at({ x: 64, y: 75, scale: 1.9 }, lanternBody('#d89a42')),
);

/** A lit storm lantern with its flame at (x, y), on a cord `drop` long. */
export const hangingLantern = (x, y, drop, { colour = shade(BRASS, -0.25), turn } = {}) =>
  at(
    { x, y, turn },
    glow(0, 0, 120, { strength: 0.55 }),
    stroke(`M0-36v${-drop}`, INK, 2.5),
    lanternBody(colour),
  );

export const candelabra = drawnProp(
  'candelabra',
  stroke('M26 56Q28 86 64 84Q100 86 102 56M64 46V112', BRASS, 7),
  solid('M40 126Q42 112 58 108L54 98 64 90 74 98 70 108Q86 112 88 126Z', BRASS),
  [
    [26, 56],
    [64, 46],
    [102, 56],
  ].map(([x, y]) =>
    at(
      { x, y },
      solid('M-6 0V-28H6V0Z', PAPER),
      solid('M-12-2H12L6 6H-6Z', BRASS),
      path('M0-44Q10-30 0-28Q-10-30 0-44', '#ffc24a'),
    ),
  ),
);

/** A crystal chandelier that hangs from the top of the screen, with its bowl at (x, y). */
export function chandelier(x, y, scale = 1) {
  const arm = (reach) => [
    stroke(`M0 0Q${reach} 22 ${reach}-10m-7 0h14`, BRASS, 3),
    stroke(`M${reach}-6Q${reach * 0.8} 34 0 28M${reach}-4v22`, SNOW, 3.4, beaded(5)),
    taper(reach, -11, 15),
  ];
  return at(
    { x, y, scale },
    glow(0, -10, 150, { strength: 0.45 }),
    stroke(`M0 ${-y}V0`, shade(BRASS, -0.3), 3),
    mirrored(0, [22, 44, 66].map(arm)),
    path('M0-50Q12-36 3-24Q18 0 4 14L0 44-4 14Q-18 0-3-24Q-12-36 0-50Z', GILT),
  );
}
