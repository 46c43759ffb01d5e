import { crimeScene } from '../../kit/crime_scene.js';
import { puddle } from '../../kit/debris.js';
import { ladder } from '../../kit/equipment.js';
import { hangingLamp, signboard } from '../../kit/fittings.js';
import { barrel, block, floorShadow, sack, shelf } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { cottage, icicles, moon, nightSky, snowGround, treeLine } from '../../kit/outdoors.js';
import { BRASS, ICE, IRON, OAK, shade, SNOW, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints, policeTape } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { spokedWheel } from '../../kit/spokes.js';
import { boardFloor, grained, moulding, plankWall, post } from '../../kit/surfaces.js';
import { across, blurred, clipped, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke } from '../../kit/svg.js';
import { milkChurn } from '../../kit/vessels.js';

const HAY = '#c49a44';
const BARN_RED = '#74302a';
const TIMBER = '#6b4728';

const pumpkin = drawnProp(
  'pumpkin',
  stroke('M64 40Q62 22 76 16', '#55702c', 10),
  [
    [36, 32, '#d9691c'],
    [92, 32, '#c45a16'],
    [48, 24, '#ee8426'],
    [80, 24, '#e57820'],
    [64, 17, '#f99a36'],
  ].map(([x, half, colour]) => ellipse(x, 76, half, 40, colour, outline('#a8480f', 1.5))),
);

const horseshoe = drawnProp(
  'horseshoe',
  path(
    'M24 12H48V26C22 66 36 98 64 98S106 66 80 26V12H104V24C134 76 108 122 64 122S-6 76 24 24Z',
    roundPaint('#93a1ad'),
    outline('#4a545e', 3),
  ),
  stroke('M28 44v2M23 70v2M33 96v2M100 44v2M105 70v2M95 96v2', '#30363e', 6),
);

const sickle = drawnProp(
  'sickle',
  path(
    'M44 84C116 96 122 22 56 6C132 0 150 112 40 96Z',
    across('#eef4f8', '#8e9ca8'),
    outline('#5a6670', 2),
  ),
  stroke('M42 91L10 112', '#c07a3c', 15),
  stroke('M39 84l8 12', BRASS, 6),
);

/** Loose stalks at random in a rectangle. */
function straw(x, y, width, height, count) {
  const random = seeded(x + y + count);
  const stalk = () =>
    `M${x + random(0, width)} ${y + random(0, height)}l${random(-15, 15)} ${random(-6, 6)}`;
  return [-0.35, -0.1, 0.2].map((lit) =>
    stroke(times(count, stalk).join(''), shade(HAY, lit), 1.4),
  );
}

/** A heap of hay that runs `width` to the right of its foot at (x, y). */
function haystack(x, y, width, height) {
  const random = seeded(x + y);
  const tuft = () => {
    const [angle, reach] = [random(0.1, Math.PI - 0.1), Math.sqrt(random(0.05, 1))];
    const [side, up] = [Math.cos(angle) * reach, Math.sin(angle) * reach];
    const root = [x + (width / 2) * (1 + side * 0.95), y - up * height];
    return `M${root}l${side * 9 + random(-7, 7)} 11`;
  };
  const mound = `M${x} ${y}a${width / 2} ${height} 0 0 1 ${width} 0Z`;
  const tufts = () => times(Math.ceil((width * height) / 130), tuft).join('');
  return [
    path(mound, downward(HAY, shade(HAY, -0.42))),
    [-0.4, -0.12, 0.2].map((lit) => stroke(tufts(), shade(HAY, lit), 1.5)),
  ];
}

const bale = (x, y) => [
  shadowed({}, block({ x, y, width: 104, height: 50, depth: 0.06, colour: shade(HAY, -0.12) })),
  straw(x + 10, y - 3, 84, 50, 42),
  stroke(`M${x + 28} ${y}q-3 25 0 50M${x + 76} ${y}q3 25 0 50`, WALNUT, 2.5),
];

const timber = (line, width = 16) =>
  shadowed({ dy: 5 }, grained(stroke(line, TIMBER, width, { strokeLinecap: 'butt' })));

/** A door of boards with a white cross brace. */
function bracedDoor(x, y, width, height) {
  const [left, top, span, drop] = [x + 6, y + 6, width - 12, height - 12];
  const frame = `M${left} ${top}h${span}v${drop}h${-span}Z`;
  const cross = `l${span} ${drop}m0 ${-drop}l${-span} ${drop}`;
  return [
    plankWall({ x, y, width, height, colour: shade(BARN_RED, 0.08), board: 22 }),
    shadowed({ blur: 2 }, grained(stroke(frame + cross, '#c4b498', 10))),
  ];
}

const cartwheel = (x, y, radius) =>
  shadowed({ dx: 3 }, spokedWheel(x, y, radius, { colour: '#b07c3c' }));

const barn = [
  plankWall({ height: 480, colour: BARN_RED, board: 38 }),
  boardFloor({ top: 480, colour: '#5c452e', board: 130 }),
  straw(0, 490, 1024, 270, 190),
  timber('M845 240L925 155M1030 240L950 155'),
  moulding({ y: 140, height: 24, colour: TIMBER }),
  post({ x: 832, y: 162, width: 24, height: 322, colour: TIMBER }),
];

const doorway = [
  clipped(
    rect(548, 200, 186, 282),
    nightSky({ x: 548, y: 200, width: 186, height: 210 }),
    moon(598, 252, 18),
    treeLine({ x: 540, y: 398, width: 200, height: 62 }),
    snowGround({ top: 398 }),
    cottage(676, 418, 66),
  ),
  icicles(550, 204, 182),
  timber('M542 482V198H740V482', 14),
  bracedDoor(738, 196, 92, 286),
  rect(530, 182, 304, 7, IRON),
  blurred(3, path('M552 474H730q26 22-14 24q-30 18-76 12q-44 8-70-8q-40-6-18-28Z', '#a6badc')),
  footprints([590, 570], [660, 430]),
];

const hayloft = [
  rect(0, 0, 470, 470, '#12080a', { opacity: 0.45 }),
  timber('M396 169L462 232'),
  [haystack(-70, 276, 290, 112), bale(196, 222)],
  [stand('owl', 270, 219, 48), stand('cat', 150, 276, 58)],
  sack({ x: 398, y: 274, height: 76, label: 'OATS' }),
  block({ x: -10, y: 278, width: 480, height: 8, depth: 0.06, colour: TIMBER }),
  moulding({ y: 284, width: 470, height: 22, colour: TIMBER }),
  straw(0, 274, 290, 12, 50),
  post({ x: 452, width: 24, height: 486, colour: TIMBER }),
];

const stalls = [
  stand('horse', 36, 516, 184, { flip: true }),
  [0, 148].map((x) => [
    floorShadow(x, 520, 134, 0.02),
    bracedDoor(x, 446, 134, 76),
    post({ x: x + 132, y: 306, width: 16, height: 218, colour: TIMBER }),
  ]),
  signboard('CLOVER', 66, 296, { size: 14, turn: -2 }),
  [hang('bell', 184, 314, 38), hang('garlic', 250, 314, 40), lay('spider-web', 424, 332, 54)],
  [hang('carpentry-saw', 336, 326, 70, { turn: -45 }), hang('axe', 382, 340, 58, { turn: 30 })],
];

const bales = [
  floorShadow(286, 588, 208),
  [bale(384, 538), bale(280, 540), bale(372, 490)],
  stand('red-apple', 366, 536, 30),
];

const wagon = [
  floorShadow(770, 556, 260, 0.14),
  [cartwheel(800, 490, 42), cartwheel(950, 486, 48)],
  haystack(790, 440, 270, 112),
  stroke('M940 400L1000 262', shade(OAK, 0.15), 5),
  stroke('M1000 224l-11 28q6 14 22 8l12-27M1011 228l-13 36', '#aab4bc', 3),
  haystack(900, 420, 90, 44),
  timber('M790 492L700 532', 9),
  grained(
    block({ x: 762, y: 454, width: 280, height: 42, depth: 0.06, colour: '#3f6a70' }),
    stroke('M763 468H1024M763 482H1024', '#1c3438', 1.5),
    every(64, 764, 1024, (x) => rect(x, 450, 9, 48, OAK)),
  ),
  row(451, ['basket', 806, 52], ['leafy-green', 936, 46], ['potato', 984, 36]),
  [cartwheel(816, 514, 46), cartwheel(976, 506, 56)],
];

const wallShelf = [
  shelf({ x: 862, y: 292, width: 120 }),
  row(290, ['honey-pot', 888, 42], ['jar', 928, 40], ['rat', 966, 38]),
];

const clutter = [
  puddle(690, 570, 90, SNOW),
  barrel({ x: 44, y: 528, width: 78, height: 82 }),
  stand('cheese-wedge', 44, 532, 46),
  [stand('goose', 228, 574, 70), stand('baby-chick', 112, 620, 30), stand('egg', 176, 612, 26)],
  lay('feather', 338, 612, 34, { turn: 40 }),
  [lay('carrot', 400, 612, 46, { turn: 40 }), stand('pig', 764, 622, 78)],
  [lay('shovel', 650, 614, 84, { turn: 40, squash: 0.8 }), stand('goat', 966, 628, 80)],
  [evidenceMarker(1, 478, 622), evidenceMarker(2, 596, 548)],
];

export default crimeScene({
  number: 25,
  title: 'The Barn',
  place: [
    [
      barn,
      doorway,
      hayloft,
      stalls,
      ladder([470, 236], [482, 504]),
      wallShelf,
      wagon,
      bales,
      clutter,
    ],
    [hangingLamp(786, 226, IRON), policeTape([544, 350], [740, 328], { height: 18 })],
  ],
  objects: [
    { prop: pumpkin, size: 54, on: 451 },
    { prop: 'bucket', size: 52, on: 568, turn: 100 },
    { prop: 'rooster', size: 62, on: 448 },
    { prop: 'banjo', size: 78, on: 488, turn: -12 },
    { prop: 'nest-with-eggs', size: 52, on: 274 },
    { prop: horseshoe, size: 48, turn: 30, squash: 0.8, dy: -16 },
    { prop: milkChurn, size: 66, on: 552 },
    { prop: 'ear-of-corn', size: 52, on: 536, turn: 25 },
    { prop: 'womans-boot', size: 56, on: 612 },
    { prop: sickle, size: 62, squash: 0.8 },
  ],
  front: [straw(300, 268, 70, 8, 9), straw(240, 618, 60, 12, 6), straw(850, 604, 50, 10, 8)],
  light: [
    glow(786, 270, 300, { strength: 0.2 }),
    glow(900, 540, 200, { strength: 0.14 }),
    glow(270, 400, 320, { strength: 0.2 }),
    beam('552,480 730,480 780,700 420,700', { colour: ICE, strength: 0.2 }),
  ],
});
