import { crimeScene } from '../../kit/crime_scene.js';
import { hangingLamp, nightWindow, signboard } from '../../kit/fittings.js';
import { barrel, block, sack, shelving, table } from '../../kit/furniture.js';
import { chefsHat } from '../../kit/headwear.js';
import { saucepan, whisk } from '../../kit/kitchenware.js';
import { glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { cottage } from '../../kit/outdoors.js';
import { CRIMSON, IRON, OAK, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { hearth } from '../../kit/stonework.js';
import { grained, masonryWall, mottled, moulding, plasterWall } from '../../kit/surfaces.js';
import { tiledFloor } from '../../kit/surfaces.js';
import { across, at, blurred, circle, clipped, downward, ellipse, outline } from '../../kit/svg.js';
import { path, rect, shadowed, stroke } from '../../kit/svg.js';
import { logPile } from '../../kit/timber.js';

const BRICK = '#9c4c30';
const FLOUR = '#e6ddcc';
const BEECH = '#b08450';
const CRUST = downward('#d0924a', '#7c4420');

const rollingPin = drawnProp(
  'rolling-pin',
  at(
    { x: 64, y: 64, turn: -35 },
    stroke('M-66 0H66', '#b5402f', 11),
    rect(-44, -13, 88, 26, downward('#f5d7a0', '#bf8a4c'), { rx: 6 }),
    stroke('M-34-5H10M-8 4H34', '#b17c42', 1.5),
  ),
);

const gingerbreadMan = drawnProp(
  'gingerbread-man',
  stroke('M24 56L64 52 104 56M42 110L60 76V50H68V76L86 110', '#c27a38', 26),
  circle(64, 25, 22, '#c27a38'),
  stroke('M55 31q9 8 18 0M57 20v1M71 20v1M27 47v17M101 47v17M38 98l17 10M90 98l-17 10', '#fff', 4),
  [58, 74].map((y) => circle(64, y, 4.5, '#d8333c')),
);

const room = [
  plasterWall({ height: 300, colour: '#b8935c' }),
  masonryWall({
    y: 300,
    height: 160,
    colour: '#5f8c98',
    joint: '#3c5660',
    unit: [32, 32],
    stagger: 0,
  }),
  moulding({ y: 294, height: 9, colour: '#35586a' }),
  tiledFloor({ top: 460, colours: ['#8e6a50', '#7c5a48'], tile: 120, stagger: 0.5 }),
  nightWindow({
    x: 440,
    y: 168,
    width: 200,
    height: 140,
    panes: [3, 2],
    colour: '#4a7a78',
    view: [cottage(476, 306, 84), cottage(616, 306, 74), cottage(550, 308, 92, '#56384a')],
  }),
  moulding({ y: 122, height: 28 }),
];

const loaf = (x, y, width) =>
  at(
    { x, y, scale: width / 50 },
    path('M-25-4C-26-34 26-34 25-4Q24 0 18 0H-18Q-24 0-25-4Z', CRUST),
    stroke('M-14-13l5-8M-3-13l5-10M8-12l5-8', '#efcf96', 2.5),
  );

const OVEN = 'M20 476V330C20 230 80 196 130 184V0H250V184C300 196 360 230 360 330V476Z';

const oven = [
  shadowed({ dx: 8, blur: 6 }, path(OVEN, BRICK)),
  clipped(path(OVEN), masonryWall({ width: 370, height: 480, colour: BRICK, unit: [40, 19] })),
  path(OVEN, across([0, '#140808', 0.5], [0.4, '#140808', 0], [1, '#140808', 0.55])),
  hearth({ x: 118, y: 280, width: 144, height: 98, stone: '#b89e7c' }),
  [loaf(146, 376, 42), loaf(234, 376, 42)],
  mottled(block({ x: 8, y: 382, width: 364, height: 15, depth: 0.025, colour: '#a8957a' })),
  path('M40 476V446a52 36 0 0 1 104 0v30Z', '#1c0f0c'),
  logPile({ x: 46, y: 476, radius: 11.5, courses: [4, 3] }),
  rect(240, 414, 78, 46, downward(IRON, shade(IRON, -0.5)), { rx: 5 }),
  every(13, 250, 310, (x) => rect(x, 424, 6, 26, '#f08a38', { rx: 3 })),
  signboard('FRESH DAILY', 190, 214, { size: 16, colour: '#2a2c2c', ink: PAPER }),
  row(380, ['pie', 52, 50], ['teapot', 326, 48]),
];

const peel = shadowed(
  { dx: 4 },
  at(
    { x: 390, y: 484, turn: -3 },
    stroke('M0 0V-240', BEECH, 7),
    path('M-4-226Q-24-236-24-256V-300Q0-314 24-300V-256Q24-236 4-226Z', across(BEECH, OAK)),
  ),
);

const breadRack = [
  [hang(saucepan, 684, 178, 76), hang('sheaf-of-rice', 684, 276, 52)],
  shelving({ x: 746, y: 156, width: 270, height: 344, shelves: [250, 346, 420, 486], colour: OAK }),
  every(46, 784, 880, (x) => loaf(x, 248, 48)),
  every(46, 807, 860, (x) => loaf(x, 226, 44)),
  row(248, ['bread', 930, 48], ['jar', 980, 46]),
  row(344, ['shortcake', 862, 50], ['glass-of-milk', 986, 42]),
  row(
    418,
    ['pancakes', 790, 48],
    ['waffle', 850, 50],
    ['chocolate-bar', 908, 40],
    ['custard', 968, 46],
  ),
  every(56, 790, 1000, (x) => loaf(x, 484, 54)),
];

const cakeTier = (y, half) => [
  rect(-half, y, 2 * half, 30, across('#f0c8c4', '#fbe4da', '#c08c94'), { rx: 4 }),
  stroke(`M${-half} ${y + 5}${'q8 14 16 0'.repeat(half / 8)}`, '#fffaf0', 3.5),
  every(16, 8 - half, half, (x) => circle(x, y, 3.5, CRIMSON)),
];

const weddingCake = shadowed(
  {},
  at({ x: 566, y: 432 }, path('M-22 0q18-4 18-14h8q0 10 18 14ZM-56-18H56l-6 5H-50Z', '#b9c2d0'), [
    cakeTier(-108, 16),
    cakeTier(-78, 32),
    cakeTier(-48, 48),
  ]),
);

const kneadingTable = [
  table({ x: 296, y: 448, width: 350, height: 136, depth: 0.11, colour: BEECH }),
  grained(block({ x: 304, y: 564, width: 334, height: 8, depth: 0.06, colour: OAK })),
  blurred(3, ellipse(440, 434, 56, 9, FLOUR, { opacity: 0.8 })),
  path('M412 436c-4-32 56-32 54 0q-26 7-54 0Z', downward('#f5e4bc', '#c8a874')),
  weddingCake,
  row(440, ['bowl-with-spoon', 360, 54], ['butter', 494, 42], ['strawberry', 620, 24]),
  row(560, ['canned-food', 400, 42], ['basket', 452, 56], ['cheese-wedge', 580, 44]),
];

function flourSpecks() {
  const random = seeded(4);
  return times(70, () => circle(random(650, 930), random(512, 628), random(0.6, 1.8), FLOUR));
}

const spilledFlour = [
  blurred(
    7,
    path('M672 540Q700 512 800 520Q900 516 912 560Q930 610 820 616Q690 626 668 586Z', FLOUR, {
      opacity: 0.75,
    }),
  ),
  flourSpecks(),
  chalkOutline(786, 564, { scale: 0.72, colour: '#4a2c22' }),
  at({ x: 1012, y: 548, turn: -82 }, sack({ x: 0, y: 0, height: 96, label: 'RYE' })),
  footprints([660, 622], [270, 622], FLOUR),
  [evidenceMarker(1, 690, 620), evidenceMarker(2, 880, 626)],
];

const baguette = (turn) =>
  at(
    { x: 694, y: 470, turn },
    rect(-8, -132 + Math.abs(turn), 16, 120, CRUST, { rx: 8, ...outline('#5c3418', 1) }),
    every(17, -106, -50, (y) => stroke(`M-4 ${y}l8-8`, '#efcf96', 2.5)),
  );

const baguetteBin = [
  contactShadow(694, 494, 84),
  [-16, 15, -6, 5].map(baguette),
  path('M660 420h68l-7 74H667Z', across(BEECH, WALNUT)),
  every(8, 428, 494, (y) => stroke(`M666 ${y}h56`, '#4a2c16', 2, { strokeDasharray: '7 5' })),
  stroke('M660 420h68', BEECH, 7),
];

const stores = [
  barrel({ x: 182, y: 500, width: 84, height: 66 }),
  sack({ x: 44, y: 566, height: 104, colour: '#bfae8a', label: 'FLOUR' }),
  sack({ x: 110, y: 580, height: 80, label: 'OATS' }),
  row(560, ['bucket', 258, 50]),
  row(622, ['mouse', 130, 44, { flip: true }], ['red-apple', 306, 30]),
  lay('kitchen-knife', 378, 604, 50, { turn: -30, squash: 0.8 }),
  lay('receipt', 540, 606, 38, { turn: 50, squash: 0.7 }),
  baguetteBin,
  row(590, ['lemon', 274, 28]),
];

export default crimeScene({
  number: 4,
  title: 'The Bakery',
  place: [
    room,
    oven,
    peel,
    breadRack,
    hangingLamp(618, 196, WALNUT),
    kneadingTable,
    spilledFlour,
    stores,
  ],
  objects: [
    { prop: 'croissant', size: 48, on: 345, turn: 40 },
    { prop: whisk('#3f86b8'), size: 60, turn: 250 },
    { prop: 'pretzel', size: 52, on: 344 },
    { prop: 'honey-pot', size: 50, on: 561 },
    { prop: chefsHat, size: 54, on: 630, turn: 16 },
    { prop: 'timer-clock', size: 48, on: 503 },
    { prop: rollingPin, size: 62, turn: 20 },
    { prop: gingerbreadMan, size: 50, turn: -25, dy: -6, squash: 0.85 },
    { prop: 'doughnut', size: 46, on: 561 },
    { prop: 'cupcake', size: 48, on: 628 },
  ],
  front: [stand('egg', 474, 632, 22, { turn: 70 }), stand('cherries', 538, 564, 28)],
  light: [
    glow(190, 360, 300, { colour: '#ff9a48', strength: 0.3 }),
    glow(120, 580, 200, { strength: 0.14 }),
    glow(640, 330, 340, { strength: 0.16 }),
  ],
});
