import { crimeScene } from '../../kit/crime_scene.js';
import { framed, tableLamp } from '../../kit/fittings.js';
import { books, shelf, shelving, table } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { beaded, roundPaint, solid, tubePaint } from '../../kit/modelling.js';
import { binoculars, spyglass } from '../../kit/optics.js';
import { aurora, moon, mountains, nightSky } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, ICE, INK, IRON, NIGHT, shade, SNOW, WALNUT } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { contactShadow, drawnProp, emblem, flown, hang, lay, row, stand } from '../../kit/props.js';
import { cogwheel } from '../../kit/spokes.js';
import { quillAndInk } from '../../kit/stationery.js';
import { masonryWall, mottled, tiledFloor } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, faded, outline, path } from '../../kit/svg.js';
import { rect, shadowed, stroke, text } from '../../kit/svg.js';

const DOME = '#34386c';
const MARBLE = '#8a8ca4';
const MOUNT = '#2c5058';
const CHALK = '#dfe6dc';

const sextant = drawnProp(
  'sextant',
  stroke('M64 14L18 98M64 14l46 84M38 64H90', shade(BRASS, -0.15), 7),
  stroke('M14 98Q64 132 114 98', BRASS, 13),
  stroke('M16 99Q64 132 112 99', INK, 3.5, beaded(9)),
  stroke('M64 14l14 104', '#dfe6ec', 6),
  solid('M4 34l52 3V51L4 54Z', '#7a3c28'),
  solid('M54 4H74V26H54Z', ICE),
);

const modelRocket = drawnProp(
  'model-rocket',
  solid('M48 72Q22 90 28 124L52 102H76l24 22Q106 90 80 72Z', CRIMSON),
  solid('M50 106Q30 48 64 4Q98 48 78 106Z', '#dfe6ec'),
  solid('M50 30Q55 16 64 4Q73 16 78 30Z', CRIMSON),
  circle(64, 54, 10, '#3c84b8', outline(BRASS, 4)),
  stroke('M64 84v38', CRIMSON, 6),
);

const crackedLens = drawnProp(
  'cracked-lens',
  circle(64, 64, 54, downward('#d4ecf8', '#5c94c0'), outline(BRASS, 13)),
  stroke('M72 56L40 24M72 56l30-22M72 56l34 34M72 56L62 84l4 26M72 56L44 66 18 62', '#1c3450', 3),
);

/** Gilt stars joined by lines; `stars` is 'x,y x,y ...'. */
const constellation = (stars) => [
  stroke(`M${stars}`, BRASS, 1.2, { opacity: 0.6 }),
  stars.split(' ').map((star) => circle(...star.split(','), 3, shade(BRASS, 0.4))),
];

/** The rib of the dome that comes down at x, from its foot to the crown. */
const rib = (x) => `${x} 380Q${x} 40 512-140`;
const hoop = (y) => `M0 ${y - 50}Q512 ${y + 50} 1024 ${y - 50}`;
const SLIT = `M${rib(650)}Q880 40 880 380Z`;

const dome = [
  mottled(rect(0, 0, 1024, 380, downward(shade(DOME, -0.5), DOME, shade(DOME, 0.08)))),
  [110, 230].map((y) => stroke(hoop(y), shade(DOME, -0.45), 4)),
  every(150, -100, 1200, (x) => [
    stroke(`M${rib(x)}`, shade(DOME, -0.5), 11),
    stroke(`M${rib(x)}`, shade(DOME, 0.4), 3, beaded(16)),
  ]),
  constellation('384,176 408,170 426,182 442,196 446,220 478,224 484,198 442,196'),
  constellation('114,172 134,198 156,182 176,204 204,172'),
  constellation('296,244 268,200 322,190 312,240 296,244 274,296 330,290 312,240'),
  clipped(
    path(SLIT),
    nightSky({ x: 500, width: 390, height: 370 }),
    aurora({ x: 600, y: 280, width: 340 }),
    moon(676, 168, 15),
    mountains({ x: 660, y: 370, width: 220, height: 90, haze: 0.15 }),
  ),
  [stroke(SLIT, INK, 15), stroke(SLIT, shade(BRASS, -0.3), 8)],
];

const drumWall = [
  clipped(
    path(`${hoop(356)}V480H0Z`),
    masonryWall({ y: 290, height: 190, colour: '#5c5468', unit: [64, 30] }),
  ),
  shadowed({ dy: 6 }, stroke(hoop(356), IRON, 20)),
  stroke(hoop(356), BRASS, 7, { strokeDasharray: '6 7', strokeLinecap: 'butt' }),
  tiledFloor({ top: 474, colours: ['#3c3c5c', '#6c6478'], tile: 150 }),
  footprints([760, 600], [1010, 560], SNOW),
];

/** A round step with the middle of its top at (x, y). */
const step = (x, y, reach, rise) => [
  contactShadow(x, y + rise + reach * 0.1, reach * 2.3),
  mottled(
    path(
      `M${x - reach} ${y}v${rise}a${reach} ${reach / 6} 0 0 0 ${2 * reach} 0V${y}Z`,
      roundPaint(shade(MARBLE, -0.35)),
    ),
    ellipse(x, y, reach, reach / 6, MARBLE, outline(shade(BRASS, -0.1), 2)),
  ),
];

const section = (from, to, radius, colour) =>
  rect(from, -radius, to - from, 2 * radius, tubePaint(colour), { rx: 3 });

const telescope = [
  [step(530, 534, 218, 16), step(524, 490, 122, 28)],
  solid('M482 494v-12l14-10 8-104h40l8 104 14 10v12q-42 10-84 0Z', MOUNT),
  shadowed(
    { dy: 6, blur: 5 },
    at(
      { x: 524, y: 350, turn: -30 },
      stroke('M-110-20V-44M-40-20V-44', IRON, 6),
      at({ y: -46 }, section(-136, -20, 7, BRASS), section(-30, -8, 10, WALNUT)),
      [section(-222, -190, 7, IRON), section(-198, -150, 15, BRASS)],
      [section(-156, 270, 27, BRASS), section(-60, 60, 30, MOUNT), section(230, 306, 35, MOUNT)],
      [-160, -66, 56, 176, 226, 298].map((x) => section(x, x + 9, x > 200 ? 37 : 32, BRASS)),
      ellipse(308, 0, 6, 33, ICE),
    ),
    [cogwheel([524, 358, 34, BRASS]), cogwheel([552, 412, 17, BRASS])],
  ),
];

// Each planet: how far its arm reaches, how high it rides, its radius and its colour.
const PLANETS = [
  [-62, 78, 12, '#c88c54'],
  [58, 66, 9, '#6cb4d0'],
  [-34, 56, 7, '#b8503c'],
  [32, 44, 6, '#4c9468'],
];

const orrery = at(
  { x: 796, y: 468 },
  contactShadow(0, 62, 100),
  solid('M-34 62q26-8 26-30q-8-12 0-24L-42 6V-2H42V6L8 8q8 12 0 24q0 22 26 30Z', WALNUT),
  solid('M-26-2V-14H26V-2Z', BRASS),
  PLANETS.map(([reach, height, radius, colour], i) => [
    stroke(`M0 ${-18 - i * 5}H${reach}V${-height}`, BRASS, 2.5),
    circle(reach, -height, radius, roundPaint(colour)),
  ]),
  stroke('M0-14V-70', BRASS, 4),
  [glow(0, -76, 80, { strength: 0.6 }), circle(0, -76, 17, roundPaint('#ffd060'))],
);

const blackboard = framed(
  { x: 22, y: 268, width: 214, height: 140, colour: WALNUT, border: 9 },
  mottled(rect(22, 268, 214, 140, '#243c38')),
  faded(
    0.8,
    [22, 40].map((radius) => ellipse(88, 330, radius, radius * 0.6, 'none', outline(CHALK, 1.2))),
    [circle(88, 330, 5, CHALK), circle(122, 317, 3.5, CHALK)],
    stroke('M44 372Q110 380 150 292', CHALK, 1.2, { strokeDasharray: '4 5' }),
    ['COMET', 'DUE AT', '11.40!'].map((line, i) => text(line, 188, 322 + i * 20, 16, CHALK)),
  ),
);

const desk = [
  table({ x: -10, y: 514, width: 290, height: 62, depth: 0.11, colour: '#6c4028' }),
  tableLamp(44, 500, 92),
  row(506, ['books', 104, 46], ['hot-beverage', 222, 34], ['scroll', 262, 38]),
  [shelf({ x: 250, y: 404, width: 96 }), hang('thermometer', 668, 374, 46)],
  row(402, ['alembic', 274, 42], ['mantelpiece-clock', 322, 44]),
  stand('wastebasket', 176, 574, 42),
];

const bookcase = [
  shelving({ x: 884, y: 298, width: 160, height: 216, shelves: [368, 434, 498] }),
  stand('globe-showing-asia-australia', 992, 294, 48),
  [books(898, 366, 60, 48), row(366, ['crystal-ball', 992, 42])],
  [books(962, 432, 62, 48), row(432, ['camera', 926, 44])],
  [books(898, 496, 52, 46), row(496, ['radio', 986, 48])],
];

const stargazersThings = [
  [flown('ringed-planet', 230, 226, 62), flown('star', 368, 268, 40)],
  framed(
    { x: 924, y: 152, width: 80, height: 66, border: 7 },
    rect(924, 152, 80, 66, NIGHT),
    emblem('comet', 964, 185, 48),
  ),
  hang(binoculars('#7a3c28', { strap: true }), 614, 388, 52),
  hang('spiral-calendar', 124, 416, 40),
  [lay(spyglass, 428, 538, 58, { turn: 28 }), stand(quillAndInk, 548, 560, 46)],
  stand('graduation-cap', 836, 572, 50),
  lay('flashlight', 664, 592, 42, { turn: -30, squash: 0.85 }),
];

const clutter = [
  [stand('hourglass-not-done', 592, 494, 40), stand('potted-plant', 990, 606, 70)],
  [stand('gear', 366, 544, 34), lay('open-book', 500, 550, 46, { squash: 0.7 })],
  lay('world-map', 312, 608, 54, { turn: -14, squash: 0.6 }),
  lay('page-with-curl', 620, 610, 44, { turn: 30, squash: 0.7 }),
  lay('fountain-pen', 540, 614, 40, { turn: 30, squash: 0.8 }),
  [stand('black-cat', 790, 620, 60), stand('mans-shoe', 146, 626, 48)],
  [stand('briefcase', 900, 562, 52), stand('candle', 24, 622, 42)],
  [evidenceMarker(1, 456, 612), evidenceMarker(2, 706, 618)],
];

export default crimeScene({
  number: 29,
  title: 'The Observatory',
  place: [dome, drumWall, blackboard, bookcase, orrery, telescope, desk, stargazersThings, clutter],
  objects: [
    { prop: 'microscope', size: 58, on: 508 },
    { prop: 'abacus', size: 48, on: 497 },
    { prop: modelRocket, size: 62, on: 295 },
    { prop: 'magnet', size: 45, on: 552, turn: 90 },
    { prop: 'triangular-ruler', size: 52, turn: 15, squash: 0.7 },
    { prop: 'rock', size: 50, on: 596 },
    { prop: 'owl', size: 54, on: 259, turn: -8 },
    { prop: 'glasses', size: 60, turn: -12, dy: -6 },
    { prop: sextant, size: 54, on: 558, dx: -4 },
    { prop: crackedLens, size: 50, squash: 0.7, dy: 20 },
  ],
  front: lay('page-facing-up', 254, 618, 40, { turn: -30, squash: 0.65 }),
  light: [
    glow(60, 460, 300, { strength: 0.26 }),
    glow(820, 490, 300, { strength: 0.2 }),
    beam('660,200 850,260 700,660 300,660', { colour: ICE, strength: 0.16 }),
  ],
});
