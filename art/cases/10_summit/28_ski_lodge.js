import { crimeScene } from '../../kit/crime_scene.js';
import { plaid } from '../../kit/drapery.js';
import { snowshoe } from '../../kit/equipment.js';
import { mountedHead, signboard, wallLamp } from '../../kit/fittings.js';
import { floorShadow, shelf, table } from '../../kit/furniture.js';
import { glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { archway, roundPaint, solid } from '../../kit/modelling.js';
import { moon, mountains, nightSky, snowCap, snowfall, treeLine } from '../../kit/outdoors.js';
import { CRIMSON, ICE, INK, IRON, LAMPLIGHT, OAK, PAPER, shade, SNOW } from '../../kit/palette.js';
import { STEEL, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { hearth } from '../../kit/stonework.js';
import { boardFloor, grained, logWall, masonryWall, moulding, rug } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke } from '../../kit/svg.js';
import { vacuumFlask } from '../../kit/vessels.js';

const STONE = '#7c7a7c';

const cuckooClock = drawnProp(
  'cuckoo-clock',
  solid('M26 124V48L64 16l38 32v76Z', '#b07840'),
  stroke('M14 56L64 10l50 46M22 122h84', WALNUT, 10),
  path(archway(53, 34, 22, 24), INK),
  [circle(64, 49, 7, '#f2c230'), path('M69 46l10 3-10 3Z', '#e8602a')],
  circle(64, 88, 25, PAPER, outline(WALNUT, 3)),
  stroke('M64 70V88l12 7', INK, 4),
);

const iceAxe = drawnProp(
  'ice-axe',
  at(
    { x: 64, y: 64, turn: 38 },
    solid('M-5-48H5V58L0 74-5 58Z', '#d09850'),
    rect(-6, 26, 12, 28, '#2c62a8', { rx: 3 }),
    solid('M-50-32Q-28-60 6-56L32-58V-38L6-44Q-22-46-50-32Z', STEEL),
  ),
);

/** A ski with its tail at (x, y). */
const ski = (x, y, turn, colour) =>
  at(
    { x, y, turn },
    solid('M-7 0V-205Q-8-226 0-240Q8-226 7-205V0Z', colour),
    stroke('M0-8V-70M0-140V-208', PAPER, 2),
    [-122, -88].map((top) => rect(-8, top, 16, 11, IRON, { rx: 3 })),
  );

const skiPole = (x, y, turn) =>
  at(
    { x, y, turn },
    stroke('M0 0V-170', STEEL, 3),
    stroke('M0-148V-172', INK, 7),
    ellipse(0, -16, 10, 3.5, 'none', outline(INK, 2.5)),
  );

const cableCar = (x, y, scale) =>
  at(
    { x, y, scale },
    glow(0, 40, 60, { strength: 0.4 }),
    stroke('M-9 3L9-3M0 0V22', INK, 3),
    rect(-24, 22, 48, 38, CRIMSON, { rx: 8 }),
    [-19, -5.5, 8].map((left) => rect(left, 28, 11, 14, LAMPLIGHT, { rx: 2 })),
    snowCap(-22, 22, 44, 5),
  );

const lodge = [
  logWall({ height: 480, colour: '#8a5a30', log: 34 }),
  boardFloor({ top: 478, colour: '#7a5432' }),
  rug({ x: 250, y: 690, width: 620, depth: 0.28, colour: '#27485c', border: CRIMSON, trim: PAPER }),
  footprints([20, 575], [330, 612], SNOW),
];

const GABLE = 'M280 430V290L470 70 660 290V430Z';

const gableWindow = [
  clipped(
    path(GABLE),
    nightSky({ x: 280, y: 70, width: 380, height: 340 }),
    moon(436, 204, 16),
    mountains({ x: 300, y: 410, width: 380, height: 200, haze: 0.1 }),
    treeLine({ x: 280, y: 426, width: 380, height: 62, haze: 0.35 }),
    stroke('M280 320L660 200', INK, 1.5),
    [cableCar(470, 260, 0.9), cableCar(346, 299, 0.5)],
    snowfall({ x: 280, y: 70, width: 380, height: 360, flakes: 90 }),
    stroke('M398 70V430M542 70V430M280 350H660', WALNUT, 7),
  ),
  shadowed({ blur: 5 }, grained(stroke(GABLE, WALNUT, 18))),
];

const fireplace = [
  shadowed({ dx: -6, blur: 6 }, rect(706, 0, 216, 490, INK)),
  masonryWall({ x: 706, width: 216, height: 280, colour: STONE, unit: [54, 31], variety: 0.3 }),
  masonryWall({ x: 690, y: 280, width: 248, height: 210, colour: STONE, unit: [62, 35] }),
  hearth({ x: 750, y: 354, width: 128, height: 134, stone: STONE }),
  floorShadow(678, 516, 280, 0.04),
  masonryWall({ x: 676, y: 488, width: 280, height: 28, colour: '#96928c', unit: [70, 28] }),
  moulding({ x: 676, y: 278, width: 276, height: 20 }),
  mountedHead('moose', 818, 182, 92),
  row(279, ['candle', 698, 40], ['trophy', 884, 50], ['beer-mug', 928, 36]),
  [hang('socks', 716, 294, 48), hang('gloves', 914, 294, 44)],
  row(490, ['teapot', 712, 44], ['wood', 918, 44]),
];

const skiRack = [
  [300, 440].map((y) => moulding({ y, width: 164, height: 10 })),
  floorShadow(10, 506, 140, 0.03),
  shadowed(
    { dx: 4 },
    [
      [22, '#c23c34'],
      [70, '#2c72b0'],
      [118, '#d8a030'],
    ].map(([x, colour]) => [ski(x, 506, 1, colour), ski(x + 17, 507, -1, colour)]),
    [skiPole(56, 514, -3), skiPole(106, 514, 3)],
  ),
  signboard('SUMMIT LODGE', 150, 190, { size: 22, colour: WALNUT, ink: PAPER, turn: -2 }),
  wallLamp(322, 172),
];

const bootCorner = [
  shelf({ x: 166, y: 306, width: 100, colour: '#c09058' }),
  row(304, ['camera', 194, 42], ['bell', 240, 34]),
  [hang('scarf', 190, 412, 54), hang('sports-medal', 246, 416, 40)],
  table({ x: 150, y: 508, width: 170, height: 36, depth: 0.07 }),
  stand('backpack', 290, 504, 58),
];

const cushion = (x, y, width, height) =>
  [plaid('#b8382f'), downward([0, LAMPLIGHT, 0.14], [0.4, INK, 0], [1, INK, 0.65])].map((paint) =>
    rect(x, y, width, height, paint, { rx: 13, ...outline('#3c1418', 1.5) }),
  );

const sofa = [
  floorShadow(350, 518, 300),
  rect(356, 492, 288, 22, WALNUT),
  every(88, 368, 630, (x) => [cushion(x, 396, 88, 74), cushion(x, 460, 88, 36)]),
  [344, 626].map((x) => [cushion(x, 434, 32, 70), rect(x + 6, 504, 20, 16, roundPaint(WALNUT))]),
  row(468, ['teddy-bear', 402, 48], ['open-book', 500, 44], ['yarn', 592, 32]),
];

const coffeeTable = [
  table({ x: 384, y: 560, width: 264, height: 36, depth: 0.09, colour: shade(OAK, 0.1) }),
  row(554, ['cheese-wedge', 488, 32], ['cookie', 628, 24]),
];

const brokenSki = shadowed(
  {},
  at(
    { x: 760, y: 590, squash: 0.75 },
    clipped(path('M-130-60H-4l8 50-10 6 8 6-6 40H-130Z'), ski(-108, 12, 82, '#4c9a58')),
    clipped(path('M170-60H22l-6 66 10 4-8 6 4 44H170Z'), ski(-100, -10, 100, '#4c9a58')),
  ),
);

const clutter = [
  [stand('broom', 982, 506, 100, { turn: -38 }), hang('old-key', 986, 312, 44)],
  [hang('framed-picture', 984, 204, 62), stand('sled', 74, 570, 82, { turn: 20 })],
  [stand('hiking-boot', 276, 606, 48), lay('world-map', 590, 616, 44, { squash: 0.6, turn: 14 })],
  [stand('dog', 880, 580, 72), lay('admission-tickets', 190, 612, 40, { squash: 0.7 })],
  [evidenceMarker(1, 762, 568), evidenceMarker(2, 394, 624)],
];

export default crimeScene({
  number: 28,
  title: 'The Ski Lodge',
  place: [
    lodge,
    gableWindow,
    fireplace,
    skiRack,
    bootCorner,
    sofa,
    coffeeTable,
    brokenSki,
    clutter,
  ],
  objects: [
    { prop: 'postal-horn', size: 58, from: 348 },
    { prop: 'fondue', size: 58, on: 554 },
    { prop: 'ice-skate', size: 52, on: 630 },
    { prop: 'hot-beverage', size: 45, on: 548 },
    { prop: 'curling-stone', size: 46, on: 553, dx: -38 },
    { prop: cuckooClock, size: 58, on: 279 },
    { prop: iceAxe, size: 66, turn: 35, squash: 0.8 },
    { prop: 'goggles', size: 46, on: 556 },
    { prop: snowshoe, size: 74, turn: -55, squash: 0.85, dx: -8 },
    { prop: vacuumFlask('#3c9468'), size: 50, on: 503 },
  ],
  front: stand('wrapped-gift', 1004, 632, 38),
  light: [
    glow(814, 450, 340, { colour: '#ff9a48', strength: 0.28 }),
    glow(230, 380, 260, { strength: 0.16 }),
    glow(470, 290, 220, { colour: ICE, strength: 0.1 }),
  ],
});
