import { crimeScene } from '../../kit/crime_scene.js';
import { snowshoe } from '../../kit/equipment.js';
import { logFire } from '../../kit/firelight.js';
import { block, crate, sack, table } from '../../kit/furniture.js';
import { hangingLantern } from '../../kit/lanterns.js';
import { glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { binoculars } from '../../kit/optics.js';
import { aurora, moon, mountains, nightSky, pineTree, snowDrift } from '../../kit/outdoors.js';
import { snowfall, snowGround, treeLine } from '../../kit/outdoors.js';
import { CRIMSON, DUSK, ICE, IRON, LAMPLIGHT, OAK, PAPER, PINE, shade } from '../../kit/palette.js';
import { SNOW } from '../../kit/palette.js';
import { evidenceMarker, footprints, policeTape } from '../../kit/police.js';
import { contactShadow, hang, lay, row, stand } from '../../kit/props.js';
import { ropeHank } from '../../kit/rope.js';
import { WIDTH } from '../../kit/stage.js';
import { grained, mottled } from '../../kit/surfaces.js';
import { across, at, downward, ellipse, faded, path, radial, rect, stroke } from '../../kit/svg.js';
import { BARK, logPile, lyingLog, stump, treeTrunk } from '../../kit/timber.js';
import { canteen, coffeePot } from './woodsman.js';

const CANVAS = '#c4873f';

const lakeside = [
  nightSky({ height: 350 }),
  aurora({ x: 200, y: 205, width: 680 }),
  moon(742, 186, 21),
  mountains({ y: 345, height: 135 }),
  treeLine({ y: 346, height: 46, haze: 0.6 }),
  rect(0, 348, WIDTH, 90, downward('#35598f', '#7fa9cf')),
  glow(742, 376, 90, { colour: SNOW, strength: 0.6, squash: 0.25 }),
  stroke('M520 366h90M640 384h70M730 362h50M700 398h110M470 390h60', ICE, 1.5, { opacity: 0.6 }),
  snowGround({ top: 418, colour: '#8fa8d2' }),
  [pineTree(190, 425, 270, 0.35), pineTree(420, 420, 170, 0.4), pineTree(845, 430, 210, 0.35)],
  [pineTree(95, 455, 380, 0.15), pineTree(930, 450, 350, 0.15)],
];

/** A level branch that reaches `length` to the right of its root, with needles at its tip. */
function bough(pose, length) {
  const random = seeded(length);
  const spray = (x, i) => {
    const needles = times(9, (n) => `M0 ${n * 4}l-10 12M0 ${n * 4}l10 12`).join('');
    const green = shade(PINE, random(-0.25, 0.2));
    return at({ x, y: 4, turn: random(-25, 0) - i * 11 }, stroke(needles, green, 3));
  };
  return at(
    pose,
    every(13, length - 64, length + 4, spray),
    path(
      `M0-2Q${length / 2} 2 ${length} 0v5Q${length / 2} 12 0 22Z`,
      downward(shade(BARK, 0.25), shade(BARK, -0.3)),
    ),
    path(`M${length - 74} 1q14-12 34-7q24-7 44 6q10 6 14 16q-18-12-34-10q-30-6-58-5Z`, '#cfdff2'),
  );
}

const trees = [
  policeTape([794, 366], [1030, 332], { height: 18 }),
  stroke('M794 352V448', BARK, 6),
  [bough({ x: 10, y: 222 }, 215), bough({ x: 1020, y: 160, flip: true }, 200)],
  [bough({ x: 1020, y: 278, flip: true }, 170), treeTrunk(-6, 520, 64), treeTrunk(1038, 500, 60)],
  row(226, ['owl', 122, 58]),
  row(281, ['chipmunk', 952, 46]),
  stand('black-bird', 912, 161, 28),
  hang(ropeHank, 934, 168, 54),
];

const washingLine = [
  stroke('M20 282Q110 312 198 300', PAPER, 1.8),
  [hang('socks', 50, 291, 44), hang('t-shirt', 100, 300, 50), hang('scarf', 150, 303, 50)],
];

// The side and the front both end on this seam, from the ridge down to the near corner.
const TENT_SEAM = 'M310 268Q262 400 178 494';

const tent = [
  contactShadow(290, 492, 400),
  mottled(
    path(`${TENT_SEAM}L112 474Q170 394 196 300Z`, across('#5c452f', shade(CANVAS, -0.2))),
    path(`${TENT_SEAM}H446Q360 400 310 268Z`, across(CANVAS, shade(CANVAS, 0.22))),
    path('M310 296Q292 420 236 494H388Q330 420 310 296Z', radial(LAMPLIGHT, '#b8642a', '#5a2c16')),
  ),
  path('M252 470H372L388 494H236Z', '#4a2a1c'),
  rect(258, 462, 78, 24, downward('#4f7a5c', '#22402f'), { rx: 12 }),
  stroke('M276 463v22M318 463v22', OAK, 3),
  hangingLantern(310, 402, 66, { colour: CRIMSON }),
  path('M310 290Q298 410 246 446L230 494 228 440Q282 380 310 290Z', shade(CANVAS, 0.42)),
  path('M310 290Q324 410 378 446L394 494 396 440Q338 380 310 290Z', shade(CANVAS, 0.42)),
  stroke(`${TENT_SEAM}M272 280Q232 398 156 487M234 290Q202 396 134 480`, shade(CANVAS, -0.55), 1.4),
  path('M312 262L192 295 184 324q14 8 24-6q14 14 30-6q16 8 28-10q22 4 34-12Z', '#dbe7f7'),
  stroke('M310 274V248M470 520l5-18M96 492l-4-16', BARK, 5),
  stroke('M310 262Q400 420 473 508M194 302Q150 410 94 482', PAPER, 1.3, { opacity: 0.8 }),
  path('M214 350l-4 24-9 4-2 22-9 6-4 26 16-22-1-10 11-10-1-12 7-8Z', LAMPLIGHT),
  [snowDrift(120, 480, 44), snowDrift(200, 498, 90), snowDrift(420, 498, 80)],
  row(492, ['radio', 358, 42]),
];

const fieldKitchen = [
  table({ x: 526, y: 456, width: 160, height: 58, depth: 0.07 }),
  row(451, ['canned-food', 606, 34], ['bread', 646, 40]),
  stump({ x: 483, y: 484, width: 58, height: 40 }),
  sack({ x: 716, y: 492, height: 66, label: 'OATS' }),
  row(500, ['basket', 776, 50]),
  stand('canoe', 668, 406, 90, { squash: 0.8 }),
  stand('deer', 500, 424, 60),
];

const hearthStone = (i) => {
  const [x, y] = [Math.cos(i * 0.52) * 66, Math.sin(i * 0.52) * 17];
  return ellipse(x, y, 15 + (i % 3) * 2, 10, downward('#b08a72', '#3c3f52'));
};

const campfire = at(
  { x: 636, y: 602 },
  ellipse(0, 4, 118, 34, radial([0.6, '#3a2c2c'], [1, '#3a2c2c', 0])),
  times(6, (i) => hearthStone(i + 6)),
  logFire(0, 8, 88),
  times(7, hearthStone),
  stroke('M-88 12V-68l-9-14m9 14l8-14M88 12V-68l-9-14m9 14l8-14M-102-72H104', BARK, 5),
  stroke('M-25-48Q0-98 25-48', IRON, 2.5),
  stand('pot-of-food', 0, -28, 58),
);

const woodpile = [
  contactShadow(960, 530, 220),
  logPile({ x: 900, y: 503, radius: 17, courses: [5, 4, 3] }),
  grained(block({ x: 928, y: 404, width: 110, height: 9, depth: 0.05, colour: OAK })),
  crate({ x: 872, y: 488, width: 110, height: 56, depth: 0.05, label: 'TINS' }),
  row(484, ['jar', 880, 34], ['honey-pot', 964, 36]),
  contactShadow(830, 594, 220),
  lyingLog({ x: 756, y: 554, length: 150, girth: 40 }),
  row(558, ['hot-beverage', 868, 36], ['sandwich', 768, 32]),
  stand('raccoon', 976, 590, 74),
];

const scatteredGear = [
  footprints([440, 620], [800, 440], DUSK),
  faded(0.3, stroke('M250 560Q330 580 420 548T520 536M256 574Q336 594 426 560', DUSK, 7)),
  stump({ x: 62, y: 484, width: 64, height: 42 }),
  lay('axe', 70, 456, 62, { turn: -105 }),
  row(540, ['backpack', 208, 62, { turn: -14 }]),
  stand('sled', 296, 622, 88, { turn: 12 }),
  lay('world-map', 404, 586, 54, { turn: -18, squash: 0.6 }),
  lay('gloves', 486, 608, 46, { turn: 40, squash: 0.75 }),
  lay('fish', 790, 614, 44, { squash: 0.8 }),
  lay('shovel', 892, 614, 76, { turn: 36, squash: 0.8 }),
  lay('red-apple', 232, 570, 24),
  row(626, ['rabbit', 190, 50]),
  row(524, ['bucket', 412, 42]),
  lay('bow-and-arrow', 492, 562, 62, { squash: 0.6 }),
  [evidenceMarker(1, 356, 552), evidenceMarker(2, 130, 580)],
];

export default crimeScene({
  number: 13,
  title: 'The Camp',
  place: [lakeside, trees, washingLine, tent, fieldKitchen, woodpile, scatteredGear, campfire],
  objects: [
    { prop: 'nest-with-eggs', size: 52, on: 226, dx: 6 },
    { prop: coffeePot, size: 50, on: 452 },
    { prop: 'compass', size: 45, on: 486 },
    { prop: snowshoe, size: 80, on: 538, turn: 16 },
    { prop: binoculars('#56705a', { strap: true }), size: 56, from: 166, dx: -4 },
    { prop: 'hiking-boot', size: 52, on: 594 },
    { prop: 'flashlight', size: 48, dx: 14, dy: -32, turn: -30 },
    { prop: canteen, size: 52, on: 485 },
    { prop: 'hedgehog', size: 50, on: 403 },
    { prop: 'banjo', size: 76, on: 566, turn: -14 },
  ],
  front: [snowDrift(50, 598, 76), snowDrift(146, 542, 60), snowfall({ flakes: 110 })],
  light: [
    glow(636, 550, 300, { colour: '#ffa850', strength: 0.36, squash: 0.7 }),
    glow(310, 500, 170, { strength: 0.3, squash: 0.5 }),
  ],
});
