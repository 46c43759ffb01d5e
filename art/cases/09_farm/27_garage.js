import { crimeScene } from '../../kit/crime_scene.js';
import { puddle } from '../../kit/debris.js';
import { hangingLamp, nightWindow, signboard } from '../../kit/fittings.js';
import { block, floorShadow, shelf, table } from '../../kit/furniture.js';
import { glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { BRASS, CRIMSON, GUNMETAL, ICE, INK, IRON, LAMPLIGHT, PAPER } from '../../kit/palette.js';
import { shade, STEEL } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker, policeTape } from '../../kit/police.js';
import { contactShadow, drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { around, dial } from '../../kit/spokes.js';
import { masonryWall, mottled, moulding, plankWall, tiledFloor } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, outline, path, rect, shadowed } from '../../kit/svg.js';
import { stroke, text, tiled } from '../../kit/svg.js';
import { oilCan } from '../../kit/vessels.js';

const RUBBER = '#24262c';
const PAINT = '#b03a2c';
const CREAM = '#dcc080';
const DOORS = '#35596a';

const jerrycan = drawnProp(
  'jerrycan',
  stroke('M56 30V12H98V34', '#4c6230', 8),
  stroke('M38 34L28 20', STEEL, 15, { strokeLinecap: 'butt' }),
  path('M22 46L46 26H96q10 0 10 10V116q0 8-8 8H30q-8 0-8-8Z', roundPaint('#718c44')),
  stroke('M38 54L54 68H74L90 54M38 108L54 92H74L90 108M54 68V92M74 68V92', '#3e5226', 5),
);

const funnel = drawnProp(
  'funnel',
  path('M12 28L55 80 59 122H69L73 80 116 28Z', roundPaint('#e07c30')),
  ellipse(64, 27, 52, 14, '#7c3a14', outline('#f2a45c', 4)),
);

const numberPlate = drawnProp(
  'number-plate',
  rect(3, 38, 122, 52, '#e8e2cc', { rx: 7 }),
  rect(8, 43, 112, 42, 'none', { rx: 4, ...outline('#27485c', 3) }),
  text('FM 27', 64, 75, 34, '#27485c'),
);

const enamel = downward(shade(PAINT, 0.25), PAINT, shade(PAINT, -0.4));

const tractorWheel = (x, y, radius) =>
  at(
    { x, y, scale: radius / 100 },
    around(24, rect(-8, -101, 16, 16, RUBBER, { rx: 3 })),
    circle(0, 0, 93, RUBBER),
    around(24, stroke('M0-96L9-76', '#3e424a', 7)),
    circle(0, 0, 58, downward(shade(CREAM, -0.45), CREAM), outline(shade(CREAM, -0.1), 8)),
    around(6, ellipse(0, -38, 10, 7, RUBBER)),
    circle(0, 0, 21, enamel),
    circle(0, 0, 8, GUNMETAL),
  );

/** A tyre lying flat, with the middle of its top at (x, y). */
const tyre = (x, y) =>
  at(
    { x, y },
    path('M-54 0q-6 12 0 22a54 13 0 0 0 108 0q6-10 0-22Z', roundPaint(RUBBER)),
    every(12, -48, 50, (left) => stroke(`M${left} ${15 - left ** 2 / 260}l4 8-4 8`, '#0d0e12', 2)),
    ellipse(0, 0, 54, 13, '#40444c'),
    ellipse(0, 0, 27, 6, '#0d0e12'),
  );

const workshop = [
  masonryWall({ height: 360, colour: '#8c8672', joint: '#5c584c', variety: 0.12 }),
  masonryWall({ y: 360, height: 116, colour: '#3c5648', variety: 0.14 }),
  tiledFloor({ top: 474, colours: ['#666a70'], tile: 330 }),
  puddle(506, 615, 92, '#1c1626'),
  chalkOutline(346, 594, { scale: 0.72 }),
];

const doors = [
  plankWall({ x: 272, y: 170, width: 480, height: 306, colour: DOORS, board: 24 }),
  [296, 540].map((x) =>
    nightWindow({ x, y: 200, width: 188, height: 84, panes: [4, 1], colour: shade(DOORS, 0.2) }),
  ),
  stroke('M268 474V168H756V474M512 170V474', shade(DOORS, -0.55), 9),
];

const hoist = [
  moulding({ y: 136, height: 22, colour: IRON }),
  every(40, 20, 1024, (x) => circle(x, 147, 2.5, GUNMETAL)),
  rect(703, 150, 28, 22, GUNMETAL),
  stroke('M710 170V300M724 170V250q-7 16-14 0', '#aab4bc', 4, { strokeDasharray: '5 6' }),
  circle(717, 172, 17, roundPaint(BRASS), outline(INK, 2)),
  lay('hook', 710, 320, 44),
];

const engine = [
  rect(330, 410, 190, 62, downward(shade(IRON, -0.5), IRON)),
  every(26, 372, 470, (x) => [
    rect(x, 420, 20, 36, roundPaint(GUNMETAL), { rx: 3 }),
    stroke(`M${x} 430h20m-20 7h20m-20 7h20`, RUBBER, 1.5),
  ]),
  rect(300, 460, 290, 22, downward(GUNMETAL, RUBBER), { rx: 5 }),
];

const bonnet = [
  stroke('M404 370V268q0-12 12-16', GUNMETAL, 9),
  rect(394, 296, 20, 54, roundPaint(GUNMETAL), { rx: 6 }),
  path('M298 460V386q0-18 20-18H510V460H478V418H346V460Z', enamel),
  every(9, 388, 456, (y) => stroke(`M300 ${y}h18`, shade(PAINT, -0.65), 3)),
  stroke('M328 380H506', CREAM, 2.5),
  text('PLOUGHMAN', 416, 406, 19, CREAM),
  path('M300 388a14 14 0 0 0-16-14v28a14 14 0 0 0 16-14Z', roundPaint(BRASS)),
  ellipse(284, 388, 4, 14, LAMPLIGHT),
];

const driversSeat = [
  stroke('M496 372L528 322', GUNMETAL, 6),
  at({ x: 530, y: 319, turn: 32 }, ellipse(0, 0, 30, 7, 'none', outline(CREAM, 5))),
  stroke('M606 360l-8-28', GUNMETAL, 8),
  path('M566 324q30 6 44-2l10-32q12-2 10 10l-6 32q-30 14-58 0Z', roundPaint('#8a5a32')),
];

const tractor = [
  floorShadow(300, 552, 430, 0.1),
  [tractorWheel(404, 496, 44), driversSeat, engine, shadowed({}, bonnet)],
  [276, 664].map((x) => block({ x, y: 494, width: 84, height: 11, depth: 0.04, colour: GUNMETAL })),
  stroke('M340 498l14-22M680 500l-40-10', IRON, 9),
  [contactShadow(394, 554, 100), contactShadow(576, 553, 170)],
  [tractorWheel(394, 508, 48), tractorWheel(576, 458, 98)],
  shadowed({}, path('M462 446A115 115 0 0 1 680 408l-14 6A100 100 0 0 0 477 448Z', enamel)),
];

const petrolPump = at(
  { x: 200, y: 514 },
  contactShadow(0, 0, 110),
  stroke('M32-160C74-150 30-40 58-44S64-100 40-112', RUBBER, 6),
  path('M-40 0v-14h6V-190q0-22 24-24h20q24 2 24 24V-14h6V0Z', roundPaint('#c89a30')),
  dial(0, -172, 25, { hands: [40] }),
  rect(-24, -130, 48, 100, shade('#c89a30', -0.2), { rx: 5, ...outline('#5c4414', 1.5) }),
  text('2/6', 0, -96, 20, INK),
  rect(-11, -222, 22, 10, IRON),
  glow(0, -248, 90, { strength: 0.55 }),
  circle(0, -248, 29, '#fff0c8', outline(CRIMSON, 3)),
  text('FUEL', 0, -242, 19, CRIMSON),
);

const stores = [
  [250, 340].map((y) => shelf({ x: 6, y, width: 140 })),
  row(248, ['canned-food', 32, 40], ['trophy', 80, 48], ['light-bulb', 124, 34]),
  row(338, ['radio', 42, 54], ['rescue-workers-helmet', 112, 48]),
  [hang('chains', 34, 378, 56), hang('spiral-calendar', 104, 380, 48)],
  [contactShadow(91, 566, 140), tyre(88, 536), tyre(92, 512)],
];

const workbench = [
  shadowed({}, rect(786, 226, 240, 180, '#8a6840')),
  rect(786, 226, 240, 180, tiled(14, 14, circle(7, 7, 1.5, '#3a2814'))),
  signboard('NO SMOKING', 900, 194, { size: 17, colour: CRIMSON, ink: PAPER, turn: 2 }),
  [hang('carpentry-saw', 818, 240, 66, { turn: -45 }), hang('hammer', 872, 242, 52, { turn: 40 })],
  [hang('screwdriver', 918, 242, 46, { turn: 45 }), hang('goggles', 976, 250, 50)],
  [hang('magnet', 826, 344, 38, { turn: 90 }), hang('paintbrush', 884, 330, 44, { turn: -45 })],
  [hang('gear', 934, 334, 42), hang('key', 990, 326, 38)],
  mottled(block({ x: 794, y: 540, width: 240, height: 8, depth: 0.08, colour: '#5c4228' })),
  table({ x: 780, y: 472, width: 270, height: 92, depth: 0.09 }),
  row(466, ['hot-beverage', 812, 36], ['nut-and-bolt', 930, 32], ['alarm-clock', 984, 44]),
  row(537, ['hiking-boot', 894, 42], ['sponge', 946, 36], ['battery', 990, 36]),
];

const clutter = [
  [stand('cat', 462, 369, 54), stand('bucket', 240, 548, 44)],
  [stand('wheel', 166, 582, 66), stand('plunger', 22, 606, 52, { turn: -45 })],
  lay('gloves', 822, 604, 48, { turn: 20, squash: 0.75 }),
  lay('cigarette', 668, 616, 36, { squash: 0.8 }),
  [stand('rat', 888, 622, 44), evidenceMarker(1, 520, 622), evidenceMarker(2, 676, 580)],
];

export default crimeScene({
  number: 27,
  title: 'The Garage',
  place: [
    [workshop, doors, hoist, stores, petrolPump, workbench, tractor, clutter],
    hangingLamp(400, 196, CRIMSON),
  ],
  objects: [
    { prop: oilCan('#e0aa3c'), size: 58, on: 369, dx: 4 },
    { prop: 'toolbox', size: 54, on: 492 },
    { prop: 'wrench', size: 54, turn: -25, squash: 0.85, dy: -8 },
    { prop: 'fire-extinguisher', size: 66, on: 628 },
    { prop: 'clamp', size: 52, on: 466 },
    { prop: funnel, size: 46, on: 537, turn: 180 },
    { prop: jerrycan, size: 56, on: 492 },
    { prop: 'billed-cap', size: 52, on: 514 },
    { prop: 'flashlight', size: 52, turn: -35, squash: 0.9 },
    { prop: numberPlate, size: 66, turn: -12, squash: 0.85 },
  ],
  front: [policeTape([890, 668], [1040, 574])],
  light: [
    glow(400, 300, 320, { strength: 0.24 }),
    glow(900, 400, 220, { strength: 0.2 }),
    glow(630, 260, 170, { colour: ICE, strength: 0.14 }),
  ],
});
