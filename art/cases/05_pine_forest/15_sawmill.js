import { crimeScene } from '../../kit/crime_scene.js';
import { hangingLamp, signboard } from '../../kit/fittings.js';
import { barrel, block, floorShadow, sack, shelf } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { icicles, moon, nightSky, snowCap, snowfall, treeLine } from '../../kit/outdoors.js';
import { BRASS, ICE, IRON, OAK, shade, STEEL, WALNUT } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { ropeHank } from '../../kit/rope.js';
import { around, spokedWheel } from '../../kit/spokes.js';
import { boardFloor, grained, mottled, moulding, plankWall, post } from '../../kit/surfaces.js';
import { across, at, circle, clipped, downward, outline, path, radial } from '../../kit/svg.js';
import { rect, shadowed, stroke } from '../../kit/svg.js';
import { HEARTWOOD, logPile, lyingLog } from '../../kit/timber.js';
import { oilCan } from '../../kit/vessels.js';
import { coffeePot } from './woodsman.js';

const ENAMEL = '#2f5f55';
const SAWDUST = '#d2ab6a';

const handPlane = drawnProp(
  'hand-plane',
  path('M52 80L82 34l10 6L70 84Z', STEEL),
  stroke('M98 78Q96 56 114 48M22 76V60', '#a8502a', 12),
  circle(22, 56, 10, '#a8502a'),
  rect(4, 72, 120, 28, downward('#e0a458', '#a86c30'), { rx: 5 }),
  rect(4, 96, 120, 6, IRON, { rx: 2 }),
  circle(62, 85, 5, IRON),
);

const shed = [
  plankWall({ height: 484, colour: '#665442', board: 52 }),
  boardFloor({ top: 484, colour: '#67513c', board: 120 }),
];

const waterwheel = at(
  { x: 858, y: 416 },
  circle(0, 0, 118, 'none', outline('#251d28', 44)),
  around(24, path('M-3-96L8-140h8L5-96Z', '#80604c')),
  around(8, rect(-7, -100, 14, 100, across('#80604c', '#4a3632'))),
  [98, 138].map((radius) => circle(0, 0, radius, 'none', outline('#6c4f40', 8))),
  circle(0, 0, 20, IRON, outline('#20222e', 4)),
  stroke('M-110-92A143 143 0 0 1 102-101', '#dbe7f7', 8),
  icicles(-32, -93, 68, 34),
);

const millRace = [
  clipped(
    rect(664, 216, 330, 268),
    nightSky({ x: 664, y: 200, width: 330, height: 240 }),
    moon(712, 262, 16),
    treeLine({ x: 664, y: 430, width: 330, height: 130, haze: 0.5 }),
    rect(664, 424, 330, 60, downward('#b4c8e6', '#5c86b8')),
    waterwheel,
    snowfall({ x: 664, y: 216, width: 330, height: 268, flakes: 60 }),
  ),
  icicles(668, 234, 320),
  [648, 990].map((x) => post({ x, width: 30, height: 490 })),
  moulding({ x: 660, y: 466, width: 340, height: 22 }),
  snowCap(678, 468, 312),
  moulding({ y: 214, height: 24, colour: '#6e4a2c' }),
  row(216, ['owl', 742, 50], ['nest-with-eggs', 808, 42], ['bucket', 952, 44]),
  row(216, ['jar', 40, 38], ['cat', 104, 54], ['canoe', 190, 76], ['basket', 272, 46]),
];

const pulley = (x, y, radius) =>
  spokedWheel(x, y, radius, { colour: '#a3432f', spokes: 6, bend: 12 });

const beltDrive = [
  stroke('M342 194L440 392M404 158L492 372M372 138L592 150M372 210L592 200', '#241812', 6),
  [pulley(372, 174, 36), pulley(594, 175, 25)],
  signboard('MIND THE SAW', 556, 262, { size: 17, turn: 3 }),
];

const toolBoard = [
  shadowed({}, grained(rect(18, 254, 300, 148, '#7d6242', outline(WALNUT, 5)))),
  hang('carpentry-saw', 52, 266, 74, { turn: -42 }),
  [
    hang('hammer', 104, 268, 54, { turn: 45 }),
    hang('triangular-ruler', 162, 266, 42, { turn: 135 }),
  ],
  [hang('goggles', 226, 270, 46), hang(ropeHank, 284, 266, 58)],
  [hang('screwdriver', 92, 336, 44, { turn: 45 }), hang('chains', 130, 336, 46)],
  [hang('scissors', 180, 338, 42), hang('clipboard', 284, 340, 48)],
  shelf({ x: 20, y: 452, width: 150 }),
  row(450, [coffeePot, 48, 42], ['hot-beverage', 94, 30], ['radio', 142, 44]),
];

const blade = at(
  { x: 486, y: 412 },
  shadowed(
    { blur: 5 },
    around(32, path('M-12-108L10-127 7-112 13-106Z', shade(STEEL, 0.2))),
    circle(0, 0, 111, across(...[-0.4, 0.3, -0.25, 0.15, -0.5].map((lit) => shade(STEEL, lit)))),
  ),
  [96, 74, 52].map((radius) => circle(0, 0, radius, 'none', outline('#ffffff30', 1.5))),
  circle(0, 0, 28, radial(shade(IRON, 0.3), IRON)),
  [around(6, circle(0, 19, 3, STEEL)), circle(0, 0, 9, BRASS)],
);

const sawBench = [
  floorShadow(190, 548, 520, 0.1),
  blade,
  [214, 410, 650].map((x) => [
    path(`M${x} 480h40l14 68h-18l-16-38-16 38h-18Z`, across(ENAMEL, shade(ENAMEL, -0.5))),
    circle(x + 20, 500, 3, BRASS),
  ]),
  mottled(block({ x: 186, y: 470, width: 530, height: 22, depth: 0.06, colour: ENAMEL })),
  every(34, 200, 710, (x) => circle(x, 481, 2.6, shade(ENAMEL, 0.4))),
  lyingLog({ x: 196, y: 400, length: 204, girth: 64 }),
  [236, 340].map((x) => stroke(`M${x} 468q-12-34 0-68`, IRON, 6)),
  times(3, (i) =>
    grained(block({ x: 596 + i * 6, y: 456 - i * 9, width: 132, height: 8, colour: HEARTWOOD })),
  ),
  row(430, ['axe', 662, 56, { turn: -45, squash: 0.8 }]),
];

/** Sawn planks, stacked from the height `top` down to the floor at `foot`. */
function plankStack({ x, width, top, foot }) {
  const random = seeded(x + top);
  const plank = (y) => {
    const colour = shade(HEARTWOOD, random(-0.3, -0.05));
    return block({ x: x + random(-7, 7), y, width, height: 10, colour });
  };
  return [floorShadow(x, foot, width), grained(every(12, top, foot, plank).reverse())];
}

function sawdustHeap(x, y, width) {
  const random = seeded(x);
  const chip = () => {
    const pose = { x: random(-70, 70), y: random(-8, 9), turn: random(0, 180) };
    return at(pose, rect(0, 0, random(1.5, 4), 1, shade(SAWDUST, random(-0.4, 0.3))));
  };
  const slopes = downward(shade(SAWDUST, 0.15), shade(SAWDUST, -0.3));
  return at(
    { x, y, scale: width / 100 },
    mottled(path('M-50 0Q-28-4-12-18Q0-27 12-17Q28-4 50 0Q0 10-50 0Z', slopes)),
    times(90, chip),
  );
}

const stock = [
  logPile({ x: 800, y: 548, radius: 25, courses: [5, 4] }),
  row(456, ['beaver', 952, 56]),
  plankStack({ x: -20, width: 140, top: 552, foot: 586 }),
  row(544, ['toolbox', 104, 50]),
  sack({ x: 168, y: 548, height: 72, label: 'CHIPS' }),
  barrel({ x: 752, y: 486, width: 62, height: 66 }),
  plankStack({ x: 884, width: 160, top: 600, foot: 634 }),
  row(596, ['sandwich', 1000, 38]),
  sawdustHeap(470, 562, 200),
  lay('shovel', 590, 524, 76, { turn: -20 }),
];

const floor = [
  footprints([600, 580], [880, 566], SAWDUST),
  chalkOutline(414, 600, { scale: 0.66 }),
  row(560, ['fire-extinguisher', 300, 56], ['canned-food', 350, 36]),
  lay('nut-and-bolt', 128, 614, 32),
  stand('hiking-boot', 170, 586, 42),
  lay('billed-cap', 288, 580, 38, { turn: -12 }),
  lay('broom', 620, 596, 86, { turn: 36, squash: 0.8 }),
  row(626, ['rat', 836, 48]),
  row(590, ['wood', 236, 44]),
  [evidenceMarker(1, 420, 630), evidenceMarker(2, 700, 578)],
];

export default crimeScene({
  number: 15,
  title: 'The Sawmill',
  place: [shed, millRace, toolBoard, beltDrive, sawBench, stock, floor],
  objects: [
    { prop: 'wrench', size: 54, turn: -20, squash: 0.85 },
    { prop: oilCan('#d8553c'), size: 52, on: 547 },
    { prop: 'pencil', size: 48, dy: -31, dx: 4, turn: -22 },
    { prop: 'hook', size: 48, dy: -27, turn: 70 },
    { prop: 'bell', size: 46, on: 216 },
    { prop: 'gear', size: 48, dy: -12, squash: 0.8 },
    { prop: 'clamp', size: 54, from: 328 },
    { prop: handPlane, size: 62, on: 595 },
    { prop: 'gloves', size: 52, dy: 6, turn: 16, squash: 0.85 },
    { prop: 'watch', size: 48, dy: -4, turn: 65, squash: 0.85 },
  ],
  front: [sawdustHeap(782, 612, 60), sawdustHeap(212, 626, 56), hangingLamp(340, 268, OAK)],
  light: [
    glow(130, 580, 200, { strength: 0.14, squash: 0.5 }),
    glow(380, 400, 380, { strength: 0.24 }),
    beam('680,300 990,300 900,660 520,660', { colour: ICE, strength: 0.12 }),
  ],
});
