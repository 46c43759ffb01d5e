// The sea, the nets and the seafarers' things that the harbour's scenes share.
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { ICE, INK, LAMPLIGHT, NIGHT, OAK, PAPER, shade } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { HEMP } from '../../kit/rope.js';
import { at, clipped, downward, ellipse, outline, path, polygon, rect } from '../../kit/svg.js';
import { shadowed, stroke, tiled } from '../../kit/svg.js';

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

/** A fishing net that fills the outline `d`. */
export const fishingNet = (d, colour = '#b9b48e') =>
  shadowed(
    { dy: 2, blur: 1 },
    path(d, tiled(12, 16, stroke('M0 0L12 16M12 0L0 16', colour, 1.1)), outline(colour, 2.5)),
  );

export const lobsterPot = drawnProp(
  'lobster-pot',
  path(CREEL, '#20282c', { opacity: 0.45 }),
  at({ scale: 1.6 }, fishingNet('M5 62Q5 22 24 22H56Q75 22 75 62Z', '#8fd0ae')),
  stroke(`${CREEL}M38 35Q66 35 66 100M66 35Q94 35 94 100`, '#b98a50', 5),
  ellipse(37, 74, 10, 13, INK, outline(HEMP, 4)),
  rect(2, 96, 124, 12, downward(OAK, shade(OAK, -0.3))),
);

export const buoy = (colour) =>
  drawnProp(
    'buoy',
    rect(60, 2, 8, 124, roundPaint(OAK), { rx: 3 }),
    path('M38 42Q64 28 90 42Q92 92 70 110H58Q36 92 38 42Z', roundPaint(colour)),
    path('M38 58Q64 66 90 58L87 76Q64 84 41 76Z', roundPaint(PAPER)),
  );

const starPoint = (i) => {
  const [angle, reach] = [(i * Math.PI) / 5, i % 2 ? 17 : 54];
  return [64 + reach * Math.sin(angle), 68 - reach * Math.cos(angle)];
};

export const starfish = drawnProp(
  'starfish',
  polygon(times(10, starPoint), '#e8834a', outline('#e8834a', 13)),
  every(2, 0, 10, (i) =>
    stroke(`M64 68L${starPoint(i)}`, '#ffdcae', 4.5, { strokeDasharray: '0 10' }),
  ),
);

export const rumBottle = drawnProp(
  'rum-bottle',
  rect(57, 2, 14, 16, HEMP, { rx: 3 }),
  path('M54 14H74V42Q94 50 94 68V120q0 6-6 6H40q-6 0-6-6V68Q34 50 54 42Z', roundPaint('#2f8050')),
  rect(42, 74, 44, 36, PAPER, { rx: 3 }),
  stroke('M49 86l12 13m0-13L49 99M67 86l12 13m0-13L67 99', INK, 3),
);
