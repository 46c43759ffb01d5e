import { crimeScene } from '../../kit/crime_scene.js';
import { hangingLamp } from '../../kit/fittings.js';
import { sack, shelf, table } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { moon, mountains, nightSky, snowfall, snowGround, treeLine } from '../../kit/outdoors.js';
import { BRASS, ICE, INK, shade, SNOW, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { masonryWall, mottled, plankWall, post, tiledFloor } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke } from '../../kit/svg.js';
import { poisonBottle } from '../../kit/vessels.js';

const FRAME = '#a9c4bc';
const LEAF = '#3c7a48';
const STONE = '#8c958f';
const CLAY = '#c8683c';
const BENCH = '#7d6444';

const wateringCan = drawnProp(
  'watering-can',
  stroke('M52 50C50 14 96 14 96 50C128 46 128 96 98 98', '#2f7a78', 7),
  path('M48 104L12 52l8-6L50 82Z', '#3d9490'),
  ellipse(0, 0, 15, 6, BRASS, { transform: 'translate(15 46) rotate(-35)' }),
  path('M48 48H100L104 110Q74 118 44 110Z', roundPaint('#45a6a0')),
  stroke('M48 62Q74 68 100 62M46 98Q74 105 102 98', '#2a6866', 3),
);

const gardenGnome = drawnProp(
  'garden-gnome',
  [50, 78].map((x) => ellipse(x, 119, 15, 8, '#5a3a22')),
  path('M36 114Q30 66 64 62Q98 66 92 114Z', roundPaint('#3c6fc0')),
  rect(35, 98, 58, 7, INK),
  [33, 95].map((x) => circle(x, 92, 7, '#f2bf98')),
  path('M42 52Q38 84 64 102Q90 84 86 52Z', '#f8f4ea'),
  ellipse(64, 56, 18, 11, '#f2bf98'),
  [circle(56, 55, 2.4, INK), circle(72, 55, 2.4, INK), circle(64, 64, 6, '#e88c78')],
  path('M39 52Q50 14 74 2Q74 26 89 52Q64 44 39 52Z', roundPaint('#dc3a34')),
);

const flowerpot = drawnProp(
  'flowerpot',
  path('M24 44H104L90 116H38Z', roundPaint(CLAY)),
  rect(25, 44, 78, 6, '#0004'),
  rect(16, 22, 96, 24, roundPaint(shade(CLAY, 0.08)), { rx: 4 }),
);

/** A pointed leaf whose stalk is at (x, y). */
const leaf = (x, y, length, turn, colour) =>
  at(
    { x, y, turn, scale: length / 100 },
    path('M0 0C-34-24-26-70 0-100C26-70 34-24 0 0Z', colour),
    path('M0 0C34-24 26-70 0-100Z', shade(colour, -0.22)),
    stroke('M0 0V-88', shade(colour, 0.25), 2),
  );

/** A mass of leaves, darker at the back, that fills an ellipse. */
function foliage(x, y, reach, rise, count) {
  const random = seeded(x + y);
  return times(count, (i) => {
    const [angle, distance] = [random(0, 2 * Math.PI), Math.sqrt(random())];
    const [dx, dy] = [Math.sin(angle) * reach * distance, -Math.cos(angle) * rise * distance];
    const turn = (angle * 180) / Math.PI + random(-50, 50);
    return leaf(x + dx, y + dy, random(22, 32), turn, shade(LEAF, (0.6 * i) / count - 0.5));
  });
}

const frond = (length, colour) => [
  stroke(`M0 0V${-length}`, colour, 2.5),
  every(0.07, 0.25, 1, (share) =>
    [-1, 1].map((side) =>
      leaf(0, -length * share, length * 0.2 * (1.35 - share), side * (85 - share * 50), colour),
    ),
  ),
];

/** Fronds that fan out from (x, y). */
const fronds = (x, y, length) =>
  [-6, 14, -24, 32, -42, 52, -62, 4].map((turn, i) =>
    at({ x, y, turn }, frond(length * (1 - i * 0.055), shade(LEAF, i * 0.06 - 0.35))),
  );

const potted = (plant, x, y, size) => [
  stand(plant, x, y - size * 0.42, size),
  stand(flowerpot, x, y, size * 0.6),
];

const hangingBasket = (x, y) => [
  stroke(`M${x} 0V${y - 60}l-28 60m28-60l28 60`, INK, 1.5),
  foliage(x, y, 22, 8, 24),
  path(`M${x - 30} ${y}a30 26 0 0 0 60 0Z`, roundPaint(WALNUT)),
  [lay('hibiscus', x - 14, y - 8, 26), lay('blossom', x + 16, y - 10, 26)],
];

const garden = [
  nightSky({ height: 420 }),
  moon(420, 212, 22),
  mountains({ y: 390, height: 130 }),
  treeLine({ y: 394, height: 80 }),
  snowGround({ top: 392 }),
  snowfall({ height: 440 }),
  rect(0, 0, 1024, 480, '#2c8a80', { opacity: 0.24 }),
];

// The end wall is drawn around the middle of the view, and each nearer rib is a larger copy of it.
const RIB = 'M-190 130V-10C-190-110-70-130 0-172C70-130 190-110 190-10V130';
const PURLIN_ENDS = [
  [190, 50],
  [190, -10],
  [168, -72],
  [110, -117],
  [0, -172],
];
const purlins = PURLIN_ENDS.map(([x, y]) => `M${x} ${y}l${x * 2} ${y * 2}`).join('');

const glasshouse = at(
  { x: 512, y: 322 },
  clipped(
    path(RIB),
    every(54, -135, 190, (x) => stroke(`M${x} ${Math.abs(x) < 100 ? -10 : -170}V130`, FRAME, 2.5)),
    every(30, -60, 61, (turn) => at({ y: -10, turn }, stroke('M0-30V-170', FRAME, 2.5))),
    stroke('M-190-10H190M-190 50H190M-30-10a30 30 0 0 1 60 0M-81-10a81 81 0 0 1 162 0', FRAME, 4),
  ),
  [false, true].map((flip) => at({ flip }, stroke(purlins, shade(FRAME, -0.25), 3))),
  [1, 1.25, 1.6, 2.05, 2.6].map((scale) =>
    at({ scale }, stroke(RIB, shade(FRAME, -0.55), 8), stroke(RIB, FRAME, 4.5)),
  ),
);

const brokenPane = at(
  { x: 594, y: 314 },
  rect(0, 0, 52, 57, '#0b143099'),
  path(
    'M0 0H52L44 9 30 6 20 20 12 10 6 34 0 40ZM52 57H0L14 48 26 52 36 34 42 44 52 18Z',
    '#e4f4f8cc',
  ),
  stroke('M20 20L14 0M6 34L0 22M36 34l4 23M44 9l8 6', SNOW, 1),
);

const ground = [
  masonryWall({ y: 424, height: 50, colour: '#7c4636', unit: [40, 16] }),
  rect(0, 418, 1024, 8, downward(STONE, shade(STONE, -0.4))),
  tiledFloor({ top: 472, colours: ['#8a5640', '#86705a'], tile: 110 }),
  [fronds(330, 470, 190), fronds(410, 476, 96), fronds(660, 476, 100), fronds(900, 470, 230)],
  [potted('sunflower', 366, 496, 96), potted('tulip', 446, 484, 54)],
];

const vine = [
  stroke('M-10 170Q120 120 300 140M1034 180Q920 120 800 140', WALNUT, 6),
  [foliage(130, 128, 170, 24, 90), foliage(940, 140, 120, 28, 70)],
  [lay('grapes', 250, 178, 44, { turn: -30 }), lay('grapes', 986, 196, 44, { turn: -30 })],
  [hangingBasket(306, 258), hangingBasket(886, 226)],
];

const pottingBench = [
  plankWall({ x: 0, y: 206, width: 170, height: 230, colour: '#6a6048', board: 34 }),
  post({ x: 164, y: 200, width: 10, height: 236, colour: BENCH }),
  [268, 346].map((y) => shelf({ x: -6, y, width: 176, colour: BENCH })),
  row(266, ['jar', 92, 44], ['honey-pot', 138, 42]),
  [row(344, ['yarn', 30, 38], ['green-book', 82, 44]), potted('seedling', 136, 344, 38)],
  hang('gloves', 122, 366, 44),
  table({ x: -20, y: 456, width: 290, height: 104, depth: 0.1, colour: BENCH }),
  row(450, ['tomato', 108, 32], ['eggplant', 152, 42, { turn: -30 }], [flowerpot, 262, 32]),
  sack({ x: 62, y: 566, height: 84, label: 'PEAT' }),
  row(560, ['basket', 146, 56], ['hiking-boot', 212, 48]),
];

const lemonTree = [
  contactShadow(748, 506, 120),
  stroke('M748 450Q738 380 750 300M745 370L706 310M746 356L790 304', WALNUT, 9),
  foliage(748, 272, 66, 62, 210),
  [
    [694, 290],
    [786, 240],
    [752, 310],
    [802, 296],
  ].map(([x, y]) => lay('lemon', x, y, 26, { turn: 50 })),
  mottled(path('M704 446H792L782 506H714Z', roundPaint('#3a6484'))),
  rect(699, 440, 98, 11, roundPaint('#4a7898'), { rx: 4 }),
];

const staging = [
  [830, 906, 1000].map((x) => post({ x, y: 356, width: 10, height: 100, colour: BENCH })),
  shelf({ x: 822, y: 354, width: 94, colour: BENCH }),
  shelf({ x: 908, y: 378, width: 124, colour: BENCH }),
  potted('hyacinth', 1000, 376, 50),
  table({ x: 820, y: 470, width: 230, height: 84, depth: 0.07, colour: BENCH }),
  [potted('rose', 846, 464, 48), potted('herb', 946, 464, 46)],
  row(464, ['bell-pepper', 896, 36], ['onion', 994, 36]),
  row(556, ['bucket', 884, 50], ['potted-plant', 962, 70]),
];

const pond = at(
  { x: 545, y: 526 },
  contactShadow(0, 58, 340),
  mottled(
    path('M-146 0v28a146 42 0 0 0 292 0V0Z', roundPaint(shade(STONE, -0.25))),
    ellipse(0, 0, 146, 42, shade(STONE, 0.1)),
    stroke('M-116 27v26M-62 39v26M0 43v26M62 39v26M116 27v26', shade(STONE, -0.6), 1.5),
  ),
  ellipse(0, -3, 116, 28, downward('#12343f', '#3c8494'), outline(shade(STONE, -0.4), 3)),
  [40, 62].map((r) => ellipse(0, -2, r, r / 5, 'none', { ...outline(ICE, 1), opacity: 0.5 })),
  mottled(
    path('M-22 0q16-10 14-34q-8-12 0-24H8q8 12 0 24q-2 24 14 34q-22 8-44 0Z', roundPaint(STONE)),
    path('M-52-78Q-40-52 0-52T52-78Z', roundPaint(STONE)),
    ellipse(0, -78, 52, 8, '#4c94a4', outline(shade(STONE, 0.2), 4)),
    [path('M-9-78l5-26h8l5 26Z', roundPaint(STONE)), circle(0, -108, 8, roundPaint(STONE))],
  ),
  stroke('M0-116Q-26-156-38-80M0-116Q26-156 38-80M-52-76q-8 20-8 72M52-76q8 20 8 72', ICE, 2, {
    opacity: 0.65,
  }),
  [ellipse(-32, 15, 22, 6, LEAF), ellipse(82, -8, 17, 5, LEAF), lay('lotus', -32, 4, 34)],
  stand('duck', 36, 20, 38),
);

const spiltPot = [
  mottled(path('M236 606q10-22 52-20q36-6 52 12q-14 20-52 18q-36 6-52-10Z', '#2c1c14')),
  stand(flowerpot, 336, 612, 50, { turn: -100 }),
  lay('wilted-flower', 280, 594, 50, { turn: -70 }),
  footprints([380, 612], [690, 622]),
  evidenceMarker(1, 222, 622),
];

const clutter = [
  stand('shovel', 284, 556, 92, { turn: -55 }),
  [stand('hedgehog', 752, 580, 50), stand('mushroom', 40, 622, 36), evidenceMarker(2, 700, 612)],
  lay('net-with-handle', 836, 602, 72, { turn: -30, squash: 0.75 }),
];

export default crimeScene({
  number: 26,
  title: 'The Greenhouse',
  place: [
    [garden, glasshouse, brokenPane, ground, vine, pottingBench, lemonTree, staging],
    [pond, spiltPot, clutter, hangingLamp(222, 240), hangingLamp(634, 206)],
  ],
  objects: [
    { prop: wateringCan, size: 66, on: 452, flip: true },
    { prop: 'cactus', size: 56, on: 376 },
    { prop: 'monarch-butterfly', size: 50, turn: -20 },
    { prop: poisonBottle('#7a44a8'), size: 54, on: 266 },
    { prop: gardenGnome, size: 68, on: 444 },
    { prop: 'turtle', size: 56, on: 553 },
    { prop: 'pineapple', size: 60, on: 352 },
    { prop: 'snail', size: 46, on: 630 },
    { prop: 'scissors', size: 52, turn: 70, squash: 0.8, dy: -14 },
    { prop: 'womans-hat', size: 58, on: 560, turn: -12 },
  ],
  front: shadowed({}, fronds(1020, 660, 96), leaf(748, 276, 30, -20, LEAF)),
  light: [
    glow(222, 320, 280, { strength: 0.26 }),
    glow(920, 540, 200, { strength: 0.14 }),
    glow(660, 320, 340, { strength: 0.2 }),
    beam('600,330 640,330 720,600 560,600', { colour: ICE, strength: 0.16 }),
  ],
});
