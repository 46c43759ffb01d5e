import { crimeScene } from '../../kit/crime_scene.js';
import { brokenGlass } from '../../kit/debris.js';
import { framed, nightWindow, signboard } from '../../kit/fittings.js';
import { block, floorShadow } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { times } from '../../kit/maths.js';
import { archway, mirrored, solid } from '../../kit/modelling.js';
import { mountains, nightSky } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, ICE, INK, IRON, PAPER, shade } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { column } from '../../kit/stonework.js';
import { mottled, moulding, plasterWall, shadowBelow, tiledFloor } from '../../kit/surfaces.js';
import { wainscot } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, outline, path, rect, shadowed } from '../../kit/svg.js';
import { stroke } from '../../kit/svg.js';
import { ammonite, bellJar, BONE, GOLD, LAPIS, marbleBust, pharaohsMask } from './exhibits.js';

const MARBLE = '#b4aca0';
const SOCKET = '#2a1a1c';

const scarab = drawnProp(
  'scarab',
  mirrored(
    64,
    solid('M52 56Q20 52 4 24Q-4 96 52 96Z', GOLD, 2),
    stroke('M12 50Q24 68 46 68M16 70Q28 82 46 82', LAPIS, 6),
  ),
  circle(64, 28, 13, '#d04430', outline(GOLD, 4)),
  ellipse(64, 76, 20, 30, '#28b0a8', outline(GOLD, 4)),
  stroke('M46 68H82M64 68V104', GOLD, 3),
);

const hopliteHelmet = drawnProp(
  'hoplite-helmet',
  solid('M30 30Q40-2 80 4Q128 16 122 92L104 70Q100 30 48 40Z', '#c03030'),
  solid('M22 70Q22 30 62 30T102 76L110 112H76L68 92 58 108 18 124Z', '#c08840', 2),
  path('M20 72Q40 60 56 74Q44 84 30 82L24 122H17Z', SOCKET),
  stroke('M26 58Q60 50 100 70', '#f0cc80', 3),
);

const hall = [
  plasterWall({ height: 370, colour: '#7c3432' }),
  wainscot({ y: 366, height: 80, colour: '#5c5a62' }),
  tiledFloor({ top: 446, colours: ['#9c968c', '#46505e'], tile: 150 }),
  path(archway(590, 130, 400, 236), '#1c3048', outline(MARBLE, 10)),
  [
    [624, 216],
    [744, 160],
    [864, 216],
  ].map(([x, y]) =>
    nightWindow({
      x,
      y,
      width: 92,
      height: 346 - y,
      arched: true,
      panes: [2, 3],
      colour: '#44506c',
    }),
  ),
  moulding({ y: 112, height: 30, colour: MARBLE }),
  [172, 552, 1020].map((x) => column({ x, foot: 452, colour: MARBLE })),
];

const paintings = [
  framed(
    { x: 14, y: 176, width: 120, height: 100 },
    nightSky({ x: 14, y: 176, width: 120, height: 100, horizon: '#e0a070' }),
    mountains({ x: 14, y: 266, width: 120, height: 56 }),
  ),
  [hang('shield', 40, 296, 50), hang('crossed-swords', 106, 298, 50)],
  // The thief cut this canvas from its frame.
  at(
    { x: 362, y: 236, turn: 5 },
    framed(
      { x: -76, y: -72, width: 152, height: 144, border: 17 },
      rect(-76, -72, 152, 144, '#3c5a50'),
      path('M-52-48L-10-44 50-50 46 0 52 36 30 48-8 44-54 50-48 4Z', '#3a1c1c', outline(PAPER, 2)),
      stroke('M0-44V44M-48 0H46', '#7c5630', 8, { strokeLinecap: 'butt' }),
      solid('M52 36L30 48Q36 30 26 22Q44 22 52 36Z', PAPER),
    ),
  ),
  signboard('THE SNOW QUEEN', 362, 334, { size: 11, colour: BRASS }),
  [
    [240, 206, 'sunflower'],
    [240, 296, 'pear'],
    [484, 216, 'sailboat'],
    [484, 304, 'peacock'],
  ].map(([x, y, subject]) =>
    framed(
      { x: x - 32, y: y - 36, width: 64, height: 72, border: 8 },
      rect(x - 32, y - 36, 64, 72, downward('#28383a', '#5c6448')),
      emblem(subject, x, y + 2, 42),
    ),
  ),
];

const bone = (d, width, colour = BONE) => [
  stroke(d, shade(colour, -0.6), width + 3),
  stroke(d, colour, width),
];

/** The point `share` of the way from the dinosaur's neck to the tip of its tail. */
const spine = (share) => [
  690 + 320 * share,
  250 + 120 * share ** 2 - 14 * Math.sin(share * 10.5 - 2.4) * (1 - share),
];

const vertebra = (i) => {
  const [x, y] = spine(i / 25);
  const pose = { x, y, turn: i * 1.5, scale: 1.1 - i / 36 };
  return at(pose, solid('M-7-6H-3L0-20H5L4-6H7Q4 0 7 7H-7Q-4 0-7-6Z', BONE));
};

const rib = (i) => {
  const [x, y] = spine(0.13 + i * 0.042);
  const length = 56 + 32 * Math.sin(0.4 + i * 0.42);
  return bone(`M${x} ${y}q16 ${length * 0.6}-8 ${length}`, 4.5);
};

const hindLeg = (pose, colour) =>
  at(
    pose,
    bone('M0 0L-30 66', 14, colour),
    bone('M-28 70L14 120', 9, colour),
    bone('M14 122L0 160', 7, colour),
    bone('M0 160l-32 5m32-5l-22 10m22-10l12 7', 5, colour),
    [circle(-30, 68, 9, colour), circle(14, 121, 7, colour)],
  );

const teeth = (count, length) => path(`M0 0${`l4 ${length} 4 ${-length}`.repeat(count)}Z`, PAPER);

const skull = at(
  { x: 686, y: 240 },
  at({ x: -92, y: 44, turn: -20 }, teeth(8, -10)),
  solid('M2 4Q8 30-20 36L-90 56-96 44-24 18Z', BONE),
  at({ x: -104, y: 4, turn: 2 }, teeth(9, 13)),
  solid('M10-10Q6-44-28-44Q-44-44-56-34L-98-26Q-112-18-106 6L-30 8Q-10 24 6 12Z', BONE),
  path('M-38-34q16-4 14 10l-6 16q-10-10-8-26M-48-24q4 12 0 20l-26-2q6-14 26-18', SOCKET),
  [ellipse(-94, -15, 6, 3.5, SOCKET), ellipse(-9, -12, 6, 14, SOCKET)],
);

const dinosaur = [
  floorShadow(610, 500, 400),
  mottled(
    block({
      x: 610,
      y: 470,
      width: 400,
      height: 30,
      depth: 0.13,
      colour: '#4a3c38',
      top: '#a08458',
    }),
  ),
  stroke('M716 262V452M930 320V452', IRON, 4),
  shadowed(
    { dx: 4, dy: 5, blur: 3 },
    hindLeg({ x: 868, y: 282, turn: -8 }, shade(BONE, -0.3)),
    bone(`M${times(26, (i) => spine(i / 25)).join('L')}`, 3),
    [times(8, rib), times(26, vertebra), skull],
    solid('M820 268Q850 252 888 282L868 296 884 330 852 304 836 340 834 294Z', BONE),
    hindLeg({ x: 850, y: 290, turn: 10 }, BONE),
    bone('M738 282l-14 38-20 4m0 0l-12 8m12-8l-14-2', 5),
  ),
  row(460, ['nest-with-eggs', 668, 46], ['herb', 760, 44], ['rock', 966, 42]),
  signboard('TYRANNOSAURUS', 910, 486, { size: 11, colour: BRASS }),
];

/** A labelled pedestal with the middle of its top edge at (x, y). */
function plinth({ x, y, width = 66, height, colour = '#a9a49c' }) {
  const left = x - width / 2;
  const slab = (top) => block({ x: left, y: top, width, height: 8, depth: 0.04, colour });
  return [
    floorShadow(left, y + height, width, 0.04),
    mottled(
      slab(y + height - 8),
      block({ x: left + 5, y, width: width - 10, height: height - 10, depth: 0.03, colour }),
      shadowBelow(left + 5, y + 8, width - 10, 10),
      slab(y),
    ),
    rect(x - 12, y + 17, 24, 10, BRASS, outline(shade(BRASS, -0.5), 1)),
    stroke(`M${x - 8} ${y + 22}h16`, INK, 1.5),
  ];
}

/** Each is [x, top, foot, what stands on it, its size]. The far ones come first. */
const PEDESTALS = [
  [214, 424, 500, marbleBust, 72],
  [299, 446, 510],
  [572, 452, 510, 'moai', 58],
  [79, 478, 560],
  [803, 536, 610],
  [160, 526, 596, 'coral', 52],
  [256, 552, 616, 'diya-lamp', 46],
  [896, 556, 636, 'monarch-butterfly', 34],
  [25, 576, 660],
];

const pedestals = PEDESTALS.map(([x, y, foot, prop, size], i) => [
  plinth({ x, y, height: foot - y, colour: ['#a9a49c', '#3f6a66', '#8a7a68'][i % 3] }),
  prop && stand(prop, x, y - 3, size),
]);

/** One step of the display stand: a marble ledge over a velvet front. */
const tier = ([x, y, width]) => [
  mottled(
    block({ x: x + 4, y, width: width - 8, height: 630 - y, depth: 0.05, colour: '#28385c' }),
  ),
  shadowBelow(x + 4, y + 7, width - 8, 14),
  block({ x, y, width, height: 7, depth: 0.055, colour: BRASS, top: MARBLE }),
];

const displayStand = [
  floorShadow(326, 630, 222, 0.2),
  [
    [346, 476, 190],
    [336, 530, 206],
    [324, 596, 224],
  ].map(tier),
  row(470, ['funeral-urn', 380, 52]),
  row(522, ['chess-pawn', 436, 36]),
  row(587, ['scroll', 432, 38]),
  signboard('ANTIQUITIES', 436, 617, { size: 11, colour: BRASS }),
];

const smashedCase = [
  brokenGlass(716, 604, 70),
  plinth({ x: 700, y: 548, width: 80, height: 50, colour: '#6a4429' }),
  ellipse(696, 540, 24, 8, CRIMSON, outline(BRASS, 2)),
  path(
    'M664 546V496l12 18 6-6 8 26 14-8 10 10 8-30 14-12V546Z',
    '#bfe0f04d',
    outline('#e4f4fa', 1.2),
  ),
  [evidenceMarker(1, 600, 580), footprints([600, 560], [590, 510])],
  lay('flashlight', 584, 610, 44, { turn: 30, squash: 0.8 }),
  lay('gloves', 808, 624, 44, { turn: 40, squash: 0.7 }),
  [stand('amphora', 978, 600, 92), stand('long-drum', 110, 630, 62)],
  [bellJar(896, 552, 62), lay('ticket', 200, 618, 38, { turn: -20, squash: 0.7 })],
];

export default crimeScene({
  number: 22,
  title: 'The Gallery',
  place: [hall, paintings, dinosaur, pedestals, displayStand, smashedCase],
  objects: [
    { prop: 'postal-horn', size: 54, on: 588 },
    { prop: scarab, size: 54, on: 523 },
    { prop: 'dodo', size: 58, on: 475 },
    { prop: ammonite, size: 50, on: 533 },
    { prop: hopliteHelmet, size: 54, on: 470 },
    { prop: 'ring', size: 46, turn: -50, dy: -14 },
    { prop: pharaohsMask, size: 56, on: 443 },
    { prop: 'teapot', size: 52, on: 522 },
    { prop: 'mammoth', size: 52, on: 573, dx: 4 },
    { prop: 'compass', size: 46, on: 589 },
  ],
  front: bellJar(79, 475, 84),
  light: [
    beam('340,140 390,140 540,600 220,600', { strength: 0.2 }),
    glow(400, 480, 360, { strength: 0.2 }),
    beam('630,230 950,230 900,630 520,630', { colour: ICE, strength: 0.1 }),
  ],
});
