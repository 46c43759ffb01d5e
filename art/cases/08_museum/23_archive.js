import { crimeScene } from '../../kit/crime_scene.js';
import { ladder } from '../../kit/equipment.js';
import { hangingLamp, nightWindow, signboard } from '../../kit/fittings.js';
import { block, books, crate, floorShadow, shelving, table } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { roundPaint, solid } from '../../kit/modelling.js';
import { moon } from '../../kit/outdoors.js';
import { BRASS, ICE, INK, IRON, OAK, PAPER, shade } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker } from '../../kit/police.js';
import { lay, row, stand } from '../../kit/props.js';
import { quillAndInk, rubberStamp, typewriter } from '../../kit/stationery.js';
import { boardFloor, grained, plasterWall, recede } from '../../kit/surfaces.js';
import { at, circle, downward, ellipse, faded, outline, path, rect } from '../../kit/svg.js';
import { stroke } from '../../kit/svg.js';
import { ammonite, bellJar, marbleBust } from './exhibits.js';

const STACKS = '#2f4f48';
const FILE_COLOURS = ['#8a6a44', '#6e3430', '#a8946c', '#3c5468', '#5c6440'];

/** One bay of the stacks, seen end on; its shelves face the aisle. */
function bay(x, width, depth) {
  const [left, top] = recede([x, 60], depth);
  const [right, foot] = recede([x + width, 520], depth);
  const pitch = (foot - top) / 8;
  const shelves = times(7, (i) => top + (i + 1.8) * pitch);
  return [
    shelving({ x: left, y: top, width: right - left, height: foot - top, shelves, colour: STACKS }),
    shelves.map((y) => books(left + 12, y - 2, right - left - 24, pitch - 12)),
    faded(depth * 1.5, rect(left - 6, top - 4, right - left + 12, foot - top + 4, '#0e1c30')),
  ];
}

const aisle = [
  plasterWall({ height: 420, colour: '#27404c' }),
  boardFloor({ top: 410, colour: '#755033' }),
  nightWindow({
    x: 462,
    y: 150,
    width: 100,
    height: 160,
    arched: true,
    panes: [3, 4],
    view: moon(534, 206, 12),
    colour: '#6c8088',
  }),
  [
    [240, 0.28],
    [130, 0.16],
    [10, 0.04],
  ].map(([x, depth]) => [bay(x, 190, depth), bay(834 - x, 190, depth)]),
  signboard('SILENCE', 512, 354, { size: 14 }),
  stand('potted-plant', 506, 428, 56),
  [hangingLamp(340, 196), hangingLamp(684, 196)],
];

/** A row of box files standing at height y. */
function boxFiles(x, y, count) {
  const random = seeded(x + y);
  return every(21, x, x + count * 21, (left) => [
    rect(left, y - 56, 20, 56, roundPaint(random.pick(FILE_COLOURS)), { rx: 1.5 }),
    rect(left + 4, y - 48, 12, 16, shade(PAPER, -0.2)),
    circle(left + 10, y - 13, 3.5, INK, outline(BRASS, 1)),
  ]);
}

/** The ends of rolled charts, heaped on a shelf at height y. */
const rolls = (x, y, count) =>
  times(3, (layer) =>
    times(count - layer, (i) => {
      const middle = [x + layer * 8 + i * 16, y - 8 - layer * 14];
      return [
        circle(...middle, 8, '#cdb888', outline('#6a5636', 1)),
        circle(...middle, 3, '#5a4628'),
      ];
    }),
  );

const nearShelves = [
  [-20, 864].map((x) =>
    shelving({ x, y: 90, width: 180, height: 522, shelves: [208, 286, 366, 446, 520, 594] }),
  ),
  [boxFiles(-8, 206, 2), row(206, ['amphora', 122, 52]), boxFiles(958, 206, 4)],
  [rolls(8, 284, 4), row(284, ['owl', 108, 50]), boxFiles(878, 284, 3)],
  [row(284, [marbleBust, 984, 58]), boxFiles(62, 364, 4), row(364, ['abacus', 28, 46])],
  [row(364, ['beetle', 908, 36]), bellJar(908, 363, 56), rolls(962, 364, 4)],
  [row(444, [ammonite, 116, 42], ['film-projector', 44, 58]), boxFiles(878, 444, 3)],
  [boxFiles(-6, 518, 4), row(518, ['coral', 116, 44], ['balance-scale', 910, 52])],
  [books(950, 518, 74, 52), rolls(82, 592, 4), boxFiles(940, 592, 4)],
  row(592, ['card-file-box', 906, 46]),
];

const drawer = (x, y, isOut) => [
  isOut && [rect(x, y, 34, 24, '#1c120c'), rect(x + 1, y + 2, 32, 12, PAPER)],
  at(
    { x, y: isOut ? y + 11 : y },
    rect(
      0,
      0,
      34,
      24,
      downward(shade(OAK, isOut ? 0.3 : 0.12), OAK),
      outline(shade(OAK, -0.6), 1.2),
    ),
    rect(9, 4, 16, 8, PAPER, outline(BRASS, 1.4)),
    stroke('M12 17q5 5 10 0', shade(BRASS, 0.2), 2.2),
  ),
];

const catalogue = [
  floorShadow(236, 512, 232),
  grained(
    block({ x: 236, y: 372, width: 232, height: 140, depth: 0.08, colour: shade(OAK, -0.15) }),
  ),
  times(24, (i) => 23 - i).map((i) =>
    drawer(241 + (i % 6) * 37.6, 382 + Math.floor(i / 6) * 29, [2, 7, 16].includes(i)),
  ),
  row(368, ['candle', 256, 46], ['bellhop-bell', 364, 36]),
  signboard('A - Z', 352, 504, { size: 9, colour: BRASS }),
];

const readingLamp = (x, y) =>
  at(
    { x, y },
    glow(0, -40, 120, { strength: 0.5 }),
    solid('M-18 0q2-9 15-10V-54h6V-10q13 1 15 10Z', BRASS),
    ellipse(0, -52, 30, 5, '#fff0c0'),
    path('M-34-52Q-32-74-18-74H18Q32-74 34-52Z', downward('#1c6a44', '#58c080')),
  );

const readingDesk = [
  table({ x: 540, y: 426, width: 280, height: 98, depth: 0.16 }),
  path('M594 420L588 392H690L722 420Z', '#2f5c48', outline(BRASS, 1)),
  [readingLamp(650, 396), lay('open-book', 644, 410, 54, { squash: 0.6 })],
  row(422, ['hot-beverage', 690, 26], ['glasses', 596, 34]),
  row(514, ['wastebasket', 600, 50], ['briefcase', 730, 54]),
];

const rollingLadder = [
  stroke('M700 150H870', BRASS, 4),
  ladder([770, 146], [790, 548]),
  [790, 834].map((x) => circle(x, 552, 7, IRON, outline(BRASS, 2))),
];

function scatteredPapers(x, y, count) {
  const random = seeded(x);
  return times(count, () =>
    at(
      { x: x + random(-110, 110), y: y + random(-26, 26), turn: random(-70, 70), squash: 0.5 },
      rect(-13, -17, 26, 34, shade(PAPER, random(-0.35, -0.1)), outline('#0004', 1)),
      stroke('M-8-10H8M-8-3H8M-8 4H3', '#5a4c3c', 1.3),
    ),
  );
}

const ransacking = [
  [scatteredPapers(372, 556, 16), scatteredPapers(780, 614, 4)],
  chalkOutline(628, 578, { scale: 0.8, flip: true }),
  crate({ x: 150, y: 520, width: 76, height: 56, label: '1887' }),
  stand('globe-showing-europe-africa', 192, 516, 54),
  lay('world-map', 306, 592, 62, { turn: -14, squash: 0.6 }),
  lay('open-file-folder', 504, 540, 46, { squash: 0.75 }),
  lay('newspaper', 814, 604, 52, { turn: 20, squash: 0.7 }),
  lay('envelope', 374, 612, 38, { turn: -16, squash: 0.7 }),
  [stand('mouse', 280, 544, 36), evidenceMarker(1, 612, 556)],
];

export default crimeScene({
  number: 23,
  title: 'The Archive',
  place: [aisle, catalogue, readingDesk, rollingLadder, nearShelves, ransacking],
  objects: [
    { prop: 'magnifying-glass-tilted-right', size: 54, turn: 20, squash: 0.85 },
    { prop: 'hourglass-done', size: 52, on: 206 },
    { prop: typewriter, size: 60, on: 423 },
    { prop: rubberStamp, size: 45, on: 368 },
    { prop: 'microscope', size: 54, on: 592, dx: 4 },
    { prop: 'scroll', size: 50, on: 206 },
    { prop: 'radio', size: 54, on: 367 },
    { prop: 'mantelpiece-clock', size: 58, on: 444 },
    { prop: quillAndInk, size: 58, on: 400 },
    { prop: 'locked', size: 46, turn: 15, dy: -6 },
  ],
  front: [stand('books', 188, 636, 56)],
  light: [
    beam('466,200 558,200 640,600 400,600', { colour: ICE, strength: 0.18 }),
    glow(650, 380, 260, { strength: 0.2 }),
    glow(330, 300, 260, { strength: 0.14 }),
  ],
});
