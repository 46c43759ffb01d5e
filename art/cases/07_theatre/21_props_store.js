import { suitOfArmour } from '../../kit/armour.js';
import { crimeScene } from '../../kit/crime_scene.js';
import { swag, velvet } from '../../kit/drapery.js';
import { hangingLamp, signboard } from '../../kit/fittings.js';
import { barrel, block, crate, floorShadow, shelf, shelving } from '../../kit/furniture.js';
import { candelabra } from '../../kit/lanterns.js';
import { beam, glow } from '../../kit/light.js';
import { archway, beaded, GILT, mirrored, solid } from '../../kit/modelling.js';
import { BRASS, CRIMSON, ICE, INK, OAK, PAPER, shade, STEEL } from '../../kit/palette.js';
import { evidenceMarker, footprints, policeTape } from '../../kit/police.js';
import { contactShadow, drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { HEMP } from '../../kit/rope.js';
import { spokedWheel } from '../../kit/spokes.js';
import { stoneArch } from '../../kit/stonework.js';
import { masonryWall, moulding, post, tiledFloor } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, outline, path, rect, shadowed } from '../../kit/svg.js';
import { stroke } from '../../kit/svg.js';
import { trapdoor } from '../../kit/trapdoor.js';
import { goblet, playbill } from './trappings.js';

const SCALES = '#2f8a5c';

const hornedHelmet = drawnProp(
  'horned-helmet',
  mirrored(64, solid('M36 86Q-6 70 10 18Q16 56 44 62Z', PAPER, 2)),
  solid('M26 100Q24 44 64 42Q104 44 102 100Z', STEEL, 2),
  stroke('M64 46V98M27 100H101', BRASS, 11),
  stroke('M34 100H101M64 54V90', INK, 4, beaded(15)),
);

const jestersCap = drawnProp(
  'jesters-cap',
  solid('M46 100Q40 44 72 16Q68 54 84 100Z', '#e8c040', 2),
  solid('M34 104Q34 68 10 76Q20 30 64 74V104Z', '#c83848', 2),
  solid('M94 104Q94 68 118 76Q108 30 64 74V104Z', '#4a64c0', 2),
  stroke('M34 106Q64 114 94 106', PAPER, 12),
  [circle(10, 82, 8, GILT), circle(118, 82, 8, GILT), circle(75, 13, 8, GILT)],
);

const cellar = [
  masonryWall({ height: 470, colour: '#4d5468', unit: [52, 22] }),
  [40, 400].map((x) => [
    path(archway(x, 170, 320, 310), '#0a0c1c88'),
    stoneArch(archway(x, 170, 320, 330), '#6a7084', 26),
  ]),
  tiledFloor({ top: 466, colours: ['#6a5e5a'], tile: 170, stagger: 0.5 }),
  moulding({ y: 118, height: 30 }),
  post({ x: 366, y: 148, width: 28, height: 330 }),
  signboard('PROPS', 300, 170, { size: 17, turn: -4 }),
  [hang('goblin', 752, 268, 46), hang('bell', 92, 424, 34)],
  [hang('ogre', 380, 196, 50), hang('postal-horn', 380, 262, 46)],
  playbill({ x: 50, y: 210, turn: -5, title: 'THE PIRATE', star: 'parrot', colour: CRIMSON }),
];

const DRAGON_HEAD =
  'M-66 0Q-70-32-104-24L-122-10-146-14Q-166-14-158 10H-104' +
  'Q-92 22-108 30L-146 34Q-140 48-96 44Q-62 36-66 0Z';
const DRAGON_BACK = 'M-70 10C-30-60 10 50 60 0S110-14 140 4';

/** The pantomime's dragon, slung from the joists. */
const dragon = at(
  { x: 590, y: 206 },
  stroke('M-110-60V0M26-60V14M120-60V0', HEMP, 2),
  shadowed(
    { dy: 8, blur: 5 },
    at({ y: -15 }, stroke(DRAGON_BACK, '#d8642c', 15, beaded(17))),
    stroke(DRAGON_BACK, shade(SCALES, -0.4), 36),
    stroke(DRAGON_BACK, SCALES, 30),
    stroke(DRAGON_BACK, shade(SCALES, 0.3), 10, beaded(14)),
    at({ y: 12 }, stroke(DRAGON_BACK, '#e0bc5c', 7)),
    solid('M140-14L184 2 166 12 174 40 130 20Z', '#d8642c'),
    solid('M-84-20L-44-50-62-16-34-18-56 6-38 26-74 30Z', '#d8642c'),
    solid('M-92-22Q-84-46-60-56Q-74-38-76-20Z', PAPER),
    path('M-92 10L-152 8-142 34-84 28Z', '#7a1424'),
    path('M-152 10l6 11 6-11 6 11 6-11 6 11 6-11ZM-142 34l5-10 5 9 5-10 5 9Z', PAPER),
    solid(DRAGON_HEAD, SCALES),
  ),
  [circle(-102, -9, 8, '#ffd84a'), ellipse(-103, -9, 2.5, 6, INK), circle(-149, -4, 2.5, INK)],
);

const wheel = (x, y, radius) => spokedWheel(x, y, radius, { colour: BRASS, tyre: OAK });

const pumpkinCoach = at(
  { x: 566, y: 376 },
  contactShadow(0, 138, 340),
  solid('M-12-80Q-10-104 10-112L20-102Q8-96 12-80Z', '#4a7a3c'),
  [
    [76, 48, -0.25],
    [42, 54, -0.1],
    [0, 52, 0],
  ].map(([offset, width, light]) => {
    const rind = shade('#dc7c2c', light);
    const paint = downward(shade(rind, 0.14), rind, shade(rind, -0.4));
    return mirrored(0, ellipse(offset, 0, width, 88 - offset / 6, paint, outline('#6a3414', 2)));
  }),
  path(archway(-32, -54, 64, 120), '#b85c20', outline(BRASS, 4)),
  path(archway(-23, -45, 46, 56), '#24122a', outline(BRASS, 2)),
  mirrored(
    0,
    path('M-22 10V-22Q-20-42 0-44Q-4-16-18-8Z', velvet(CRIMSON, 3)),
    ellipse(74, -14, 13, 22, '#24122a', outline(BRASS, 3)),
    stroke('M0 92H110Q160 84 152 36q-6-18-20-8t6 18', BRASS, 6),
    stroke('M10-86q30-20 44-4t-10 8', '#5c9448', 3),
  ),
  [circle(20, 28, 4, GILT), wheel(-98, 94, 42), wheel(96, 84, 52)],
);

const throne = at(
  { x: 166, y: 528 },
  floorShadow(-62, 52, 124),
  solid('M-50 0V-150Q-30-152 0-196Q30-152 50-150V0Z', BRASS),
  path('M-37 0V-138Q-20-140 0-172Q20-140 37-138V0Z', downward('#7a3a94', '#3c1a52')),
  stroke('M-18-120V-20M0-136V-20M18-120V-20', BRASS, 4, beaded(28)),
  solid('M-44-8H44L54 14H-54Z', '#7a3a94'),
  rect(-56, 12, 112, 16, GILT),
  swag(-46, 27, 92, 12, '#7a3a94'),
  mirrored(0, solid('M46-38H60V40L66 54H42L46 40Z', BRASS), [
    circle(54, -42, 11, GILT),
    circle(48, -156, 8, GILT),
  ]),
);

const racks = [
  shelving({ x: 790, y: 136, width: 250, height: 366, shelves: [212, 298, 386, 482] }),
  row(210, ['jack-o-lantern', 912, 48], ['mantelpiece-clock', 980, 58]),
  row(
    296,
    ['nesting-dolls', 830, 50],
    [candelabra, 890, 60],
    ['chess-pawn', 948, 42],
    ['amphora', 1000, 54],
  ),
  row(384, ['birthday-cake', 836, 50], ['lobster', 900, 52], ['locomotive', 972, 62]),
  row(480, ['drum', 838, 54], ['pineapple', 898, 56], ['sailboat', 966, 66]),
  shelf({ x: 10, y: 340, width: 104 }),
  row(338, ['rabbit', 38, 46], ['hourglass-done', 88, 42]),
  [hang('shield', 48, 384, 56), hang('bow-and-arrow', 186, 252, 66)],
  [stand('carousel-horse', 386, 492, 84), stand('trident-emblem', 762, 402, 44)],
  stroke('M762 400V500', BRASS, 4),
];

/** The conjuror's box for sawing a lady in half. */
const sawingBox = [
  floorShadow(572, 640, 170),
  [574, 660].map((x) => [
    block({ x, y: 578, width: 80, height: 62, depth: 0.05, colour: '#2c3c8a' }),
    rect(x + 6, 584, 68, 50, 'none', outline(BRASS, 2)),
    emblem('star', x + 40, 607, 28),
  ]),
];

const getaway = [
  trapdoor({ x: 884, y: 596, width: 112, below: downward('#05060e', '#1c3060') }),
  [footprints([860, 580], [400, 536], '#f0e6c8'), evidenceMarker(1, 858, 618)],
];

const clutter = [
  barrel({ x: 34, y: 534, width: 84, height: 90 }),
  crate({ x: 284, y: 562, width: 100, height: 70, label: 'ACT II' }),
  [stand('treasure-chest', 800, 550, 66), stand('cactus', 250, 552, 62)],
  [stand('red-apple', 728, 574, 28), stand('top-hat', 118, 626, 48)],
  [stand('mouse', 536, 630, 38), lay('scroll', 540, 540, 36, { turn: 70, squash: 0.8 })],
  ellipse(420, 548, 30, 6, '#d8cfb4'),
  lay('bucket', 398, 530, 44, { turn: 100 }),
];

export default crimeScene({
  number: 21,
  title: 'The Props Store',
  place: [
    cellar,
    dragon,
    hangingLamp(146, 196),
    racks,
    pumpkinCoach,
    suitOfArmour(296, 484, CRIMSON),
    throne,
    getaway,
    sawingBox,
    clutter,
  ],
  objects: [
    { prop: hornedHelmet, size: 58, on: 210 },
    { prop: 'carpentry-saw', size: 62, turn: 20, squash: 0.85 },
    { prop: 'banjo', size: 66, turn: 30, dx: 6, squash: 0.9 },
    { prop: jestersCap, size: 58, on: 530 },
    { prop: 'skull', size: 46, on: 534, dx: 4 },
    { prop: 'rooster', size: 58, on: 559 },
    { prop: goblet, size: 48, on: 574 },
    { prop: 'crystal-ball', size: 52, on: 574 },
    { prop: 'old-key', size: 50, turn: 40, dx: -20, dy: -10 },
    { prop: 'anchor', size: 54, on: 630, turn: 14 },
  ],
  front: [policeTape([872, 640], [1034, 566]), stand('basket', 184, 640, 52)],
  light: [
    glow(150, 330, 320, { strength: 0.24 }),
    beam('600,120 700,120 760,640 400,640', { strength: 0.16 }),
    glow(930, 570, 150, { colour: ICE, strength: 0.2 }),
  ],
});
