import { crimeScene } from '../../kit/crime_scene.js';
import { curtains, framed, nightWindow, tableLamp, wallLamp } from '../../kit/fittings.js';
import { cabinet, floorShadow, shelving, table } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every, times } from '../../kit/maths.js';
import { beaded, mirrored, roundPaint, solid } from '../../kit/modelling.js';
import { moon, mountains } from '../../kit/outdoors.js';
import { BRASS, ICE, INK, IRON, PAPER, shade, SNOW, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { boardFloor, mottled, paperedWall, rug, shadowBelow } from '../../kit/surfaces.js';
import { wainscot } from '../../kit/surfaces.js';
import { across, at, circle, clipped, downward, ellipse, outline } from '../../kit/svg.js';
import { path, rect, shadowed, stroke } from '../../kit/svg.js';
import { CHAMPAGNE, CLOCHE, FLOWER_VASE, GILT, hatbox, SILVER, suitcase } from './finery.js';

const IVORY = '#cdbda2';
const ROSEWOOD = '#94573a';
const VELVET = '#23666a';
const SATIN = '#b85a70';
const BED_MIDDLE = 346;

const PEARLS = drawnProp(
  'pearls',
  stroke('M64 8C10 14 14 84 64 98C114 84 118 14 64 8', '#8a8494', 13, beaded(12)),
  stroke('M64 8C10 14 14 84 64 98C114 84 118 14 64 8', '#fffaf0', 10.5, beaded(12)),
  path('M64 100q20 18 0 25q-20-7 0-25Z', '#2fb080', outline('#f0c050', 3)),
);

const PERFUME = drawnProp(
  'perfume',
  stroke('M50 36H84', '#f0c050', 5),
  ellipse(96, 42, 18, 14, roundPaint('#e8729a')),
  rect(40, 28, 18, 28, GILT, { rx: 4 }),
  solid('M30 54H68L88 84 70 122H28L10 84Z', '#a98ae6'),
  stroke('M12 84H86M38 56L32 84l8 36M60 56l6 28-8 36', '#f0e4ff', 2),
);

const POCKET_WATCH = drawnProp(
  'pocket-watch',
  stroke('M56 14C96-6 130 30 114 62T120 116', '#f0c050', 6, beaded(6)),
  circle(52, 18, 10, 'none', outline('#f0c050', 4)),
  rect(45, 22, 14, 12, GILT),
  [circle(52, 78, 47, GILT), circle(52, 78, 37, '#fffaf0', outline('#8a6420', 2))],
  times(12, (i) => at({ x: 52, y: 78, turn: i * 30 }, stroke('M0-32v5', INK, 2.5))),
  stroke('M52 54V78L37 68', INK, 4),
  stroke('M82 58L64 82l8 4-14 26', '#7d8ea8', 1.6),
);

const MASK = drawnProp(
  'mask',
  path('M104 52Q96 22 122 10Q132 40 104 52Z', '#4fc4c0'),
  path(
    'M4 46Q36 40 64 58Q92 40 124 46Q122 96 86 96Q72 94 64 82Q56 94 42 96Q6 96 4 46Z' +
      'M22 64Q34 84 52 74Q42 58 22 64ZM106 64Q94 84 76 74Q86 58 106 64Z',
    '#3c2f78',
    { fillRule: 'evenodd', ...outline('#f0c050', 4) },
  ),
);

const OPERA_GLASSES = drawnProp(
  'opera-glasses',
  stroke('M40 48H88M40 78H88M64 34V78', '#dcae4e', 8),
  mirrored(64, [
    rect(20, 22, 28, 18, GILT, { rx: 4 }),
    solid('M18 38H50L58 94H10Z', '#a8323e'),
    rect(6, 90, 54, 14, GILT, { rx: 4 }),
  ]),
);

const room = [
  paperedWall({ height: 380, colour: '#5f3c66', motif: 'stripe' }),
  wallLamp(646, 290),
  wainscot({ y: 376, height: 108, colour: '#4a2c48', panel: 114 }),
  boardFloor({ top: 484, colour: '#7a5238', board: 56 }),
  rug({ x: 70, y: 690, width: 760, colour: '#2c4468', border: '#8a6a78' }),
];

const folds = (colour, count) =>
  across(...times(2 * count + 1, (i) => shade(colour, i % 2 ? 0.06 : -0.42)));

const HEADBOARD = 'M240 430V344Q280 344 300 318Q346 284 392 318Q412 344 452 344V430Z';
const PILLOW = 'M248 384Q294 374 340 384Q334 404 342 426Q294 434 246 426Q254 404 248 384Z';
const QUILT = 'M240 436H452L496 500Q502 540 498 566Q346 584 194 566Q190 540 196 500Z';

const fourPoster = [
  rect(228, 170, 236, 270, folds(shade(VELVET, -0.3), 9)),
  path(HEADBOARD, IVORY, outline(BRASS, 7)),
  times(12, (i) => circle(271 + (i % 6) * 30, 356 + Math.floor(i / 6) * 20, 2.5, '#8a7658')),
  floorShadow(196, 584, 300, 0.2),
  path('M240 412H452L470 446H222Z', shade(PAPER, -0.1)),
  mirrored(BED_MIDDLE, solid(PILLOW, '#f4ecdc')),
  mottled(
    clipped(
      path(QUILT),
      path(QUILT, downward(...[0, 0.08, 0.15, -0.25, -0.4, -0.5].map((lit) => shade(SATIN, lit)))),
      every(50, 46, 520, (x) =>
        stroke(`M${x} 436l150 70v70M${x + 150} 436l-150 70`, '#4a183050', 1.6),
      ),
      path('M220 430H480v20Q346 440 220 452Z', '#eadfca'),
    ),
  ),
  stroke('M196 568Q346 586 496 568', BRASS, 7, beaded(7)),
  mirrored(BED_MIDDLE, [
    rect(184, 150, 13, 436, roundPaint(WALNUT)),
    [440, 478, 572].map((y) => ellipse(190, y, 11, 14, roundPaint(WALNUT))),
    shadowed({}, path('M178 170H268Q256 300 202 356Q220 400 216 432H178Z', folds(VELVET, 4))),
    stroke('M178 350q12 12 26 6', BRASS, 5),
  ]),
  every(82, 182, 500, (x) => [
    path(`M${x} 150h82v26q-41 36-82 0Z`, downward(shade(VELVET, -0.4), shade(VELVET, 0.1))),
    stroke(`M${x} 176q41 36 82 0`, BRASS, 5, beaded(5)),
  ]),
  rect(172, 140, 348, 15, GILT, { rx: 5 }),
  stand('teddy-bear', 346, 436, 52),
  lay('love-letter', 358, 480, 38, { turn: 14, squash: 0.7 }),
  lay('open-book', 240, 490, 44, { turn: -14, squash: 0.65 }),
];

const crackedSafe = [
  shadowed({}, rect(516, 160, 72, 70, IRON, { rx: 4 })),
  [rect(522, 166, 60, 58, '#1a1620'), rect(522, 216, 60, 8, '#5a2a3a')],
  shadowed({ dx: 4 }, path('M588 162L626 152V240L588 228Z', across('#7d8894', '#4c5662'))),
  [ellipse(608, 195, 9, 14, GILT, outline(INK, 1.5)), stroke('M608 186v9', INK, 2)],
];

const swanPicture = framed(
  { x: 780, y: 150, width: 66, height: 76, border: 7 },
  rect(780, 150, 66, 76, downward('#8fb0c0', VELVET)),
  emblem('swan', 813, 192, 46),
);

const nightTable = [
  cabinet({ x: 516, y: 436, width: 84, height: 82, rows: 2, columns: 1, colour: ROSEWOOD }),
  tableLamp(548, 428, 84),
  row(432, ['telephone', 582, 34]),
];

const dressingTable = [
  stroke('M708 450V350M824 450V350', shade(BRASS, -0.2), 6),
  shadowed({}, ellipse(766, 340, 62, 92, GILT)),
  ellipse(766, 340, 53, 83, downward('#a9bed6', '#5d6690')),
  stroke('M732 340l50-58M738 362l58-66', SNOW, 5, { opacity: 0.25 }),
  stroke('M786 366l-34-16m34 16l28-28m-28 28l10 36m-10-36l-36 34m36-34l-6-50', SNOW, 1.3),
  path('M746 252Q766 218 786 252Z', GILT),
  stroke('M722 282Q706 272 703 252', BRASS, 4),
  table({ x: 632, y: 472, width: 236, height: 70, depth: 0.11, colour: ROSEWOOD }),
  row(466, ['candle', 728, 46], ['purse', 772, 38], [FLOWER_VASE, 826, 76]),
];

const pouffe = [
  contactShadow(824, 594, 150),
  path('M764 542V582Q824 604 884 582V542Z', folds(SATIN, 6)),
  ellipse(824, 542, 60, 14, shade(SATIN, 0.1), outline(BRASS, 2)),
];

const balcony = [
  nightWindow({
    x: 892,
    y: 150,
    width: 124,
    height: 278,
    arched: true,
    panes: [2, 4],
    view: [moon(978, 236, 15), mountains({ x: 890, y: 410, width: 130, height: 110 })],
  }),
  curtains({ x: 858, y: 128, width: 196, height: 350, drape: 50, colour: VELVET }),
  footprints([960, 500], [690, 620], SNOW),
  stand(CHAMPAGNE, 926, 590, 70),
  stand(CLOCHE, 984, 622, 62),
];

const wardrobe = [
  shelving({ x: -12, y: 170, width: 166, height: 344, shelves: [250, 416, 500] }),
  row(250, [hatbox(VELVET), 34, 52], ['top-hat', 104, 50]),
  stroke('M0 272H142', SILVER, 3),
  [hang('dress', 40, 272, 86), hang('kimono', 104, 272, 78)],
  row(416, ['camera', 104, 44]),
  row(500, ['wrapped-gift', 38, 48], ['handbag', 102, 50]),
];

const strewn = [
  contactShadow(78, 612, 160),
  path('M22 566L14 524H134L126 566Z', '#7a3040', outline('#6a4022', 6)),
  shadowBelow(20, 528, 108, 36),
  lay('socks', 52, 556, 42, { turn: 20 }),
  lay('ribbon', 100, 556, 38),
  suitcase({ x: 14, y: 566, width: 122, height: 44, colour: '#9a5c30' }),
  lay('gloves', 214, 610, 46, { turn: 50, squash: 0.7 }),
  lay('wilted-flower', 316, 608, 50, { turn: 70, squash: 0.8 }),
  lay('dollar-banknote', 440, 610, 44, { turn: -14, squash: 0.7 }),
  lay('cocktail-glass', 548, 580, 44, { turn: 100 }),
  stand('black-cat', 700, 566, 58),
  lay('flashlight', 760, 614, 42, { turn: -35, squash: 0.85 }),
  [evidenceMarker(1, 598, 626), evidenceMarker(2, 612, 556)],
];

export default crimeScene({
  number: 11,
  title: 'The Suite',
  place: [
    room,
    wardrobe,
    nightTable,
    fourPoster,
    crackedSafe,
    swanPicture,
    balcony,
    dressingTable,
    pouffe,
    strewn,
  ],
  objects: [
    { prop: MASK, size: 56, turn: 10, dy: 4 },
    { prop: PERFUME, size: 48, on: 468 },
    { prop: 'chocolate-bar', size: 50, turn: 20, squash: 0.85, dy: 4 },
    { prop: 'lipstick', size: 46, on: 542, dx: -16 },
    { prop: 'crown', size: 46, on: 219 },
    { prop: PEARLS, size: 58, from: 252 },
    { prop: OPERA_GLASSES, size: 50, on: 426 },
    { prop: 'high-heeled-shoe', size: 50, on: 416 },
    { prop: 'ring', size: 44, on: 546, dx: 12 },
    { prop: POCKET_WATCH, size: 50, on: 630 },
  ],
  front: [lay('page-with-curl', 684, 626, 36, { turn: 24, squash: 0.7 })],
  light: [
    glow(400, 430, 280, { strength: 0.16 }),
    glow(780, 480, 230, { strength: 0.18 }),
    beam('896,430 1016,430 960,650 700,650', { colour: ICE, strength: 0.16 }),
  ],
});
