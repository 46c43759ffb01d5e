import { crimeScene } from '../../kit/crime_scene.js';
import { bunting } from '../../kit/drapery.js';
import { signboard } from '../../kit/fittings.js';
import { barrel, block, crate } from '../../kit/furniture.js';
import { peakedCap } from '../../kit/headwear.js';
import { hangingLantern } from '../../kit/lanterns.js';
import { glow } from '../../kit/light.js';
import { every, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { cottage, icicles, moon, mountains, nightSky, snowCap } from '../../kit/outdoors.js';
import { snowfall } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, INK, IRON, LAMPLIGHT, OAK, PAPER, shade } from '../../kit/palette.js';
import { SNOW, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints, policeTape } from '../../kit/police.js';
import { contactShadow, drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { rope, ropeCoil } from '../../kit/rope.js';
import { cobbledFloor, grained, masonryWall, mottled, moulding } from '../../kit/surfaces.js';
import { plankWall, post, shadowBelow } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, outline, path, rect, stroke, text } from '../../kit/svg.js';
import { buoy, fishingNet, lighthouse, lobsterPot, rumBottle, sea } from './waterfront.js';
import { starfish } from './waterfront.js';

const FLAG_COLOURS = ['#b8434a', '#d9b24a', '#d5dbe6', '#3f74ad'];
const HULL = 'M318 404Q470 452 900 426Q904 480 872 508H384Q334 470 318 404Z';

const gull = drawnProp(
  'gull',
  stroke('M56 92v24h-11M70 92v24H59', '#e59a3c', 4),
  path('M24 26Q28 8 44 12Q58 16 56 42L124 72Q90 100 56 96Q22 88 28 48Z', downward('#fff', '#ccd')),
  path('M48 54Q76 38 110 68L98 78Q56 90 48 54Z', '#8794a8'),
  path('M102 61L127 74 96 79Z', IRON),
  path('M26 24L4 31l3 5 20-3Z', '#f2b632'),
  circle(36, 24, 2.8, INK),
);

const bay = [
  nightSky({ height: 345 }),
  moon(922, 186, 22),
  mountains({ x: 240, y: 342, width: 560, height: 120 }),
  times(7, (i) => cottage(282 + i * 42, 344, 30 + (i % 3) * 5, '#34406c')),
  sea({ x: 0, y: 342, width: 1024, height: 190 }),
  lighthouse(968, 362, 132),
];

const rigging = [
  bunting([620, 160], [326, 392], { colours: FLAG_COLOURS }),
  bunting([626, 130], [822, 252], { colours: FLAG_COLOURS }),
  stroke('M620 212L586 436M626 212L650 436M620 340L476 300', '#141726', 2),
  grained(stroke('M620 388L474 300', OAK, 9)),
  post({ x: 614, y: 70, width: 15, height: 370, colour: OAK }),
  moulding({ x: 548, y: 208, width: 150, height: 8, colour: OAK }),
  snowCap(548, 208, 62, 5),
  hangingLantern(564, 254, 4),
  rope('M476 300v22', 2),
  [lay('fish', 468, 356, 40, { turn: -70 }), lay('fish', 488, 358, 40, { turn: 250 })],
  fishingNet('M476 320Q436 362 456 380Q478 392 502 378Q516 358 476 320Z'),
];

const wheelhouse = [
  path('M806 304L812 232H852L854 304Z', roundPaint('#c98a2e')),
  path('M810 252L812 228H852L853 252Z', roundPaint('#20242e')),
  plankWall({ x: 728, y: 306, width: 146, height: 134, colour: '#b9bcc0', board: 18 }),
  every(44, 740, 860, (x) =>
    rect(x, 324, 34, 38, downward('#fff0c0', '#e8a84e'), { rx: 6, ...outline(WALNUT, 4) }),
  ),
  moulding({ x: 716, y: 298, width: 170, colour: CRIMSON }),
  [snowCap(714, 298, 174, 10), icicles(720, 310, 164, 16)],
  hang('ring-buoy', 836, 370, 52),
  stand('megaphone', 756, 292, 42),
];

const trawler = [
  rigging,
  wheelhouse,
  crate({ x: 536, y: 422, width: 70, height: 40, depth: 0.03 }),
  crate({ x: 648, y: 420, width: 70, height: 40, depth: 0.03, colour: '#5f7f8a' }),
  row(442, [lobsterPot, 484, 62], ['bucket', 760, 46]),
  mottled(
    clipped(
      path(HULL),
      path(HULL, downward('#a5403a', '#5a222c')),
      stroke('M310 416Q470 464 910 438', PAPER, 6),
      stroke('M310 440Q470 484 910 462M310 464Q470 500 910 482', '#2a101888', 1.5),
      rect(300, 494, 620, 16, '#171c2c'),
    ),
  ),
  stroke('M316 402Q470 452 902 425', '#c9d6ea', 7),
  every(62, 590, 800, (x) => circle(x, 470, 9, LAMPLIGHT, outline(shade(BRASS, -0.3), 4))),
  at({ x: 470, y: 474, turn: 5 }, text('NORTH STAR', 0, 0, 19, PAPER)),
  hang('anchor', 372, 440, 46, { turn: -14 }),
  [rope('M850 430v24', 2), lay('wheel', 850, 474, 46)],
];

const bollard = (x, y) =>
  at(
    { x, y },
    contactShadow(0, 0, 70),
    path('M-21 0L-14-10V-36Q-26-40-22-50H22Q26-40 14-36V-10L21 0Z', roundPaint(IRON)),
    snowCap(-23, -50, 46, 8),
    rope('M-15-26q15 6 30 0M-15-19q15 6 30 0'),
  );

const quayside = [
  cobbledFloor({ top: 530, colour: '#6a7490' }),
  masonryWall({ y: 520, height: 18, unit: [86, 18], colour: '#7d869c' }),
  [snowCap(270, 522, 200, 7), snowCap(610, 522, 420, 7)],
  path('M0 590Q90 566 170 600T330 640V768H0Z', downward(SNOW, '#6f87b5'), { opacity: 0.85 }),
  path('M1024 570Q930 566 870 604T740 640V768h284Z', downward(SNOW, '#6f87b5'), { opacity: 0.85 }),
  footprints([400, 628], [540, 544], SNOW),
  rope('M338 416Q330 490 352 534M894 432Q900 500 930 532'),
  [bollard(356, 560), bollard(934, 558)],
];

const awningStripe = (x, i) =>
  path(`M${x} 262h27l10 44v10q-14 14-28 0v-10Z`, roundPaint(i % 2 ? PAPER : '#2f6f86'));

const fishmonger = [
  masonryWall({ width: 246, height: 540, unit: [40, 17], colour: '#74463e' }),
  moulding({ x: 240, y: 140, width: 154, height: 14 }),
  grained(stroke('M248 206L288 152', WALNUT, 9)),
  [snowCap(250, 141, 144, 6), hang('chains', 364, 152, 58), hang('bell', 276, 208, 40)],
  stroke('M250 206h30', IRON, 5),
  post({ x: 236, height: 540, width: 16 }),
  signboard('FRESH FISH', 118, 206, { size: 26, colour: '#1f3f55', ink: PAPER }),
  snowCap(22, 184, 192, 8),
  plankWall({ y: 300, width: 236, height: 150, colour: '#5e4028', board: 30 }),
  shadowBelow(0, 300, 236, 50),
  moulding({ y: 396, width: 104, height: 8, colour: OAK }),
  hang('squid', 124, 330, 54, { turn: -30 }),
  hang('blowfish', 194, 332, 44),
  [every(27, -22, 240, awningStripe), snowCap(-10, 264, 260, 10)],
  grained(block({ x: -10, y: 452, width: 268, height: 100, depth: 0.07, top: '#c5d8ea' })),
  plankWall({ y: 464, width: 254, height: 88, colour: '#3d6478', board: 28 }),
  row(450, ['oyster', 28, 38], ['tropical-fish', 86, 44], ['spiral-shell', 146, 40]),
  hang(starfish, 52, 478, 44),
  hang('net-with-handle', 122, 472, 60),
];

const cargo = [
  barrel({ x: 222, y: 522, width: 70, height: 76 }),
  stand('black-cat', 222, 524, 52),
  stand('basket', 140, 616, 56),
  stand('sled', 306, 620, 72),
  stand(ropeCoil, 430, 578, 68),
  lay('mans-shoe', 548, 566, 44, { turn: 20 }),
  lay('gloves', 520, 610, 44, { turn: 40, squash: 0.7 }),
  [evidenceMarker(1, 590, 572), evidenceMarker(2, 470, 624)],
  crate({ x: 712, y: 540, width: 100, height: 68, label: 'HERRING' }),
  row(534, ['canned-food', 730, 36], [buoy('#d8842c'), 782, 54, { turn: 78 }]),
  stand('oil-drum', 844, 610, 72),
  stand('shovel', 892, 622, 70, { turn: -50 }),
  stand('seal', 976, 470, 56),
];

const iceFloes = [
  [930, 474, 96],
  [262, 440, 52],
  [912, 404, 44],
].map(([x, y, width]) => snowCap(x, y, width, 7));

export default crimeScene({
  number: 8,
  title: 'The Quay',
  place: [bay, iceFloes, trawler, quayside, fishmonger, cargo],
  objects: [
    { prop: 'balance-scale', size: 56, on: 397 },
    { prop: 'accordion', size: 54, on: 419 },
    { prop: peakedCap('#fff', '#22366b'), size: 52, on: 208 },
    { prop: rumBottle, size: 52, on: 421 },
    { prop: 'scarf', size: 54, turn: 60, squash: 0.8, dy: -6 },
    { prop: 'lobster', size: 58, turn: 75, on: 446 },
    { prop: 'locked', size: 46, on: 630, turn: 14 },
    { prop: 'hook', size: 54, from: 160 },
    { prop: gull, size: 54, on: 422 },
    { prop: 'money-bag', size: 56, on: 610 },
  ],
  front: [
    stand('toolbox', 628, 630, 54),
    policeTape([920, 536], [1040, 548], { height: 16, words: 'POLICE' }),
    snowfall({ flakes: 130 }),
  ],
  light: [
    glow(130, 370, 230, { strength: 0.2 }),
    glow(790, 350, 170, { strength: 0.24 }),
    glow(520, 580, 300, { strength: 0.18, squash: 0.35 }),
  ],
});
