import { crimeScene } from '../../kit/crime_scene.js';
import { curtains, framed, nightWindow, tableLamp } from '../../kit/fittings.js';
import { books, cabinet, shelf, shelving, table } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { moon, mountains, treeLine } from '../../kit/outdoors.js';
import { ICE, OAK } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker, footprints, policeTape } from '../../kit/police.js';
import { emblem, hang, lay, row, stand } from '../../kit/props.js';
import { boardFloor, paperedWall, rug, wainscot } from '../../kit/surfaces.js';
import { radial, rect } from '../../kit/svg.js';

const room = [
  paperedWall({ height: 335, colour: '#27565a' }),
  wainscot({ y: 330, height: 150 }),
  boardFloor({ top: 480, colour: '#6a4429' }),
  rug({ x: 130, y: 668, width: 760, colour: '#7c2430', border: '#2b3c64' }),
  chalkOutline(490, 582, { scale: 0.95 }),
  footprints([790, 505], [1010, 625]),
];

const gardenWindow = [
  nightWindow({
    x: 585,
    y: 110,
    width: 205,
    height: 174,
    view: [
      moon(738, 168, 17),
      mountains({ x: 585, y: 284, width: 205, height: 95 }),
      treeLine({ x: 585, y: 288, width: 205, height: 56 }),
    ],
  }),
  curtains({ x: 548, y: 96, width: 280, height: 300, drape: 62 }),
  row(282, ['candle', 712, 52], ['cactus', 756, 42]),
];

const gallery = [
  framed(
    { x: 322, y: 142, width: 136, height: 128 },
    rect(322, 142, 136, 128, radial('#6d7a52', '#262c22')),
    emblem('horse-face', 390, 214, 92),
  ),
  hang('mirror', 286, 168, 70),
  hang('crossed-swords', 500, 168, 58),
  shelf({ x: 20, y: 252, width: 225 }),
  [books(28, 250, 60), row(250, ['owl', 182, 52], ['globe-showing-americas', 224, 42])],
  shelf({ x: 40, y: 322, width: 190 }),
  [books(160, 320, 62, 44), row(320, ['sailboat', 76, 48], ['chess-pawn', 128, 36])],
];

const bookcase = [
  shelving({ x: 858, y: 110, width: 190, height: 385, shelves: [208, 304, 398, 476] }),
  [books(872, 206, 62), row(206, ['amphora', 955, 54])],
  [books(940, 302, 84, 66), row(302, ['trophy', 903, 56])],
  [books(872, 396, 34), row(396, ['teddy-bear', 928, 46])],
  [books(872, 474, 90, 54), row(474, ['card-file-box', 992, 46])],
];

const desk = [
  rect(350, 410, 140, 85, '#140c0a'),
  shelf({ x: 352, y: 468, width: 136 }),
  row(466, ['books', 462, 44]),
  [272, 482].map((x) => cabinet({ x, y: 400, width: 92, height: 116, rows: 3, columns: 1 })),
  cabinet({ x: 264, y: 398, width: 318, height: 14, rows: 0, depth: 0.11, top: OAK }),
  tableLamp(326, 388, 98),
  row(390, ['fountain-pen', 372, 30], ['scroll', 474, 42], ['telephone', 532, 54]),
];

const clutter = [
  stand('potted-plant', 190, 522, 160),
  table({ x: 16, y: 452, width: 96, height: 66, depth: 0.06 }),
  row(446, ['radio', 62, 58]),
  row(522, ['wastebasket', 610, 54], ['chair', 700, 136]),
  stand('briefcase', 800, 540, 66),
  stand('closed-umbrella', 118, 560, 74, { turn: 20 }),
  stand('mans-shoe', 150, 626, 56),
  lay('page-facing-up', 330, 546, 48, { turn: -35, squash: 0.7 }),
  lay('envelope', 612, 552, 42, { turn: 16, squash: 0.75 }),
  lay('newspaper', 780, 604, 66, { turn: 24, squash: 0.7 }),
  stand('cat', 966, 590, 68),
  [evidenceMarker(1, 400, 545), evidenceMarker(2, 660, 622)],
];

export default crimeScene({
  number: 1,
  title: 'The Study',
  place: [room, gardenWindow, gallery, bookcase, desk, clutter],
  objects: [
    { prop: 'magnifying-glass-tilted-left', size: 50, on: 392 },
    { prop: 'old-key', size: 50, turn: 60, dy: -4 },
    { prop: 'gloves', size: 58, turn: -15, squash: 0.85 },
    { prop: 'hourglass-done', size: 50, on: 206, dx: -4 },
    { prop: 'wine-glass', size: 54, on: 282 },
    { prop: 'violin', size: 84, on: 570, turn: -18 },
    { prop: 'camera', size: 52, on: 396 },
    { prop: 'top-hat', size: 52, on: 466 },
    { prop: 'dagger', size: 56, turn: 30, squash: 0.85 },
    { prop: 'teapot', size: 56, on: 250 },
  ],
  front: [
    lay('coat', 222, 600, 78, { turn: -50, squash: 0.7 }),
    policeTape([-10, 232], [150, 100]),
  ],
  light: [
    glow(326, 330, 300, { strength: 0.26 }),
    beam('600,290 780,290 800,660 500,660', { colour: ICE, strength: 0.12 }),
  ],
});
