import { crimeScene } from '../../kit/crime_scene.js';
import { framed } from '../../kit/fittings.js';
import { books, cabinet, crate } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { birdcage, suitcase } from '../../kit/luggage.js';
import { every, times } from '../../kit/maths.js';
import { mirrored } from '../../kit/modelling.js';
import { moon, nightSky, snowCap, treeLine } from '../../kit/outdoors.js';
import { BRASS, ICE, LAMPLIGHT, OAK, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, hang, lay, row, stand } from '../../kit/props.js';
import { around } from '../../kit/spokes.js';
import { typewriter } from '../../kit/stationery.js';
import { boardFloor, grained, masonryWall, mottled, moulding } from '../../kit/surfaces.js';
import { plankWall, recede } from '../../kit/surfaces.js';
import { across, at, circle, clipped, downward, ellipse, faded, outline } from '../../kit/svg.js';
import { path, polygon, radial, rect, stroke } from '../../kit/svg.js';
import { trapdoor } from '../../kit/trapdoor.js';

const TIMBER = '#5f4636';
const DUST_SHEET = '#9aa3bd';

/** The slope of the left roof, from its eaves to the ridge, `depth` into the room. */
const roofLine = (depth) => [recede([-380, 620], depth), recede([512, -170], depth)];
const GABLE_DEPTH = 0.36;

const roofSlope = [
  grained(
    polygon([[0, 0], [512, 0], ...roofLine(GABLE_DEPTH).reverse()], '#2a2028'),
    times(14, (i) => {
      const batten = [-380 + i * 64, 620 - i * 56.7];
      return stroke(`M${recede(batten, GABLE_DEPTH)}L${recede(batten, -0.9)}`, '#1c1418', 2.5);
    }),
  ),
  [GABLE_DEPTH, 0.2, 0].map((depth) => {
    const [rafter, width] = [`M${roofLine(depth).join('L')}`, 30 * (1 - depth)];
    return [
      stroke(rafter, '#0a081266', width + 14),
      stroke(rafter, shade(TIMBER, -0.3), width),
      at({ x: 3, y: 4 }, stroke(rafter, TIMBER, width * 0.45)),
    ];
  }),
];

const roundWindow = [
  circle(512, 296, 86, shade(TIMBER, -0.15), outline('#0a081288', 5)),
  clipped(
    circle(512, 296, 72),
    nightSky({ x: 440, y: 224, width: 144, height: 144 }),
    moon(540, 268, 19),
    treeLine({ x: 440, y: 366, width: 144, height: 54 }),
    snowCap(440, 362, 144),
  ),
  at({ x: 512, y: 296 }, around(6, stroke('M24 0H72', '#a79a88', 5))),
  [24, 73].map((radius) => circle(512, 296, radius, 'none', outline('#a79a88', 6))),
];

const cobweb = (x, y, flip) => {
  const thread = (reach) =>
    `M${reach} 0Q${reach * 0.74} ${reach * 0.2} ${reach * 0.86} ${reach * 0.5}` +
    `Q${reach * 0.54} ${reach * 0.54} ${reach * 0.5} ${reach * 0.86}` +
    `Q${reach * 0.2} ${reach * 0.74} 0 ${reach}`;
  const threads = `M78 45L0 0 45 78${every(16, 18, 84, thread).join('')}`;
  return at({ x, y, flip }, stroke(threads, ICE, 1, { opacity: 0.45 }));
};

const room = [
  plankWall({ height: 460, colour: '#54506a', board: 40 }),
  roundWindow,
  masonryWall({ x: 650, width: 84, height: 460, colour: '#74433c', unit: [36, 17] }),
  mirrored(512, roofSlope),
  boardFloor({ top: 456, colour: '#66544c', board: 110 }),
  footprints([640, 580], [470, 470], '#d5dcec'),
];

const twine = (x, length) => stroke(`M${x} 196v${length}`, '#b9a27a', 1.6);

const tieBeam = [
  [cobweb(0, 218), cobweb(1024, 218, true), cobweb(734, 218)],
  moulding({ y: 196, height: 24, colour: shade(TIMBER, 0.08) }),
  row(197, ['sailboat', 236, 56], ['nest-with-eggs', 352, 44], ['owl', 640, 50]),
  [books(62, 197, 64, 44), row(197, ['trophy', 806, 46], ['sled', 930, 62])],
  [twine(159, 32), twine(868, 66), lay('spider', 868, 272, 32)],
  [hang('scarf', 252, 214, 54), hang('badminton', 348, 214, 58)],
  [hang('bat', 950, 220, 56, { turn: 180 }), hang('military-medal', 692, 262, 44)],
];

const luggage = [
  suitcase([-24, 476, 190, 78], '#34565a'),
  suitcase([-14, 416, 138, 56], '#84482e'),
  row(410, ['radio', 100, 50]),
  row(470, ['thread', 160, 32]),
  hang('banjo', 780, 300, 84, { turn: -45 }),
];

const dressForm = at(
  { x: 246, y: 512 },
  contactShadow(0, 0, 100),
  stroke('M0-196V-22M-32 0Q-24-22 0-24Q24-22 32 0', WALNUT, 7),
  mottled(
    path(
      'M-8-192H8Q10-180 34-176Q40-150 20-120Q40-92 38-66Q0-54-38-66Q-40-92-20-120' +
        'Q-40-150-34-176Q-10-180-8-192Z',
      across('#2c5a58', '#5a9484', '#224248'),
    ),
  ),
  stroke('M-18-178Q-22-150-10-120Q-20-90-19-61M18-178Q22-150 10-120Q20-90 19-61', PAPER, 1.2, {
    strokeDasharray: '4 4',
  }),
  stroke('M-21-120Q0-113 21-120L14-84', '#d8b64e', 4),
  ellipse(0, -194, 10, 6, WALNUT),
  lay('womans-hat', 2, -204, 66, { turn: -14 }),
);

const sheetedArmchair = at(
  { x: 376, y: 506 },
  contactShadow(0, -2, 190),
  mottled(
    path(
      'M-80 0Q-68-36-70-70Q-68-88-50-86Q-54-150-30-156Q0-164 30-156Q54-150 50-86Q68-88 70-70' +
        'Q68-36 82 0Q60 8 44 0Q20 10 0 2Q-24 10-44 0Q-62 8-80 0Z',
      across(shade(DUST_SHEET, -0.42), DUST_SHEET, shade(DUST_SHEET, -0.1)),
    ),
  ),
  faded(
    0.3,
    path('M-46-86Q-40-62-44-54Q0-46 44-54Q40-62 46-86Q0-58-46-86Z', '#1a1c38'),
    path('M-46-54L-52 2-38 1ZM-4-48L-10 4 4 3ZM44-54L38 2 54 3Z', '#1a1c38'),
    path('M-26-152Q-20-110-32-80Q-12-110-26-152ZM20-154Q12-110 26-78Q22-116 20-154Z', '#1a1c38'),
  ),
  stand('black-cat', 4, -54, 56),
);

const gramophone = at(
  { x: 884, y: 442 },
  grained(rect(-36, -30, 72, 30, downward(OAK, WALNUT), { rx: 3 })),
  ellipse(-2, -32, 32, 4, '#15121a'),
  stroke('M36-14h10v8h7M2-36L28-46', BRASS, 3),
  path('M32-30Q46-74-2-132L-42-72Q22-78 24-30Z', downward(BRASS, shade(BRASS, -0.45))),
  at(
    { x: -24, y: -103, turn: 32 },
    ellipse(0, 0, 21, 40, radial('#21140c', '#8a6428', BRASS), outline(shade(BRASS, 0.3), 3)),
  ),
);

const portrait = framed(
  { x: -42, y: -108, width: 84, height: 108, border: 9 },
  rect(-42, -108, 84, 108, radial('#7f8a6a', '#2a3430')),
  path('M-30 0q0-32 22-38v-8q-12-2-10-12l-5-3 6-9q4-20 22-12 18-6 14 12 0 16-9 24v8q20 6 20 38Z'),
);

const lumber = [
  at({ x: 600, y: 470, turn: 4 }, portrait),
  row(468, ['christmas-tree', 500, 78], ['wrapped-gift', 538, 34]),
  cabinet({ x: 832, y: 448, width: 210, height: 104, rows: 3, colour: '#5b3a30' }),
  gramophone,
  stand('jar', 946, 444, 36),
  suitcase([668, 482, 146, 60], '#6e2c38'),
  row(476, ['amphora', 686, 50], ['nesting-dolls', 798, 38]),
  crate({ x: 188, y: 548, width: 96, height: 58, label: 'KEEP' }),
  row(542, ['abacus', 226, 44], ['yarn', 274, 32]),
];

const hatch = trapdoor({ x: 486, y: 624, width: 160, below: downward('#5a381c', LAMPLIGHT) });

const strewn = [
  stand('cricket-game', 132, 576, 66, { turn: -20 }),
  lay('world-map', 330, 566, 54, { turn: -14, squash: 0.6 }),
  lay('love-letter', 440, 548, 36, { turn: 20, squash: 0.7 }),
  lay('open-book', 316, 614, 54, { turn: 10, squash: 0.7 }),
  row(620, ['mouse-trap', 44, 48], ['mouse', 96, 40, { flip: true }]),
  row(622, ['treasure-chest', 956, 74], ['teapot', 884, 46]),
  lay('scroll', 764, 578, 44, { turn: 60, squash: 0.8 }),
  [evidenceMarker(1, 452, 598), evidenceMarker(2, 770, 626)],
];

export default crimeScene({
  number: 3,
  title: 'The Attic',
  place: [room, tieBeam, luggage, sheetedArmchair, dressForm, lumber, hatch, strewn],
  objects: [
    { prop: 'crystal-ball', size: 52, on: 445 },
    { prop: typewriter, size: 56, on: 478 },
    { prop: 'ice-skate', size: 52, on: 630 },
    { prop: birdcage, size: 68 },
    { prop: 'trumpet', size: 58, on: 628, turn: 38 },
    { prop: 'flashlight', size: 48, turn: -30, dy: -2 },
    { prop: 'film-projector', size: 56, on: 412, dx: 4 },
    { prop: 'drum', size: 56, on: 538 },
    { prop: 'boxing-glove', size: 50, on: 628, turn: -70 },
    { prop: 'skull', size: 46, on: 197, dx: 10 },
  ],
  front: [cobweb(0, 126), stand('books', 206, 634, 46)],
  light: [
    beam('450,300 580,300 560,620 230,620', { colour: ICE, strength: 0.24 }),
    glow(566, 590, 270, { strength: 0.34 }),
    glow(130, 330, 260, { strength: 0.14 }),
    glow(890, 380, 220, { strength: 0.14 }),
  ],
});
