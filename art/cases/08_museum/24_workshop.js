import { crimeScene } from '../../kit/crime_scene.js';
import { framed, hangingLamp, nightWindow } from '../../kit/fittings.js';
import { crate, knob, shelf, shelving } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { beaded, mirrored, solid } from '../../kit/modelling.js';
import { moon, mountains } from '../../kit/outdoors.js';
import { ICE, INK, IRON, NIGHT, OAK, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import {
  grained,
  insetPanel,
  masonryWall,
  moulding,
  post,
  tiledFloor,
} from '../../kit/surfaces.js';
import { at, blurred, circle, clipped, downward, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke } from '../../kit/svg.js';
import { ammonite, bellJar, BONE, GOLD, LAPIS, marbleBust, pharaohsMask } from './exhibits.js';

const FUR = '#7c4a2c';
const LINEN = '#d8c8a0';

const mallet = drawnProp(
  'mallet',
  solid('M58 50H70L73 124H55Z', '#d8a868', 2),
  solid('M22 12Q64 2 106 12L100 56H28Z', '#b87840', 2),
  stroke('M36 11L40 55M92 11L88 55', IRON, 5),
);

const gluePot = drawnProp(
  'glue-pot',
  stroke('M70 60L96 8', '#d8a868', 8),
  solid('M26 56H102L110 104Q108 124 64 124T18 104Z', '#c86c3c', 2),
  solid('M20 48H108V60H88V84q-6 8-12 0V66q-10 10-20-6H20Z', '#f4e8c0', 2),
);

const loft = [
  masonryWall({ height: 470, colour: '#948060', joint: '#5c5850', variety: 0.12 }),
  tiledFloor({ top: 462, colours: ['#7c5040'], tile: 120 }),
  nightWindow({
    x: 340,
    y: 90,
    width: 470,
    height: 200,
    panes: [7, 3],
    colour: '#46545c',
    view: [moon(640, 180, 15), mountains({ x: 340, y: 290, width: 470, height: 100 })],
  }),
  moulding({ y: 112, height: 28 }),
  shelf({ x: -10, y: 214, width: 220 }),
  row(212, ['jar', 102, 42], ['alembic', 166, 50]),
  shelf({ x: 850, y: 212, width: 190 }),
  row(210, ['funeral-urn', 878, 48], ['spiral-shell', 926, 38]),
  grained(rect(846, 250, 190, 96, shade(WALNUT, 0.1), outline(shade(WALNUT, -0.4), 3))),
  [
    hang('carpentry-saw', 884, 266, 62, { turn: -40 }),
    hang('triangular-ruler', 940, 272, 42, { turn: 135 }),
  ],
  hang('wrench', 994, 270, 48, { turn: 45 }),
  shelving({ x: 836, y: 362, width: 200, height: 200, shelves: [434, 496], colour: OAK }),
  row(432, [ammonite, 956, 40], ['coral', 1004, 42]),
  row(494, ['moai', 936, 46], ['toolbox', 994, 50]),
];

const COFFIN =
  'M0-270Q-44-270-46-220Q-62-206-60-170L-34-30-42 0H42L34-30 60-170Q62-206 46-220Q44-270 0-270Z';

const BANDAGE = 'M-50-190Q-20-196-18-150T6-80 10-10Q30 26 80 22T170 30q40-24 10-22t10 26 70 6';

const emptySarcophagus = [
  at(
    { x: 74, y: 520 },
    contactShadow(0, 0, 130),
    solid(COFFIN, shade(GOLD, -0.25)),
    at({ y: -12, scale: 0.8, squash: 1.14 }, path(COFFIN, downward('#120c14', '#3a2820'))),
    stroke(BANDAGE, LINEN, 8),
    stroke(BANDAGE, shade(LINEN, -0.35), 8, { strokeDasharray: '1 6', strokeLinecap: 'butt' }),
  ),
  at(
    { x: 196, y: 516, turn: -5 },
    contactShadow(0, 0, 130),
    solid(COFFIN, GOLD),
    clipped(
      path(COFFIN),
      every(22, -124, 0, (y) => [
        stroke(`M-60 ${y}H60`, LAPIS, 6),
        stroke(`M-60 ${y + 11}H60`, '#a83828', 6, beaded(11)),
      ]),
      [LAPIS, '#2fa890', '#a83828'].map((colour, i) =>
        circle(0, -214, 46 + i * 9, 'none', outline(colour, 5)),
      ),
    ),
    solid('M-10-124H10V-4H-10Z', GOLD),
    stroke(
      'M-4-114h8l-4 9M-4-94q4-8 8 0t-8 6M0-76v14m-5-9h10M-5-48l3-5 4 5 3-5M-4-34h8v9h-8Z',
      LAPIS,
      1.6,
    ),
    mirrored(0, solid('M-56-150Q-54-128-36-132L20-156 14-168-38-148Z', GOLD)),
    emblem(pharaohsMask, 0, -220, 104),
  ),
];

const easel = at(
  { x: 330, y: 506 },
  contactShadow(0, 0, 130),
  stroke('M0-210L14-16M-8-226L-46 0M8-226L46 0', shade(OAK, -0.1), 7),
  framed(
    { x: -56, y: -196, width: 112, height: 124 },
    rect(-56, -196, 112, 124, downward('#5c94c0', '#c8d8a8')),
    emblem('deer', 0, -130, 76),
    // Half of the old varnish has been cleaned off.
    path('M6-196l-8 30 10 28-8 30 6 40H56V-196Z', '#3a240ab8'),
  ),
  moulding({ x: -62, y: -72, width: 124, height: 8, colour: OAK }),
);

const scaffold = [
  [432, 630].map((x) => post({ x, y: 250, width: 9, height: 240, colour: OAK })),
  stroke('M438 290L634 400M634 290L438 400', shade(OAK, -0.25), 5),
  moulding({ x: 414, y: 276, width: 240, height: 10, colour: shade(OAK, 0.15) }),
  row(277, ['bucket', 466, 42], ['yarn', 574, 30]),
];

const MAMMOTH =
  'M470 400Q470 336 560 320Q620 272 676 282Q700 246 738 262Q776 284 772 350Q770 420 790 452' +
  'Q800 464 812 452Q822 476 790 480Q746 466 738 390Q716 394 704 380Q704 420 698 444' +
  'Q590 470 480 444Q472 424 470 400Z';

const OPEN_SEAM = 'M506 384Q520 350 596 350Q612 390 592 422Q530 436 506 384Z';

/** Strands of hair at random in a rectangle, darker towards the floor. */
function shaggyCoat(x, y, width, height) {
  const random = seeded(x);
  return times(Math.round((width * height) / 70), () => {
    const [left, top] = [x + random(0, width), y + random(0, height)];
    const hair = shade(FUR, random(-0.2, 0.25) - (top - 320) / 520);
    return stroke(`M${left} ${top}q-5 10-2 ${random(14, 26)}`, hair, 2);
  });
}

/** A leg with the middle of its sole at (x, y); those on the far side are in shadow. */
function mammothLeg(x, y, { far } = {}) {
  const leg = `M${x - 30} ${y - 90}q10 50 6 86q24 8 48 0q-4-36 6-86Z`;
  return [
    solid(leg, shade(FUR, -0.1), 2),
    clipped(path(leg), shaggyCoat(x - 30, y - 100, 64, 84)),
    [-12, 2, 16].map((toe) => solid(`M${x + toe - 6} ${y - 1}a6 8 0 0 1 12 0Z`, BONE, 1)),
    far && path(leg, NIGHT, { opacity: 0.35 }),
  ];
}

/** Its hide is not yet sewn shut over the frame of laths. */
const mammoth = [
  contactShadow(610, 512, 340),
  [548, 630].map((x) => mammothLeg(x, 504, { far: true })),
  [508, 670].map((x) => mammothLeg(x, 514)),
  stroke('M756 366Q812 410 826 340', shade(BONE, -0.25), 9),
  solid(MAMMOTH, FUR, 2),
  clipped(path(MAMMOTH), shaggyCoat(466, 250, 354, 230)),
  path(OPEN_SEAM, '#2a1a12'),
  clipped(
    path(OPEN_SEAM),
    every(19, 520, 610, (x) => stroke(`M${x} 340q-14 50 0 100`, '#c89c60', 7)),
  ),
  stroke(OPEN_SEAM, LINEN, 7, { strokeDasharray: '1.5 8', strokeLinecap: 'butt' }),
  stroke('M472 388q-18 16-14 48', shade(FUR, -0.2), 7),
  every(5, 484, 695, (x) =>
    stroke(`M${x} ${438 + (x % 7) * 2}q-3 12 0 22`, shade(FUR, -0.3 + (x % 3) / 10), 3),
  ),
  solid('M704 304Q672 296 674 330Q680 362 706 346Z', shade(FUR, -0.2)),
  [circle(740, 322, 5, '#140c0a'), circle(738.5, 320.5, 1.5, PAPER)],
  solid('M728 366Q740 430 792 422Q838 408 830 356Q820 402 788 404Q754 404 746 360Z', BONE),
];

const floorClutter = [
  crate({ x: 14, y: 574, width: 120, height: 80, label: 'FRAGILE' }),
  stand(marbleBust, 46, 570, 70),
  [footprints([120, 540], [400, 590], PAPER), evidenceMarker(1, 246, 574)],
  stand('wood', 424, 516, 56),
  lay('amphora', 196, 606, 62, { turn: 100 }),
  stand('broom', 256, 484, 84, { turn: -34 }),
];

const BENCH = '#a87844';
const BENCH_TOP = 'M284 532H1030V660H372L396 564H264Z';

/** Its front is out of sight, so the wing on the left shows how high it stands. */
const workbench = [
  blurred(7, rect(272, 590, 150, 80, INK, { opacity: 0.6 })),
  grained(
    rect(280, 576, 130, 26, downward(shade(BENCH, -0.6), shade(BENCH, -0.3))),
    insetPanel(306, 582, 66, 16, shade(BENCH, -0.15)),
  ),
  knob(339, 590),
  post({ x: 276, y: 576, width: 22, height: 90, colour: shade(BENCH, -0.15) }),
  shadowed(
    { dx: -4, dy: 4, blur: 4, opacity: 0.7 },
    grained(
      rect(264, 564, 140, 14, downward(BENCH, shade(BENCH, -0.3))),
      path(
        BENCH_TOP,
        downward(shade(BENCH, -0.25), [0.4, shade(BENCH, 0.14)]),
        outline(shade(BENCH, 0.4), 1.5),
      ),
    ),
  ),
  stroke('M275 547H1024M398 564H1024M392 586H1024M386 610H1024', '#3a2414', 1.2, { opacity: 0.35 }),
  row(584, ['test-tube', 556, 36, { turn: 60 }], ['microscope', 660, 56], ['books', 776, 46]),
  stand('candle', 372, 554, 46),
  row(596, ['balance-scale', 850, 58], ['hot-beverage', 940, 34]),
  lay('scissors', 434, 612, 40, { turn: 60, squash: 0.8 }),
  lay('label', 654, 614, 34, { turn: 30, squash: 0.8 }),
  lay('world-map', 796, 612, 54, { turn: 10, squash: 0.55 }),
  lay('screwdriver', 900, 616, 46, { turn: -30, squash: 0.8 }),
];

export default crimeScene({
  number: 24,
  title: 'The Workshop',
  place: [
    loft,
    emptySarcophagus,
    easel,
    scaffold,
    mammoth,
    hangingLamp(268, 190),
    floorClutter,
    workbench,
  ],
  objects: [
    { prop: gluePot, size: 50, on: 590, dx: -6 },
    { prop: 'artist-palette', size: 54, dy: -22, dx: 4, squash: 0.75 },
    { prop: 'owl', size: 54, on: 277 },
    { prop: 'sailboat', size: 56, on: 210 },
    { prop: 'monarch-butterfly', size: 52, on: 212 },
    { prop: 'clamp', size: 48, on: 494 },
    { prop: 'stopwatch', size: 48, dx: -8, dy: -18, turn: -20, squash: 0.85 },
    { prop: mallet, size: 56, turn: 70, dy: -18, squash: 0.85 },
    { prop: 'paintbrush', size: 50, turn: 10, dx: 30, dy: -36 },
    { prop: 'skull', size: 48, on: 432 },
  ],
  front: [bellJar(41, 211, 78), lay('sponge', 738, 624, 32)],
  light: [
    glow(250, 300, 320, { strength: 0.2 }),
    glow(660, 590, 340, { strength: 0.2, squash: 0.4 }),
    beam('350,150 800,150 860,560 400,560', { colour: ICE, strength: 0.1 }),
  ],
});
