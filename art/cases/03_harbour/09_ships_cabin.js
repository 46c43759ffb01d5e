import { berth } from '../../kit/berth.js';
import { crimeScene } from '../../kit/crime_scene.js';
import { framed } from '../../kit/fittings.js';
import { block, books, cabinet, floorShadow, knob, shelving, table } from '../../kit/furniture.js';
import { hangingLantern } from '../../kit/lanterns.js';
import { beam, glow } from '../../kit/light.js';
import { LEATHER, suitcase } from '../../kit/luggage.js';
import { every, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { spyglass } from '../../kit/optics.js';
import { moon, nightSky, snowfall } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, ICE, INK, IRON, NIGHT, OAK, shade, SNOW } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { HEMP, ropeCoil } from '../../kit/rope.js';
import { around } from '../../kit/spokes.js';
import { quillAndInk } from '../../kit/stationery.js';
import { boardFloor, grained, grainedUpright, insetPanel } from '../../kit/surfaces.js';
import { masonryWall, mottled, moulding, plankWall, post } from '../../kit/surfaces.js';
import { shadowBelow, wainscot } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke } from '../../kit/svg.js';
import { lighthouse, rumBottle, sea, starfish } from './waterfront.js';

const MAHOGANY = '#74382a';
const STERN_WINDOWS = 'M238 206Q452 156 666 206L636 366H268Z';

const flintlock = drawnProp(
  'flintlock',
  stroke('M44 64q0 20 16 16q8-4 8-18M55 62v9', '#e0b050', 3.5),
  path('M40 42H124V53H40Z', downward('#e4e9ee', '#6c7682')),
  path('M108 52V60L48 66Q30 70 28 96H6Q6 52 40 44L54 52Z', downward('#b8703a', '#7a4020')),
  ellipse(17, 97, 14, 8, '#e0b050'),
  stroke('M42 52q-8-12 0-20l8 2M58 44v-9', '#aeb7c2', 5),
  rect(92, 41, 6, 21, '#e0b050'),
);

const shipInBottle = drawnProp(
  'ship-in-bottle',
  path('M20 100l5-14H39l5 14ZM62 100l5-14H81l5 14Z', OAK),
  rect(114, 55, 13, 14, HEMP, { rx: 2 }),
  path('M14 34H80Q96 34 102 53H118V71H102Q96 90 80 90H14Q2 90 2 62T14 34Z', '#9fd3d6'),
  path('M5 80H97Q92 90 80 90H14Q8 90 5 80Z', '#2d6aa0'),
  path('M22 72H80L72 82H28Z', CRIMSON),
  path('M48 40V69H26ZM52 40Q72 52 74 69H52Z', '#fff', outline(IRON, 1)),
  stroke('M12 54q1-12 8-14', SNOW, 3),
);

const porthole = (x, y) => [
  circle(x, y, 24, downward(NIGHT, '#4a6aa8'), outline(shade(BRASS, -0.2), 10)),
  path(`M${x - 18} ${y + 6}h36a19 19 0 0 1-36 0Z`, '#193760'),
  at({ x, y }, around(8, circle(0, 24, 1.8, INK))),
];

const hull = [
  grained(masonryWall({ height: 490, colour: '#6f4c30', unit: [300, 24], stagger: 0.4 })),
  wainscot({ y: 376, height: 114, colour: '#2a4a5c', panel: 92 }),
  boardFloor({ top: 490, colour: '#86643c', board: 58 }),
  footprints([600, 545], [900, 628], '#0c2038'),
];

const sternGallery = [
  clipped(
    path(STERN_WINDOWS),
    nightSky({ x: 230, y: 170, width: 440, height: 130 }),
    moon(318, 232, 15),
    sea({ x: 230, y: 292, width: 440, height: 80 }),
    lighthouse(584, 302, 82),
    snowfall({ x: 240, y: 180, width: 430, height: 180, flakes: 60 }),
    stroke('M230 260Q452 222 670 260M230 316Q452 292 670 316', '#3a2418', 3),
    every(2, -3, 4, (i) => stroke(`M${452 + i * 54} 170L${452 + i * 46} 366`, '#3a2418', 3)),
    times(3, (i) => stroke(`M${344 + i * 108} 170L${360 + i * 92} 366`, MAHOGANY, 13)),
  ),
  shadowed({}, grained(stroke(STERN_WINDOWS, MAHOGANY, 18))),
  stroke(STERN_WINDOWS, BRASS, 2.5),
  grained(block({ x: 250, y: 374, width: 404, height: 12, depth: 0.05, colour: MAHOGANY })),
  row(372, ['coral', 298, 50], [shipInBottle, 392, 68], ['spiral-shell', 520, 36]),
  stand('globe-showing-asia-australia', 606, 372, 46),
];

const knee = grained(path('M0 150H120Q36 176 28 290V500H0Z', shade(MAHOGANY, -0.2)));

const deckBeams = [
  at({ x: 1024, flip: true }, knee),
  [-70, 0].map((rise) =>
    at(
      { y: rise },
      shadowed({ dy: 8, blur: 6 }, grained(stroke('M0 160Q512 84 1024 160', MAHOGANY, 34))),
    ),
  ),
];

const berths = clipped(
  rect(0, 270, 200, 300),
  plankWall({ y: 270, width: 200, height: 250, colour: '#4a3020', board: 28 }),
  [shadowBelow(0, 276, 200, 50), shadowBelow(0, 406, 200, 50, 0.7)],
  [porthole(140, 310), porthole(104, 440)],
  berth({ y: 512, head: 196, blanket: '#4a6ea8', wood: MAHOGANY }),
  berth({ y: 376, head: 196, blanket: '#a82c3a', wood: MAHOGANY }),
);

const bunks = [
  floorShadow(-10, 580, 220),
  grainedUpright(block({ x: -10, y: 262, width: 220, height: 318, depth: 0.09, colour: MAHOGANY })),
  [10, 104].map((x) => [insetPanel(x, 552, 82, 22, MAHOGANY), knob(x + 41, 565)]),
  berths,
  moulding({ y: 260, width: 214, height: 16, colour: MAHOGANY }),
  post({ x: 192, y: 276, width: 17, height: 304, colour: MAHOGANY }),
  row(258, ['books', 40, 48], ['sailboat', 110, 62], ['radio', 176, 48]),
  stand('teddy-bear', 158, 508, 46),
  hang('socks', 30, 272, 44),
];

const bureau = [
  shelving({ x: 690, y: 378, width: 168, height: 100, shelves: [], colour: MAHOGANY }),
  cabinet({ x: 668, y: 490, width: 206, height: 66, depth: 0.11, rows: 1, colour: MAHOGANY }),
  [books(800, 458, 44, 52), row(474, ['candle', 760, 50])],
  row(375, ['hourglass-not-done', 708, 40], ['beer-mug', 826, 42]),
  framed(
    { x: 706, y: 188, width: 132, height: 104, border: 9 },
    rect(706, 188, 132, 104, downward('#d9b780', '#5f8c98')),
    emblem('spouting-whale', 772, 242, 74),
  ),
];

const shipsWheel = at(
  { x: 926, y: 288 },
  shadowed(
    { dx: 3 },
    at({ turn: 10 }, around(8, [stroke('M0 0V-60', OAK, 6), ellipse(0, -63, 5.5, 11, '#b98a50')])),
    circle(0, 0, 44, 'none', outline('#a06a38', 13)),
    circle(0, 0, 44, 'none', outline(BRASS, 2.5)),
    circle(0, 0, 12, roundPaint(BRASS)),
  ),
);

const seaChest = [
  suitcase([896, 530, 136, 66], LEATHER.green),
  hang('banjo', 900, 372, 80, { turn: -40 }),
  hang('ring-buoy', 968, 384, 58),
];

const chartTable = [
  table({ x: 280, y: 516, width: 330, height: 92, depth: 0.19, colour: MAHOGANY }),
  mottled(path('M366 456H552L566 512V540Q460 550 346 540V512Z', '#d3c194')),
  path('M362 470q40-8 44 8t-26 18q20 14-10 20H346ZM552 458l8 34q-40 6-46-12t10-22Z', '#8f9a68'),
  shadowBelow(346, 516, 220, 26, 0.35),
  stroke('M400 506q40 14 80-2t40 2', CRIMSON, 2, { strokeDasharray: '4 6' }),
  stroke('M524 500l14 9m0-9l-14 9', CRIMSON, 3),
  row(496, [rumBottle, 330, 62], ['tumbler-glass', 578, 32]),
  lay('triangular-ruler', 388, 484, 44, { squash: 0.6 }),
  stand('dagger', 522, 504, 58, { turn: -45 }),
];

const ransacked = [
  stand('treasure-chest', 660, 622, 74),
  lay('coin', 590, 620, 26, { squash: 0.6 }),
  lay('scroll', 420, 606, 48, { turn: 60, squash: 0.7 }),
  lay('open-book', 506, 596, 54, { turn: -16, squash: 0.7 }),
  lay(starfish, 344, 616, 40, { squash: 0.7 }),
  stand('womans-boot', 166, 616, 56),
  stand(ropeCoil, 836, 618, 72),
  stand('rat', 960, 630, 44, { flip: true }),
  stand('funeral-urn', 256, 556, 52),
  [evidenceMarker(1, 24, 616), evidenceMarker(2, 634, 548)],
];

export default crimeScene({
  number: 9,
  title: "The Ship's Cabin",
  place: [
    hull,
    sternGallery,
    deckBeams,
    bunks,
    bureau,
    shipsWheel,
    seaChest,
    chartTable,
    ransacked,
  ],
  objects: [
    { prop: 'parrot', size: 62, on: 376 },
    { prop: flintlock, size: 66, turn: -12, squash: 0.9 },
    { prop: 'compass', size: 48, squash: 0.8 },
    { prop: quillAndInk, size: 60, on: 464, dx: 6 },
    { prop: 'skull', size: 46, on: 486 },
    { prop: 'game-die', size: 42, on: 505, dx: 6 },
    { prop: 'old-key', size: 52, turn: 30, dy: -10 },
    { prop: 'postal-horn', size: 56, on: 524 },
    { prop: spyglass, size: 70, turn: 32, dy: 6 },
    { prop: 'bell', size: 50, turn: 16, on: 608 },
  ],
  front: [
    hangingLantern(452, 214, 40, { turn: -5 }),
    lay('page-with-curl', 766, 608, 44, { turn: 30, squash: 0.7 }),
  ],
  light: [
    glow(450, 470, 250, { strength: 0.22, squash: 0.6 }),
    glow(760, 430, 150),
    glow(140, 540, 230, { strength: 0.2 }),
    beam('270,366 636,366 720,640 200,640', { colour: ICE, strength: 0.08 }),
  ],
});
