// The police laboratory, which is also the backdrop of a case's results.
import { framed, hangingLamp, nightWindow } from '../../kit/fittings.js';
import { books, cabinet, shelf } from '../../kit/furniture.js';
import { glow, vignette } from '../../kit/light.js';
import { cottage, moon, mountains } from '../../kit/outdoors.js';
import { BRASS, IRON, NIGHT, shade } from '../../kit/palette.js';
import { emblem, hang, row } from '../../kit/props.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { masonryWall, moulding, plasterWall, tiledFloor } from '../../kit/surfaces.js';
import { at, circle, outline, picture, rect, shadowed, stroke } from '../../kit/svg.js';
import { bottle, conicalFlask, jar, POTIONS, roundFlask, tubeRack } from './glassware.js';

const { green, amber, violet, blue } = POTIONS;
const COPPER = '#a8623a';
const BENCH = 612;

const shell = [
  plasterWall({ height: 410, colour: '#264a60' }),
  masonryWall({ y: 410, height: 300, colour: '#467c82', unit: [52, 28], variety: 0.12 }),
  moulding({ y: 402, colour: '#1d3c48' }),
  tiledFloor({ top: 700, colours: ['#27384a', '#8c9aa0'] }),
];

const pipe = (d) => [
  shadowed({ dy: 5 }, stroke(d, shade(COPPER, -0.35), 14)),
  at({ x: -1, y: -2 }, stroke(d, COPPER, 7), stroke(d, shade(COPPER, 0.4), 1.5)),
];

const plumbing = [
  pipe('M-10 34H980q22 0 22 22V600M446 38V600'),
  [110, 446, 760].map((x) => rect(x - 11, 24, 22, 21, shade(BRASS, -0.25), { rx: 3 })),
  circle(446, 470, 17, 'none', outline('#9c2f34', 5)),
  stroke('M429 470h34M446 453v34', '#9c2f34', 3.5),
];

const townWindow = nightWindow({
  x: 606,
  y: 146,
  width: 240,
  height: 294,
  arched: true,
  panes: [3, 3],
  view: [
    moon(796, 216, 18),
    mountains({ x: 606, y: 420, width: 240, height: 130 }),
    [cottage(648, 444, 72), cottage(730, 450, 62), cottage(812, 444, 78)],
  ],
});

/** A shelf of vessels; each is [vessel, height, colour]. */
const stockedShelf = (x, y, ...vessels) => [
  shelf({ x, y, width: vessels.length * 42 + 10 }),
  vessels.map(([vessel, height, colour], i) => vessel(x + 26 + i * 42, y - 2, height, colour)),
];

const stores = [
  stockedShelf(6, 150, [jar, 52, amber], [bottle, 66, blue], [roundFlask, 54, violet]),
  stockedShelf(6, 250, [bottle, 60, green], [jar, 48, violet]),
  [shelf({ x: 6, y: 350, width: 94 }), books(12, 348, 82)],
  stockedShelf(478, 250, [bottle, 62, violet], [conicalFlask, 52, amber]),
  stockedShelf(478, 350, [jar, 50, blue], [bottle, 58, green]),
  stockedShelf(884, 350, [roundFlask, 54, amber], [jar, 50, green]),
  framed({ x: 880, y: 140, width: 98, height: 110, colour: IRON }, emblem('x-ray', 929, 195, 104)),
  hang('nine-oclock', 366, 76, 70),
  hang('clipboard', 920, 440, 62),
];

const COILS = 'c22-6 22 22 8 20s-8-22 8-18'.repeat(3);
const condenser = stroke(`M664 558q0-16 22-12${COILS}q24-4 24 22`, '#cfe8f5aa', 3);

const workbench = [
  cabinet({ x: -50, y: BENCH, width: 1124, height: 122, rows: 2, columns: 8, top: '#55636f' }),
  row(BENCH - 14, ['microscope', 50, 104], ['balance-scale', 176, 92], ['open-book', 276, 60]),
  row(
    BENCH - 6,
    ['alembic', 412, 92],
    ['magnifying-glass-tilted-left', 596, 40, { turn: -40 }],
    ['card-file-box', 964, 58],
  ),
  tubeRack(516, BENCH - 4),
  condenser,
  roundFlask(664, BENCH - 4, 54, green),
  conicalFlask(758, BENCH - 4, 46, green),
  [bottle(820, BENCH - 4, 52, violet), jar(864, BENCH - 2, 44, amber)],
];

const light = [hangingLamp(226, 104), glow(226, 300, 380, { strength: 0.24 }), vignette(0.6)];

export default {
  'Lab_Bg.png': picture(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, NIGHT), [
    shell,
    plumbing,
    townWindow,
    stores,
    workbench,
    light,
  ]),
};
