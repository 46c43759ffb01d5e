import { crimeScene } from '../../kit/crime_scene.js';
import { bunting } from '../../kit/drapery.js';
import { curtains, nightWindow } from '../../kit/fittings.js';
import { block, cabinet, floorShadow, shelf } from '../../kit/furniture.js';
import { glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { mirrored, roundPaint } from '../../kit/modelling.js';
import { cottage, moon, streetLamp } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, INK, IRON, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, policeTape } from '../../kit/police.js';
import { contactShadow, drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { WIDTH } from '../../kit/stage.js';
import { boardFloor, mottled, paperedWall, shadowBelow, wainscot } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, outline, path, radial, rect } from '../../kit/svg.js';
import { shadowed, stroke, text, tiled } from '../../kit/svg.js';

const PAINTS = ['#b83a3a', '#d9a53a', '#3a8a72', '#3f6cb0'];
const [RED, YELLOW, GREEN, BLUE] = PAINTS;
const SKIN = '#e6b48c';

const spinningTop = drawnProp(
  'spinning-top',
  stroke('M64 14V120', '#c9ced8', 7),
  circle(64, 13, 10, '#e04a44'),
  path('M10 68Q30 34 64 34T118 68Q90 104 64 110Q38 104 10 68Z', roundPaint('#3f8fd8')),
  stroke('M13 68Q64 88 115 68', '#f7c842', 10),
  stroke('M32 49Q64 60 96 49', '#e04a44', 7),
);

const jackInTheBox = drawnProp(
  'jack-in-the-box',
  stroke('M64 84l-13-6 26-6-26-7 13-6', '#d5dae2', 4),
  path('M36 84L16 58l5-4 21 28Z', '#7a3a9a'),
  rect(36, 82, 56, 44, roundPaint('#9a4cc0')),
  path('M64 90l14 14-14 14-14-14Z', '#f7c842'),
  path('M42 58l12-9h20l12 9-14-1-8 7-8-7Z', '#fff'),
  circle(64, 38, 16, '#f7cfa8'),
  path('M47 31Q46 14 32 18Q50 2 64 20Q78 2 96 18Q82 14 81 31Z', '#3cb070'),
  stroke('M56 45q8 6 16 0M57 35v1M71 35v1', INK, 3),
  circle(64, 40, 4, '#e04a44'),
);

const garlands = every(256, 0, WIDTH, (x) =>
  bunting([x, 134], [x + 256, 134], { colours: PAINTS, sag: 22 }),
);

const room = [
  paperedWall({ height: 380, colour: '#4c3f78', motif: 'stripe' }),
  wainscot({ y: 376, height: 94, colour: '#2f6660', panel: 86 }),
  boardFloor({ top: 470, colour: '#8a623c', board: 66 }),
];

const shopWindow = [
  nightWindow({
    x: 34,
    y: 256,
    width: 230,
    height: 160,
    panes: [4, 2],
    colour: '#c9a45a',
    view: [
      moon(70, 286, 11),
      cottage(90, 414, 96),
      cottage(236, 414, 110),
      streetLamp(162, 416, 140),
    ],
  }),
  cabinet({ x: 6, y: 426, width: 280, height: 66, columns: 3, knobs: false, colour: '#2f6660' }),
  row(422, ['circus-tent', 62, 62], ['penguin', 122, 44], ['ferris-wheel', 186, 74]),
  row(422, ['duck', 250, 42]),
  shelf({ x: 14, y: 232, width: 280 }),
  row(231, ['tractor', 48, 48], ['sailboat', 176, 52], ['fire-engine', 250, 52]),
];

const puppet = (x, colour) =>
  at(
    { x, y: 300 },
    stroke('M0-80V-12M-24-80V20M24-80V4', PAPER, 0.7),
    stroke('M-24 22L-8 12H8L24 6M-5 40l-5 22M5 40l9 10-3 11', shade(colour, -0.2), 6),
    path('M-9 9H9L15 42H-15Z', colour),
    [circle(0, 0, 10, SKIN), circle(-3.5, 0, 1.3, INK), circle(3.5, 0, 1.3, INK)],
    path('M-11-5L2-27 11-5Z', colour),
  );

const puppetTheatre = [
  floorShadow(420, 500, 220, 0.05),
  mottled(
    rect(420, 216, 220, 284, tiled(40, 40, rect(0, 0, 40, 40, '#cdbb98'), rect(0, 0, 20, 40, RED))),
  ),
  rect(444, 240, 172, 130, radial('#5a86c0', '#1a2450')),
  path('M444 370V346q44-26 86-4t86-8v36Z', GREEN),
  [puppet(504, YELLOW), puppet(558, RED)],
  curtains({ x: 444, y: 240, width: 172, height: 128, drape: 40 }),
  shadowed(
    {},
    path(
      `M410 226Q416 196 470 194Q530 150 590 194Q644 196 650 226${'q-15 22-30 0'.repeat(8)}Z`,
      downward(BLUE, shade(BLUE, -0.4)),
      outline(BRASS, 3),
    ),
  ),
  text('PUPPETS', 530, 216, 24, PAPER),
  shadowBelow(420, 380, 220, 24),
  block({ x: 408, y: 372, width: 244, height: 11, depth: 0.03, colour: BRASS }),
  hang('performing-arts', 530, 402, 62),
];

const nutcrackerHalf = [
  rect(2, -110, 22, 62, roundPaint(PAPER)),
  path('M1-56H26V-24q9 4 9 12H1Z', roundPaint('#24222e')),
  rect(30, -180, 17, 68, roundPaint(RED), { rx: 7 }),
  [circle(39, -108, 9, PAPER), rect(26, -186, 25, 11, BRASS, { rx: 5 })],
  rect(19, -228, 11, 42, PAPER, { rx: 5 }),
  [circle(9, -216, 5, '#fff'), circle(9, -216, 2.5, INK), circle(14, -205, 4, '#d8705c')],
  path('M0-207q10 4 20 0q-8 10-20 5Z', INK),
  [-168, -154, -140].map((y) => [stroke(`M0 ${y}h15`, BRASS, 2.5), circle(16, y, 3, BRASS)]),
];

const nutcracker = at(
  { x: 712, y: 496 },
  contactShadow(0, 0, 120),
  rect(-44, -13, 88, 13, roundPaint(GREEN), { rx: 3 }),
  path('M-29-184H29L27-126 33-100H-33L-27-126Z', roundPaint(RED)),
  [rect(-28, -129, 56, 10, INK), rect(-6, -130, 12, 12, BRASS)],
  rect(-22, -230, 44, 48, roundPaint(SKIN), { rx: 8 }),
  mirrored(0, nutcrackerHalf),
  path('M-9-199H9V-184L0-170-9-184Z', '#f4efe4'),
  stroke('M-8-195H8', CRIMSON, 3),
  path('M-25-226L-29-276Q0-286 29-276L25-226Z', roundPaint('#24222e')),
  [rect(-26, -235, 52, 7, BRASS), circle(0, -256, 8, BRASS), ellipse(0, -290, 6, 12, RED)],
);

/** One open room of the doll's house, with its floor at height y. */
const dollsRoom = ([x, y, width, colour]) => [
  rect(x - 7, y - 119, width + 14, 127, '#d9c8b0'),
  paperedWall({ x, y: y - 112, width, height: 112, colour, motif: 'fan' }),
  rect(x + width / 2 - 13, y - 100, 26, 30, '#28407a', outline(PAPER, 2.5)),
  stroke(`M${x + width / 2} ${y - 100}v30m-13-15h26`, PAPER, 1.5),
  rect(x, y - 10, width, 10, WALNUT),
  shadowBelow(x, y - 112, width, 30),
];

const SHINGLES = tiled(
  16,
  12,
  rect(0, 0, 16, 12, '#9c3c48'),
  stroke('M0 2q8 16 16 0', '#5c1e2c', 1.5),
);

const dollsHouse = [
  floorShadow(790, 584, 240, 0.05),
  block({ x: 791, y: 327, width: 240, height: 257, depth: 0.05, colour: '#c9b8a0' }),
  rect(812, 262, 16, 40, '#7c4a3c'),
  path('M774 329L806 282H925V329Z', SHINGLES, outline(PAPER, 3)),
  [
    [798, 446, 120, '#4a7c88'],
    [798, 573, 120, '#8a7a48'],
    [925, 388, 92, '#8a5670'],
    [925, 513, 92, '#4f7a56'],
  ].map(dollsRoom),
  path('M908 271L971 184 1034 271Z', SHINGLES, outline(PAPER, 3)),
  circle(971, 242, 11, YELLOW, outline(PAPER, 3)),
  path('M953 584V548a18 18 0 0 1 36 0v36Z', BLUE, outline(PAPER, 3)),
  circle(982, 562, 2.5, BRASS),
  [stand('chair', 896, 443, 46), stand('bathtub', 1002, 510, 26)],
  row(570, ['couch-and-lamp', 824, 46], ['potted-plant', 902, 34]),
];

const rockingHorse = at(
  { x: 346, y: 500, scale: 0.92 },
  contactShadow(0, 0, 170),
  stroke('M-26-62L-40-14M26-62L44-14', '#9a9088', 9),
  stroke('M48-92Q76-96 70-48', WALNUT, 10),
  stroke('M-34-66L-56-16M36-66L58-18', '#d6ccbc', 10),
  path(
    'M-46-70Q-50-96-46-116L-68-104Q-80-108-76-118L-52-148-50-162-40-152Q-16-142-12-100H34' +
      'Q56-98 52-72Q46-54 0-58Q-40-54-46-70Z',
    downward('#efe6d6', '#b0a69c'),
  ),
  stroke('M-38-152Q-14-144-10-106', WALNUT, 9),
  path('M-8-104Q10-98 26-106V-76Q10-64-8-76Z', RED, outline(BRASS, 2)),
  stroke('M-70-124l9 15Q-36-92-8-100', RED, 2.5),
  circle(-52, -135, 2.6, INK),
  [
    [38, -84],
    [-30, -82],
    [-22, -70],
    [42, -72],
  ].map(([x, y]) => circle(x, y, 3, '#8c8690')),
  stroke('M-84-28Q0 22 84-28', RED, 8),
);

const track = at(
  { x: 470, y: 572, squash: 0.19 },
  circle(0, 0, 236, '#2c4a6a'),
  circle(0, 0, 186, 'none', { stroke: '#a9824e', strokeWidth: 56, strokeDasharray: '8 12' }),
  [170, 204].map((radius) => circle(0, 0, radius, 'none', outline(shade(IRON, 0.6), 6))),
);

const letterBlock = ([letter, x, y, turn], i) =>
  at(
    { x, y, turn },
    shadowed({ dy: 2, blur: 1.5 }, rect(-15, -15, 30, 30, PAINTS[i % PAINTS.length], { rx: 3 })),
    rect(-11, -11, 22, 22, 'none', outline(PAPER, 1.2)),
    text(letter, 0, 6, 21, PAPER),
  );

const playFloor = [
  track,
  row(542, ['locomotive', 462, 62], ['railway-car', 522, 56]),
  lay('railway-car', 586, 530, 56, { turn: 24 }),
  [
    ['H', 40, 606, 0],
    ['E', 73, 609, -4],
    ['L', 106, 606, 3],
    ['P', 146, 610, 24],
  ].map(letterBlock),
  row(552, ['wrapped-gift', 40, 56], ['giraffe', 104, 76], ['soccer-ball', 166, 42]),
  row(622, ['drum', 226, 52], ['racing-car', 440, 62], ['rabbit', 968, 48], ['hedgehog', 760, 40]),
  row(626, ['game-die', 706, 32], ['crown', 886, 42]),
  row(540, ['castle', 748, 56], ['chess-pawn', 664, 30]),
  lay('puzzle-piece', 500, 574, 36, { squash: 0.7 }),
  lay('crayon', 648, 616, 36, { turn: 30 }),
  [evidenceMarker(1, 310, 622), evidenceMarker(2, 622, 586)],
];

const wallToys = [
  shelf({ x: 304, y: 276, width: 96 }),
  row(274, ['elephant', 334, 48], ['snowman-without-snow', 380, 42]),
  [hang('artist-palette', 352, 176, 48), hang('kite', 838, 176, 72)],
  garlands,
];

export default crimeScene({
  number: 5,
  title: 'The Toy Shop',
  place: [
    room,
    shopWindow,
    wallToys,
    puppetTheatre,
    nutcracker,
    rockingHorse,
    playFloor,
    dollsHouse,
  ],
  objects: [
    { prop: 'roller-skate', size: 50, on: 231 },
    { prop: 'nesting-dolls', size: 54, on: 510 },
    { prop: 'monkey', size: 54, on: 386 },
    { prop: 'yo-yo', size: 46, on: 630 },
    { prop: jackInTheBox, size: 60, on: 444 },
    { prop: spinningTop, size: 52, turn: 38 },
    { prop: 'small-airplane', size: 56, dy: -8 },
    { prop: 't-rex', size: 56, on: 588 },
    { prop: 'maracas', size: 54, turn: 70, squash: 0.85 },
    { prop: 'lollipop', size: 54, on: 571, turn: 24 },
  ],
  front: [letterBlock(['A', 390, 586, -8], 1), policeTape([880, 110], [1040, 220])],
  light: [
    glow(530, 330, 330, { strength: 0.24 }),
    glow(900, 450, 200, { strength: 0.16 }),
    glow(150, 500, 220, { strength: 0.14 }),
  ],
});
