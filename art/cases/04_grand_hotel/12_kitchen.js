import { crimeScene } from '../../kit/crime_scene.js';
import { puddle } from '../../kit/debris.js';
import { hangingLamp, nightWindow } from '../../kit/fittings.js';
import { block, cabinet, floorShadow, knob, sack, shelving, table } from '../../kit/furniture.js';
import { chefsHat } from '../../kit/headwear.js';
import { plate, saucepan, whisk } from '../../kit/kitchenware.js';
import { glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { archway, beaded, roundPaint, solid } from '../../kit/modelling.js';
import { BRASS, COPPER, INK, IRON, OAK, shade, SNOW, STEEL } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { hearth } from '../../kit/stonework.js';
import { grained, masonryWall, mottled, shadowBelow, tiledFloor } from '../../kit/surfaces.js';
import { blurred, circle, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';
import { poisonBottle } from '../../kit/vessels.js';
import { champagne, cloche } from './finery.js';

const HOOD = 'M510 0V160Q500 226 424 250H764Q688 226 678 160V0Z';

const stockpot = drawnProp(
  'stockpot',
  stroke('M20 48H6V62H20M108 48h14V62H108', BRASS, 5),
  solid('M18 30V108Q64 122 110 108V30Z', COPPER),
  ellipse(64, 30, 46, 10, '#7a3a1c', outline(shade(COPPER, 0.35), 4)),
);

const ladle = drawnProp(
  'ladle',
  stroke('M62 10q14-10 14 8V100', STEEL, 7),
  solid('M32 96H80q0 28-24 28T32 96Z', STEEL),
);

const cleaver = drawnProp(
  'cleaver',
  stroke('M84 46H118', '#8a4426', 15),
  path('M4 38H84V92Q40 98 4 88Z', downward('#8f9ba8', '#eef2f6'), outline(IRON, 1.5)),
  circle(16, 50, 4.5, INK),
  stroke('M96 46h20', '#f0c050', 4, beaded(14)),
);

const room = [
  masonryWall({ height: 350, colour: '#9fb2a8', unit: [44, 22], variety: 0.1, joint: '#5d706c' }),
  masonryWall({ y: 350, height: 132, colour: '#2f6a5c', unit: [22, 22], stagger: 0 }),
  tiledFloor({ top: 482, colours: ['#93503a', '#7c4030'], tile: 96 }),
  footprints([560, 612], [1000, 590], SNOW),
];

const steam = (x, y) =>
  blurred(5, stroke(`M${x} ${y}q-16-22 0-44t0-46`, SNOW, 16, { opacity: 0.4 }));

const ovenDoor = (x) => [
  rect(x, 478, 92, 62, downward('#454d5a', '#232832'), { rx: 7, ...outline(BRASS, 2.5) }),
  circle(x + 46, 514, 12, 'none', outline('#11141a', 3)),
  stroke(`M${x + 24} 491h44`, BRASS, 5),
];

const FIREBOX = archway(562, 478, 64, 62);

const range = [
  masonryWall({ x: 436, y: 250, width: 316, height: 200, colour: '#6a3a2e', unit: [40, 17] }),
  shadowBelow(436, 266, 316, 90, 0.7),
  shadowed({ blur: 6 }, mottled(path(HOOD, roundPaint(COPPER)))),
  stroke('M552 0V160Q548 220 516 250M636 0V160Q640 220 672 250', '#5e2c14', 3.5, beaded(10)),
  rect(418, 246, 352, 22, roundPaint(BRASS), { rx: 4 }),
  text('GRAND HOTEL', 594, 263, 17, shade(BRASS, -0.65), { letterSpacing: 5 }),
  [hang(ladle, 470, 276, 62), hang(saucepan, 526, 276, 66)],
  [hang('spoon', 660, 276, 50, { turn: 225 }), hang('scissors', 718, 276, 44)],
  floorShadow(430, 556, 330),
  mottled(block({ x: 430, y: 454, width: 330, height: 102, depth: 0.11, colour: '#323844' })),
  [ovenDoor(446), ovenDoor(652), every(46, 456, 750, (x) => knob(x, 465))],
  hearth({ x: 562, y: 478, width: 64, height: 62 }),
  [stroke('M578 484v56M594 478v62M610 484v56', INK, 3), stroke(FIREBOX, BRASS, 3)],
  row(446, [stockpot, 570, 80], ['pot-of-food', 642, 56]),
  steam(570, 376),
];

const sink = [
  nightWindow({ x: 250, y: 156, width: 132, height: 150, arched: true }),
  row(304, ['potted-plant', 274, 46], ['glass-of-milk', 322, 34], ['soap', 362, 32]),
  stroke('M316 400V356q0-18 16-18t16 20M304 376h24', BRASS, 6),
  cabinet({ x: 226, y: 430, width: 186, height: 66, depth: 0.04, colour: '#3d5f7a' }),
  block({ x: 232, y: 402, width: 174, height: 34, depth: 0.06, colour: '#dfe2dc' }),
  path('M246 399L256 390H402L398 399Z', '#6f8fa4'),
  stand('sake', 264, 401, 42),
];

const larder = [
  shadowed({}, stroke('M-4 222H216M30 222V0M196 222V0', '#23272f', 6)),
  [hang(saucepan, 26, 222, 74), hang('meat-on-bone', 134, 222, 54, { turn: 45 })],
  hang(saucepan, 192, 222, 88),
  cabinet({ x: -10, y: 398, width: 216, height: 98, depth: 0.06, colour: '#3d5f7a', top: OAK }),
  row(394, ['balance-scale', 38, 60], ['bread', 104, 46], ['bowl-with-spoon', 166, 48]),
];

const choppingTable = [
  table({ x: 84, y: 508, width: 320, height: 104, depth: 0.13, colour: '#b98a50' }),
  grained(block({ x: 104, y: 580, width: 282, height: 8, depth: 0.07, colour: OAK })),
  row(498, ['leafy-green', 156, 48], ['cut-of-meat', 216, 46, { squash: 0.7 }]),
  row(500, ['onion', 272, 34], ['tomato', 386, 30]),
  row(576, ['basket', 198, 44], ['watermelon', 336, 46]),
  sack({ x: 40, y: 604, height: 92, colour: '#cdbf9f', label: 'FLOUR' }),
];

const dresser = [
  shelving({
    x: 778,
    y: 140,
    width: 256,
    height: 400,
    shelves: [212, 292, 358, 426, 520],
    colour: '#77563a',
  }),
  every(46, 816, 1020, (x) => plate(x, 188, 21)),
  row(292, ['jar', 872, 42], ['canned-food', 922, 40]),
  row(358, ['garlic', 812, 36], ['lemon', 852, 32], ['grapes', 910, 44], ['teapot', 976, 50]),
  row(426, [cloche, 832, 58], ['birthday-cake', 984, 50]),
  row(520, [champagne, 914, 66], ['amphora', 982, 62]),
];

const spill = [
  puddle(636, 600, 160, '#d0983a'),
  contactShadow(530, 618, 90),
  lay(stockpot, 532, 590, 70, { turn: 96 }),
  lay('carrot', 640, 598, 40, { turn: 30, squash: 0.8 }),
  lay('brown-mushroom', 688, 598, 26),
  stand('rat', 800, 616, 46),
  stand('bucket', 962, 616, 56),
  stand('fire-extinguisher', 774, 562, 62),
  [stand('potato', 128, 626, 30), stand('red-apple', 226, 624, 30), stand('egg', 300, 626, 26)],
  [evidenceMarker(1, 456, 618), evidenceMarker(2, 866, 596)],
];

export default crimeScene({
  number: 12,
  title: 'The Kitchen',
  place: [room, sink, larder, range, dresser, choppingTable, spill],
  objects: [
    { prop: poisonBottle('#7a44a8'), size: 52, on: 291 },
    { prop: 'pancakes', size: 48, on: 447 },
    { prop: 'cheese-wedge', size: 48, on: 575 },
    { prop: whisk('#c0392b'), size: 68, from: 222 },
    { prop: 'pineapple', size: 62, on: 520 },
    { prop: 'honey-pot', size: 48, on: 425 },
    { prop: chefsHat, size: 54, turn: -8, on: 582 },
    { prop: 'timer-clock', size: 44, on: 292 },
    { prop: cleaver, size: 58, turn: -18 },
    { prop: 'salt', size: 46, on: 448 },
  ],
  front: [stand('eggplant', 288, 579, 34), hangingLamp(130, 168)],
  light: [
    glow(594, 540, 230, { colour: '#ff9a48', strength: 0.26, squash: 0.6 }),
    glow(240, 450, 230, { strength: 0.18 }),
    glow(900, 380, 220, { strength: 0.14 }),
  ],
});
