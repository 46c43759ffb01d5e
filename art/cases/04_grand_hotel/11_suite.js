import { crimeScene } from '../../kit/crime_scene.js';
import { pouffe, swag, velvet } from '../../kit/drapery.js';
import { curtains, framed, nightWindow, tableLamp, wallLamp } from '../../kit/fittings.js';
import { cabinet, floorShadow, shelving, table } from '../../kit/furniture.js';
import { ballMask } from '../../kit/headwear.js';
import { beam, glow } from '../../kit/light.js';
import { hatbox, LEATHER, openSuitcase } from '../../kit/luggage.js';
import { every, times } from '../../kit/maths.js';
import { beaded, GILT, mirrored, roundPaint, solid } from '../../kit/modelling.js';
import { binoculars } from '../../kit/optics.js';
import { moon, mountains } from '../../kit/outdoors.js';
import { BRASS, ICE, INK, IRON, PAPER, shade, SNOW, STEEL, WALNUT } from '../../kit/palette.js';
import { pearls, pocketWatch } from '../../kit/personal_effects.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { emblem, hang, lay, row, stand } from '../../kit/props.js';
import { boardFloor, mottled, paperedWall, rug, wainscot } from '../../kit/surfaces.js';
import { across, circle, clipped, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke } from '../../kit/svg.js';
import { perfume } from '../../kit/vessels.js';
import { champagne, cloche, flowerVase } from './finery.js';

const IVORY = '#cdbda2';
const ROSEWOOD = '#94573a';
const VELVET = '#23666a';
const SATIN = '#b85a70';
const BED_MIDDLE = 346;

const room = [
  paperedWall({ height: 380, colour: '#5f3c66', motif: 'stripe' }),
  wallLamp(646, 290),
  wainscot({ y: 376, height: 108, colour: '#4a2c48', panel: 114 }),
  boardFloor({ top: 484, colour: '#7a5238', board: 56 }),
  rug({ x: 70, y: 690, width: 760, colour: '#2c4468', border: '#8a6a78' }),
];

const HEADBOARD = 'M240 430V344Q280 344 300 318Q346 284 392 318Q412 344 452 344V430Z';
const PILLOW = 'M248 384Q294 374 340 384Q334 404 342 426Q294 434 246 426Q254 404 248 384Z';
const QUILT = 'M240 436H452L496 500Q502 540 498 566Q346 584 194 566Q190 540 196 500Z';

const fourPoster = [
  rect(228, 170, 236, 270, velvet(shade(VELVET, -0.3), 9)),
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
    shadowed({}, path('M178 170H268Q256 300 202 356Q220 400 216 432H178Z', velvet(VELVET, 4))),
    stroke('M178 350q12 12 26 6', BRASS, 5),
  ]),
  rect(182, 150, 328, 27, shade(VELVET, -0.4)),
  every(82, 182, 500, (x) => swag(x, 176, 82, 18, VELVET)),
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
  row(466, ['candle', 728, 46], ['purse', 772, 38], [flowerVase, 826, 76]),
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
  stand(champagne, 926, 590, 70),
  stand(cloche, 984, 622, 62),
];

const wardrobe = [
  shelving({ x: -12, y: 170, width: 166, height: 344, shelves: [250, 416, 500] }),
  row(250, [hatbox(VELVET), 34, 52], ['top-hat', 104, 50]),
  stroke('M0 272H142', STEEL, 3),
  [hang('dress', 40, 272, 86), hang('kimono', 104, 272, 78)],
  row(416, ['camera', 104, 44]),
  row(500, ['wrapped-gift', 38, 48], ['handbag', 102, 50]),
];

const strewn = [
  openSuitcase([14, 570, 122, 44], LEATHER.tan),
  lay('socks', 56, 570, 42, { turn: 20 }),
  lay('ribbon', 108, 560, 38),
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
    pouffe({ x: 824, y: 542, width: 120, colour: SATIN }),
    strewn,
  ],
  objects: [
    { prop: ballMask('#3c2f78'), size: 56, turn: 10, dy: 4 },
    { prop: perfume('#a98ae6'), size: 48, on: 468 },
    { prop: 'chocolate-bar', size: 50, turn: 20, squash: 0.85, dy: 4 },
    { prop: 'lipstick', size: 46, on: 542, dx: -16 },
    { prop: 'crown', size: 46, on: 219 },
    { prop: pearls, size: 58, from: 252 },
    { prop: binoculars('#a8323e'), size: 50, on: 426 },
    { prop: 'high-heeled-shoe', size: 50, on: 416 },
    { prop: 'ring', size: 44, on: 546, dx: 12 },
    { prop: pocketWatch, size: 50, on: 630 },
  ],
  front: [lay('page-with-curl', 684, 626, 36, { turn: 24, squash: 0.7 })],
  light: [
    glow(400, 430, 280, { strength: 0.16 }),
    glow(780, 480, 230, { strength: 0.18 }),
    beam('896,430 1016,430 960,650 700,650', { colour: ICE, strength: 0.16 }),
  ],
});
