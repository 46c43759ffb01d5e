import { crimeScene } from '../../kit/crime_scene.js';
import { swag, velvet } from '../../kit/drapery.js';
import { wallLamp } from '../../kit/fittings.js';
import { block, sack, table } from '../../kit/furniture.js';
import { candelabra } from '../../kit/lanterns.js';
import { beam, glow } from '../../kit/light.js';
import { every, times } from '../../kit/maths.js';
import { archway, beaded, GILT, mirrored, roundPaint, solid } from '../../kit/modelling.js';
import { binoculars } from '../../kit/optics.js';
import { mountains, nightSky, treeLine } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, INK, IRON, LAMPLIGHT, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker } from '../../kit/police.js';
import { contactShadow, drawnProp, flown, hang, lay, row, stand, wire } from '../../kit/props.js';
import { HEMP } from '../../kit/rope.js';
import { column } from '../../kit/stonework.js';
import { boardFloor, masonryWall, paperedWall, wainscot } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, outline, path, rect, shadowed } from '../../kit/svg.js';
import { stroke } from '../../kit/svg.js';
import { goblet } from './trappings.js';

const MIDDLE = 490;

const metronome = drawnProp(
  'metronome',
  solid('M50 4H78L104 124H24Z', '#b0703a', 3),
  path('M56 14H72L84 88H44Z', PAPER),
  stroke('M58 28h12M57 42h14M56 56h16M55 70h18', INK, 2),
  stroke('M64 88L98 16', '#c8d0d8', 5),
  circle(88, 37, 8, BRASS, outline(INK, 2)),
  circle(64, 106, 5, BRASS),
);

const backcloth = [
  nightSky({ height: 410, horizon: '#6a6cb0' }),
  mountains({ x: 300, y: 400, width: 520, height: 120 }),
  treeLine({ x: 380, y: 404, width: 420, height: 70, haze: 0.3 }),
  boardFloor({ top: 404, colour: '#6e462c', board: 120 }),
  [flown('cloud', 452, 222, 70), flown('star', 508, 190, 36), flown('star', 716, 268, 30)],
  [flown('kite', 392, 186, 46), flown('bat', 420, 272, 44), flown('snowflake', 742, 318, 30)],
  [flown('ringed-planet', 704, 204, 52), flown('star', 528, 286, 28), wire(566, 166)],
];

const moonSwing = [
  [wire(646, 170), wire(604, 272)],
  shadowed(
    { dx: 6, dy: 8 },
    path(
      'M636 160A68 68 0 1 1 552 250Q592 280 632 264Q682 226 636 160Z',
      downward('#fff2c4', '#dcae58'),
      outline('#a87a30', 2),
    ),
  ),
  stroke('M662 214q6 5 12 0M650 260q12 0 18-10', '#a87a30', 2),
];

const castle = [
  masonryWall({ x: 330, y: 340, width: 96, height: 88, colour: '#6c6c92', unit: [30, 16] }),
  every(28, 350, 420, (x) => rect(x, 328, 20, 13, '#66668b')),
  masonryWall({ x: 214, y: 210, width: 136, height: 226, colour: '#8987a8', unit: [34, 18] }),
  solid('M202 214Q260 180 282 112Q304 180 362 214Q282 226 202 214Z', '#3d6d7a'),
  path(archway(254, 238, 60, 96), downward('#c98038', '#55282a'), outline('#b9b4c8', 6)),
  path(archway(368, 372, 40, 56), '#241a2c', outline('#9490ac', 4)),
  solid('M226 362H342Q330 384 284 398Q238 384 226 362Z', '#8f8bab'),
  every(17, 233, 340, (x) => solid(`M${x - 3} 332q-6 22 0 30h6q6-8 0-30Z`, '#c3bed2', 1)),
  rect(222, 327, 124, 8, '#cfc9da', { rx: 3 }),
  stroke('M340 434Q322 404 342 380T346 250', '#2c5a3c', 3),
  stroke('M344 430Q316 404 346 380T340 250', '#3f7a4a', 11, beaded(15)),
  [hang('shield', 246, 388, 42), row(329, ['potted-plant', 238, 42], ['owl', 398, 42])],
];

const wave = (y, left, colour) =>
  path(
    `M${left} ${y}${'q8-24 32-22q-12 12 10 14v8'.repeat(6)}v12H${left}Z`,
    downward(shade(colour, 0.3), shade(colour, -0.3)),
    outline('#cfe2f2', 1.2),
  );

const lake = [
  wave(402, 552, '#2c5c94'),
  [stand('swan', 690, 416, 100), stand('tropical-fish', 606, 400, 42, { turn: 30 })],
  wave(424, 530, '#3878ac'),
];

const accident = [
  [0, 1].map((dy) => chalkOutline(524, 458 + dy, { scale: 0.58, squash: 0.55, colour: '#fff' })),
  stroke('M484 0V300q-2 22 5 36m0 0l-6 10m6-10l1 12m-1-12l8 8', HEMP, 3),
  ellipse(420, 474, 34, 6, '#d2b680'),
  sack({ x: 404, y: 474, height: 54, label: '50 LB' }),
  stroke('M404 430q-26 0-24 28t-34 16q-22-8 4-12', HEMP, 3),
  [evidenceMarker(1, 446, 440), stand(goblet, 316, 470, 38)],
  [lay('dagger', 646, 472, 52, { turn: 40, squash: 0.7 }), stand('lotus', 702, 466, 42)],
  [stand('treasure-chest', 256, 482, 54), stand('mushroom', 500, 420, 36)],
  stand('turtle', 750, 478, 48),
];

const curtain = [
  shadowed(
    { dx: 6, blur: 6 },
    path('M140 0H270Q262 250 178 356Q204 420 208 486q-34 10-68 0Z', velvet('#a02432', 6)),
  ),
  stroke('M150 344Q166 364 182 354V384', BRASS, 4),
  solid('M182 380l8 26h-16Z', BRASS),
];

const proscenium = [
  mirrored(MIDDLE, curtain),
  rect(140, 0, 700, 128, velvet(CRIMSON, 22)),
  every(140, 140, 840, (x) => swag(x, 126, 140, 28, '#a02432')),
  [0, 860].map((x) => paperedWall({ x, width: x ? 164 : 120, height: 500, colour: '#5a2038' })),
  wainscot({ y: 494, height: 84, colour: '#46261c', panel: 102 }),
  rect(0, 578, 1024, 190, downward('#24121c', '#5a2030')),
  mirrored(MIDDLE, column({ x: 137, head: 164, foot: 496, colour: '#b58c42', trim: BRASS })),
  every(74, 194, 800, (x) => [
    glow(x, 482, 46, { strength: 0.55, squash: 0.7 }),
    solid(`M${x - 12} 496a12 12 0 0 1 24 0Z`, shade(BRASS, -0.3)),
  ]),
];

const boxFront = 'M846 338Q930 344 1030 382V452Q930 432 856 392Z';

const royalBox = [
  path(archway(872, 170, 180, 230), '#1e0c18', outline(BRASS, 6)),
  wallLamp(958, 244),
  path('M874 250Q880 186 950 172Q924 250 884 290L894 350H874Z', velvet('#a02432', 4)),
  solid('M930 380V312q24-26 48 0V380Z', CRIMSON, 4),
  shadowed({ dy: 12, blur: 8 }, path(boxFront, roundPaint('#d8c08c'), outline(BRASS, 4))),
  stroke('M862 360q18 36 40 10q20 40 46 12q24 44 52 16q14 20 30 22', '#9a7230', 6, beaded(7)),
  stroke('M846 340Q930 346 1030 384', '#8a1c2c', 13),
  stand('cocktail-glass', 936, 350, 40),
  [wallLamp(58, 196), hang('performing-arts', 58, 266, 74)],
];

const piano = [
  block({ x: -10, y: 458, width: 176, height: 150, depth: 0.04, colour: '#33232c' }),
  rect(4, 470, 148, 44, 'none', outline('#8a6a3a', 1.5)),
  path('M-10 522H168L162 540H-10Z', PAPER),
  every(9, 0, 160, (x, i) => [
    stroke(`M${x + 4} 522L${x} 540`, '#8a7c66', 0.8),
    i % 7 !== 2 && i % 7 !== 6 && stroke(`M${x + 4} 523l-2 9`, INK, 4),
  ]),
  rect(-10, 540, 174, 12, '#46303a'),
  row(456, [candelabra, 96, 66], ['teacup-without-handle', 142, 28]),
  table({ x: 4, y: 584, width: 120, height: 66, depth: 0.05, cloth: CRIMSON }),
];

/** A player's chair, whose seat is at (x, y). */
const chair = (x, y) =>
  at(
    { x, y },
    stroke('M-26 60L-24-52Q0-70 24-52L26 60M-32 4L-34 70M32 4L34 70', shade(BRASS, -0.3), 5),
    rect(-19, -52, 38, 34, roundPaint('#6e1e2c'), { rx: 9 }),
    solid('M-26-8H26L36 4Q36 12 0 12T-36 4Z', CRIMSON),
  );

/** A stand with an open score, centred on (x, y). */
const musicStand = (x, y, scale = 1) =>
  at(
    { x, y, scale },
    stroke('M0 0V96l-20 16m20-16l20 16', IRON, 4),
    rect(-34, -22, 68, 46, WALNUT, { rx: 3 }),
    mirrored(
      0,
      path('M0-16Q14-22 30-19V19Q14 16 0 21Z', shade(PAPER, -0.12), outline('#8a7c66', 0.8)),
      times(4, (i) => stroke(`M5 ${i * 8 - 11}h21`, '#7a6c58', 0.8)),
    ),
    times(12, (i) => circle(-24 + (i % 6) * 9.6, ((i * 3) % 4) * 8 - 12, 1.5, INK)),
    rect(-37, 21, 74, 5, GILT),
  );

const kettledrum = (x, y, scale) =>
  at(
    { x, y, scale },
    contactShadow(0, 88, 120),
    stroke('M-30 50L-42 88M30 50L42 88', IRON, 5),
    solid('M-56 0Q-56 70 0 70T56 0Z', '#b8683a'),
    stroke('M-46 8V30M-18 12V40M18 12V40M46 8V30', '#c8ccd0', 3),
    ellipse(0, 0, 56, 12, '#d9c9a4', outline('#8d949c', 4)),
  );

const orchestra = [
  [stand('harp', 222, 626, 140), lay('page-with-curl', 112, 490, 38)],
  stand('books', 102, 581, 38),
  [chair(322, 596), stand('banjo', 324, 600, 72, { turn: -20 }), musicStand(402, 560, 0.85)],
  [musicStand(512, 562, 1.4), stand('violin', 604, 630, 104, { turn: -22 })],
  [musicStand(678, 556, 0.85), lay('flute', 678, 568, 46, { turn: 45 }), chair(752, 594)],
  [kettledrum(950, 530, 1), stand('long-drum', 838, 600, 84)],
  row(634, ['megaphone', 436, 46], ['drum', 896, 64], ['bell', 992, 40], ['top-hat', 156, 44]),
];

export default crimeScene({
  number: 19,
  title: 'The Stage',
  place: [backcloth, moonSwing, castle, lake, accident, proscenium, royalBox, piano, orchestra],
  objects: [
    { prop: metronome, size: 54, on: 456 },
    { prop: 'trumpet', size: 62, on: 596, turn: 25 },
    { prop: 'crown', size: 46, on: 329 },
    { prop: 'accordion', size: 60, on: 581 },
    { prop: binoculars('#e9e2ee'), size: 46, on: 366, dx: -6, turn: 14 },
    { prop: 'maracas', size: 56, on: 539, turn: 80, squash: 0.75 },
    { prop: 'dove', size: 50, on: 268 },
    { prop: 'folding-hand-fan', size: 56, on: 338, turn: 8 },
    { prop: 'red-paper-lantern', size: 48, from: 166, dx: -7 },
    { prop: 'rose', size: 50, turn: 80, on: 594 },
  ],
  front: [musicStand(796, 604, 0.8)],
  light: [
    beam('800,90 840,110 640,500 370,490', { colour: '#fff4d8', strength: 0.2 }),
    glow(500, 460, 190, { colour: '#fff4d8', strength: 0.28, squash: 0.26 }),
    glow(512, 570, 420, { colour: LAMPLIGHT, strength: 0.12, squash: 0.3 }),
  ],
});
