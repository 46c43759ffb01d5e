import { crimeScene } from '../../kit/crime_scene.js';
import { nightWindow, signboard, tableLamp } from '../../kit/fittings.js';
import { cabinet, floorShadow } from '../../kit/furniture.js';
import { chandelier } from '../../kit/lanterns.js';
import { glow } from '../../kit/light.js';
import { hatbox, suitcase } from '../../kit/luggage.js';
import { every, lerp, seeded, times } from '../../kit/maths.js';
import { archway, GILT, mirrored, roundPaint } from '../../kit/modelling.js';
import { BRASS, CRIMSON, INK, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker, policeTape } from '../../kit/police.js';
import { contactShadow, drawnProp, lay, row, stand } from '../../kit/props.js';
import { column } from '../../kit/stonework.js';
import { grained, mottled, moulding, paperedWall, shadowBelow } from '../../kit/surfaces.js';
import { tiledFloor, wainscot } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { stroke, text } from '../../kit/svg.js';
import { flowerVase } from './finery.js';

const MARBLE = '#d9cdb4';
const SERPENTINE = '#2c5c52';
const STAIR_MIDDLE = 540;
const STEPS = 9;

const doorHanger = drawnProp(
  'door-hanger',
  path('M30 124V36a34 33 0 0 1 68 0V124ZM48 32a16 16 0 1 0 32 0a16 16 0 1 0-32 0', '#2f8a7a', {
    fillRule: 'evenodd',
    ...outline(BRASS, 4),
  }),
  ['DO', 'NOT', 'DISTURB'].map((word, i) => text(word, 64, 74 + i * 20, i < 2 ? 24 : 14, PAPER)),
);

const hall = [
  paperedWall({ height: 370, colour: '#6e4a34', motif: 'fan' }),
  wainscot({ y: 366, height: 114, colour: SERPENTINE, panel: 102 }),
  tiledFloor({ top: 480, colours: ['#b3a68c', '#3a4e4c'], tile: 124 }),
  chalkOutline(790, 598, { scale: 0.72, colour: '#fff' }),
];

/** The stairs flare out towards the bottom. */
const stairHalf = (i) => lerp(108, 196, (i / STEPS) ** 1.8);

function stair(i) {
  const y = 306 + i * 22;
  const slab = (half, colour) => [
    rect(STAIR_MIDDLE - half, y - 6, 2 * half, 8, shade(colour, 0.12), { rx: 3 }),
    rect(STAIR_MIDDLE - half, y + 2, 2 * half, 15, downward(shade(colour, -0.5), colour)),
  ];
  const runner = stairHalf(i) * 0.62;
  return [
    slab(stairHalf(i), shade(MARBLE, -0.1)),
    slab(runner, CRIMSON),
    rect(STAIR_MIDDLE - runner - 4, y + 14, 2 * runner + 8, 2, BRASS),
  ];
}

const treadEnd = (i) => [STAIR_MIDDLE - stairHalf(i) + 6, 304 + i * 22];
const handrail = (i) => [treadEnd(i)[0], treadEnd(i)[1] - 58 - i * 1.5];

const balustrade = [
  every(14, 322, 436, (x) => stroke(`M${x} 248v52`, INK, 3)),
  every(0.5, 0, STEPS - 1, (i) => stroke(`M${treadEnd(i)}L${handrail(i)}`, INK, 3)),
  stroke(`M312 246H436L${times(STEPS, handrail).join('L')}`, BRASS, 7),
  rect(364, 420, 26, 78, roundPaint(MARBLE)),
  [rect(360, 414, 34, 9, GILT, { rx: 3 }), rect(360, 490, 34, 11, roundPaint(MARBLE))],
  glow(377, 398, 70, { strength: 0.6 }),
  circle(377, 399, 15, downward('#fff8e0', '#f5c672')),
];

const staircase = [
  nightWindow({ x: 462, y: 112, width: 156, height: 138, arched: true, panes: [3, 2] }),
  shadowBelow(316, 312, 448, 60),
  moulding({ x: 310, y: 300, width: 460, height: 18, colour: MARBLE }),
  floorShadow(362, 498, 356),
  mottled(times(STEPS, stair)),
  mirrored(
    STAIR_MIDDLE,
    column({ x: 296, foot: 488, colour: SERPENTINE, trim: BRASS }),
    balustrade,
    chandelier(388, 190),
  ),
  row(300, [flowerVase, 468, 54], ['amphora', 612, 48]),
  lay('envelope', 502, 346, 32, { turn: -14 }),
  stand('wrapped-gift', 622, 438, 42),
  stand('teddy-bear', 466, 438, 44),
  lay('rolled-up-newspaper', 534, 468, 42, { turn: -30 }),
];

function pigeonhole(left, top, number) {
  const hasPost = seeded(number * 97)() < 0.4;
  return [
    rect(left, top, 32, 30, downward('#120b08', '#38231a')),
    hasPost && path(`M${left + 6} ${top + 30}l5-21 15 3-4 18Z`, shade(PAPER, -0.2)),
    text(number, left + 16, top + 39, 10, BRASS),
  ];
}

const reception = [
  grained(rect(10, 204, 238, 136, WALNUT)),
  times(18, (i) => pigeonhole(18 + (i % 6) * 38, 211 + Math.floor(i / 6) * 42, 101 + i)),
  signboard('RECEPTION', 130, 172, { size: 24, colour: SERPENTINE, ink: '#f0cf86' }),
  cabinet({ x: -14, y: 406, width: 268, height: 112, columns: 3, knobs: false, top: MARBLE }),
  tableLamp(236, 396, 78),
  row(400, ['telephone', 100, 50], ['open-book', 166, 54, { squash: 0.6 }]),
];

const pedestalTable = [
  contactShadow(312, 538, 80),
  path('M306 474h12q-4 20 4 34q-8 16 16 30H286q24-14 16-30q8-14 4-34Z', GILT),
  [ellipse(312, 474, 42, 9, shade(MARBLE, -0.4)), ellipse(312, 470, 42, 9, MARBLE)],
];

const CAGE = archway(866, 214, 140, 268);

const lift = [
  clipped(
    path(CAGE),
    path(CAGE, downward('#e9bd72', '#5a2a24')),
    every(28, 720, 1150, (x) => stroke(`M${x} 284l140 200m0-200l-140 200`, '#3a2a14', 2)),
    times(9, (i) => at({ x: 936, y: 284, turn: i * 20 - 80 }, stroke('M0 0V-72', '#3a2a14', 3))),
    stroke('M866 284h140M936 284V482', BRASS, 6),
  ),
  [stroke(CAGE, shade(BRASS, -0.5), 14), stroke(CAGE, BRASS, 7)],
  path('M900 196a36 36 0 0 1 72 0Z', PAPER, outline(BRASS, 5)),
  times(5, (i) => at({ x: 936, y: 194, turn: i * 34 - 68 }, text(i + 1, 0, -21, 11, INK))),
  stroke('M936 194l9-15', CRIMSON, 3),
  stand('potted-plant', 990, 540, 120),
];

const luggageTrolley = [
  contactShadow(814, 546, 200),
  stroke('M740 524V392q0-48 74-48t74 48V524', shade(BRASS, -0.45), 8),
  stroke('M739 524V392q0-48 74-48t74 48V524', '#e6be62', 4),
  circle(814, 338, 8, GILT),
  suitcase([746, 474, 136, 46], '#35507a'),
  suitcase([752, 442, 116, 32], '#9a5c30'),
  rect(732, 519, 164, 11, GILT, { rx: 4 }),
  [754, 874].map((x) => circle(x, 538, 7, BRASS, outline(INK, 5))),
  stand(hatbox('#b8506a'), 842, 444, 50),
];

const belongings = [
  stand('poodle', 54, 590, 72),
  lay('bouquet', 120, 606, 56, { turn: 50, squash: 0.85 }),
  stand('closed-umbrella', 226, 540, 66, { turn: -24 }),
  stand('womans-boot', 298, 610, 52),
  lay('gloves', 372, 566, 46, { turn: -30, squash: 0.7 }),
  lay('world-map', 392, 614, 46, { turn: 14, squash: 0.6 }),
  lay('admission-tickets', 514, 540, 40, { turn: -20, squash: 0.7 }),
  lay('scarf', 566, 604, 50, { turn: 70, squash: 0.7 }),
  stand('ice-skate', 696, 548, 44),
  stand('backpack', 952, 618, 58),
  [evidenceMarker(1, 440, 548), evidenceMarker(2, 900, 590)],
];

export default crimeScene({
  number: 10,
  title: 'The Lobby',
  place: [hall, staircase, reception, pedestalTable, lift, luggageTrolley, belongings],
  objects: [
    { prop: 'bellhop-bell', size: 48, on: 402 },
    { prop: 'mantelpiece-clock', size: 54, on: 304 },
    { prop: 'handbag', size: 52, on: 550 },
    { prop: doorHanger, size: 56, on: 393, turn: 22 },
    { prop: 'hot-beverage', size: 46, on: 472 },
    { prop: 'camera', size: 50, on: 443 },
    { prop: 'glasses', size: 58, turn: -12 },
    { prop: 'key', size: 46, turn: 20, squash: 0.85 },
    { prop: 'trumpet', size: 62, turn: 30 },
    { prop: 'womans-hat', size: 60 },
  ],
  front: [
    lay('newspaper', 250, 622, 52, { turn: -16, squash: 0.65 }),
    policeTape([862, 372], [1030, 398], { height: 20 }),
  ],
  light: [
    glow(540, 560, 380, { strength: 0.16, squash: 0.35 }),
    glow(140, 380, 190, { strength: 0.18 }),
  ],
});
