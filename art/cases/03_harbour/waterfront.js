// The sea, the rigging and the seafarers' things that the harbour's scenes share.
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { BRASS, CRIMSON, ICE, INK, IRON, LAMPLIGHT, NIGHT, OAK } from '../../kit/palette.js';
import { PAPER, shade, SNOW } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { at, circle, clipped, downward, ellipse, outline, path } from '../../kit/svg.js';
import { polygon, rect, shadowed, stroke, tiled } from '../../kit/svg.js';

const HEMP = '#c2a26a';
const CREEL = 'M8 100Q8 35 38 35H90Q120 35 120 100';

/** Dark water whose ripples grow towards the eye. */
export function sea({ x, y, width, height }) {
  const random = seeded(x + y);
  const ripple = () => {
    const nearness = random();
    const length = random(8, 22) * (1 + 2 * nearness);
    const crest = `M${x + random(0, width)} ${y + 3 + nearness * (height - 6)}h${length}`;
    return stroke(crest, random.pick([ICE, NIGHT]), 1 + nearness, { opacity: random(0.15, 0.4) });
  };
  return [
    rect(x, y, width, height, downward('#34568f', '#193760', '#0e2540')),
    times(Math.ceil((width * height) / 420), ripple),
  ];
}

/** The harbour light on its rock, with the waterline at (x, y). */
export function lighthouse(x, y, height) {
  const tower = 'M-13-8L-8-76H8L13-8Z';
  return at(
    { x, y, scale: height / 100 },
    beam('0,-88 -190,-112 -190,-70 0,-82', { strength: 0.6 }),
    path(tower, roundPaint('#b9c6e0')),
    clipped(
      path(tower),
      [-64, -36].map((band) => rect(-14, band, 28, 14, roundPaint('#8c3550'))),
    ),
    rect(-6, -90, 12, 13, '#fff3cf'),
    path('M-10-90L0-100 10-90ZM-12-79h24v4h-24ZM-46 2L-30-10H26L50 2Z', '#1a2444'),
    stroke('M-36-6l7-5H25l11 6', '#b4c8e6', 3),
    glow(0, -84, 44, { strength: 0.9 }),
    times(5, (i) =>
      stroke(`M${i % 2 ? -4 : -9} ${7 + i * 6}h13`, LAMPLIGHT, 1.4, { opacity: 0.5 }),
    ),
  );
}

/** A laid rope along the path `d`. */
export const rope = (d, width = 4) => [
  stroke(d, shade(HEMP, -0.6), width + 1.5),
  stroke(d, HEMP, width),
  stroke(d, tiled(6, 6, stroke('M-3 3L3-3M0 6L6 0M3 9L9 3', shade(HEMP, -0.35), 1.2)), width),
];

/** A fishing net that fills the outline `d`. */
export const fishingNet = (d, colour = '#b9b48e') =>
  shadowed(
    { dy: 2, blur: 1 },
    path(d, tiled(12, 16, stroke('M0 0L12 16M12 0L0 16', colour, 1.1)), outline(colour, 2.5)),
  );

/** A lit storm lantern at (x, y), on a cord `drop` long. */
export const stormLantern = (x, y, drop, turn = 0) =>
  at(
    { x, y, turn },
    glow(0, 0, 120, { strength: 0.55 }),
    stroke(`M0-36v${-drop}M-15-16C-20-44 20-44 15-16`, INK, 2.5),
    path('M-9-15Q-20 2-10 16H10Q20 2 9-15Z', downward('#fff6d8', '#f3b552')),
    path('M0-7q8 12 0 17q-8-5 0-17Z', '#fffdf2'),
    stroke('M-15-16Q-22 0-15 18M15-16Q22 0 15 18', shade(BRASS, -0.5), 2.5),
    path('M-16-14L-7-23v-5H7v5L16-14ZM-15 15H15l3 11H-18Z', roundPaint(shade(BRASS, -0.25))),
  );

/** An oar with the tip of its blade at (x, y), upright unless turned. */
export const oar = (x, y, turn, blade) =>
  at(
    { x, y, turn },
    shadowed(
      { dx: 3, blur: 2 },
      rect(-3.5, -230, 7, 170, roundPaint('#b98a50'), { rx: 3 }),
      path('M-4-84Q-13-56-12-3Q0 3 12-3Q13-56 4-84Z', roundPaint(blade)),
      [rect(-11, -26, 22, 7, PAPER), rect(-5, -180, 10, 20, INK)],
    ),
  );

export const ROPE_COIL = drawnProp(
  'rope-coil',
  rope('M104 70Q134 98 92 100T30 108', 8),
  times(4, (i) => rope(`M${8 + i * 4} ${70 - i * 8}a${50 - i * 3} 19 0 1 1 0 1Z`, 8)),
);

export const LOBSTER_POT = drawnProp(
  'lobster-pot',
  path(CREEL, '#20282c', { opacity: 0.45 }),
  at({ scale: 1.6 }, fishingNet('M5 62Q5 22 24 22H56Q75 22 75 62Z', '#8fd0ae')),
  stroke(`${CREEL}M38 35Q66 35 66 100M66 35Q94 35 94 100`, '#b98a50', 5),
  ellipse(37, 74, 10, 13, INK, outline(HEMP, 4)),
  rect(2, 96, 124, 12, downward(OAK, shade(OAK, -0.3))),
);

export const buoy = (colour) =>
  drawnProp(
    `buoy-${colour}`,
    rect(60, 2, 8, 124, roundPaint(OAK), { rx: 3 }),
    path('M38 42Q64 28 90 42Q92 92 70 110H58Q36 92 38 42Z', roundPaint(colour)),
    path('M38 58Q64 66 90 58L87 76Q64 84 41 76Z', roundPaint(PAPER)),
  );

export const GULL = drawnProp(
  'gull',
  stroke('M56 92v24h-11M70 92v24H59', '#e59a3c', 4),
  path('M24 26Q28 8 44 12Q58 16 56 42L124 72Q90 100 56 96Q22 88 28 48Z', downward('#fff', '#ccd')),
  path('M48 54Q76 38 110 68L98 78Q56 90 48 54Z', '#8794a8'),
  path('M102 61L127 74 96 79Z', IRON),
  path('M26 24L4 31l3 5 20-3Z', '#f2b632'),
  circle(36, 24, 2.8, INK),
);

const starPoint = (i) => {
  const [angle, reach] = [(i * Math.PI) / 5, i % 2 ? 17 : 54];
  return [64 + reach * Math.sin(angle), 68 - reach * Math.cos(angle)];
};

export const STARFISH = drawnProp(
  'starfish',
  polygon(times(10, starPoint), '#e8834a', outline('#e8834a', 13)),
  every(2, 0, 10, (i) =>
    stroke(`M64 68L${starPoint(i)}`, '#ffdcae', 4.5, { strokeDasharray: '0 10' }),
  ),
);

export const RUM_BOTTLE = drawnProp(
  'rum-bottle',
  rect(57, 2, 14, 16, HEMP, { rx: 3 }),
  path('M54 14H74V42Q94 50 94 68V120q0 6-6 6H40q-6 0-6-6V68Q34 50 54 42Z', roundPaint('#2f8050')),
  rect(42, 74, 44, 36, PAPER, { rx: 3 }),
  stroke('M49 86l12 13m0-13L49 99M67 86l12 13m0-13L67 99', INK, 3),
);

export const CAPTAINS_CAP = drawnProp(
  'captains-cap',
  path('M24 76Q64 118 104 76Z', downward('#39414f', '#0d0f16')),
  path('M22 58H106V80Q64 90 22 80Z', '#22366b'),
  path('M22 64Q-8 42 24 30Q64 16 104 30Q136 42 106 64Q64 54 22 64Z', downward('#fff', '#c4cbd8')),
  stroke('M24 78Q64 88 104 78', '#f0c050', 4),
  circle(64, 54, 13, '#22366b', outline('#f0c050', 3)),
  stroke('M64 46V61M57 56q7 10 14 0M60 50h8', '#f0c050', 2.2),
);

export const TOBACCO_PIPE = drawnProp(
  'tobacco-pipe',
  stroke('M36 90Q62 96 76 66', '#b0622e', 17),
  stroke('M78 62Q90 38 120 38', '#3c3434', 10),
  stroke('M70 60l15 7', '#f0c050', 6),
  path('M6 44H54Q60 100 32 102Q0 100 6 44Z', roundPaint('#b0622e')),
  ellipse(30, 44, 23, 8, INK, outline('#e0b070', 4)),
);

export const SHIP_IN_BOTTLE = drawnProp(
  'ship-in-bottle',
  path('M20 100l5-14H39l5 14ZM62 100l5-14H81l5 14Z', OAK),
  rect(114, 55, 13, 14, HEMP, { rx: 2 }),
  path('M14 34H80Q96 34 102 53H118V71H102Q96 90 80 90H14Q2 90 2 62T14 34Z', '#9fd3d6'),
  path('M5 80H97Q92 90 80 90H14Q8 90 5 80Z', '#2d6aa0'),
  path('M22 72H80L72 82H28Z', CRIMSON),
  path('M48 40V69H26ZM52 40Q72 52 74 69H52Z', '#fff', outline(IRON, 1)),
  stroke('M12 54q1-12 8-14', SNOW, 3),
);
