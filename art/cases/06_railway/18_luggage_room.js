import { crimeScene } from '../../kit/crime_scene.js';
import { crowbar } from '../../kit/equipment.js';
import { hangingLamp, signboard } from '../../kit/fittings.js';
import { block, crate, floorShadow, sack, shelving } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { birdcage, hatbox, LEATHER, openSuitcase, suitcase } from '../../kit/luggage.js';
import { every, times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { BRASS, CRIMSON, ICE, INK, IRON, OAK, PAPER, shade } from '../../kit/palette.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { hang, lay, row, stand } from '../../kit/props.js';
import { dial } from '../../kit/spokes.js';
import { WIDTH } from '../../kit/stage.js';
import { rubberStamp } from '../../kit/stationery.js';
import { stoneArch } from '../../kit/stonework.js';
import { masonryWall, moulding, shadowBelow, tiledFloor } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, faded, group, path, radial, rect } from '../../kit/svg.js';
import { stroke, text } from '../../kit/svg.js';

const GATE_IRON = '#1a1d26';

const hall = [
  masonryWall({ height: 400, colour: '#a39a78', unit: [52, 24], variety: 0.1 }),
  masonryWall({ y: 384, height: 112, colour: '#2f5c56', unit: [52, 22] }),
  moulding({ y: 376, colour: '#6e3028' }),
  shadowBelow(0, 0, WIDTH, 320, 0.65),
  tiledFloor({ top: 494, colours: ['#77736c', '#4c5058'], tile: 120 }),
];

const ARCH = 'M486 496V330a124 124 0 0 1 248 0V496';

const fanlight = at(
  { x: 610, y: 284 },
  path('M-44 0a44 44 0 0 1 88 0Z', downward('#3a5fa8', ICE)),
  [36, 72, 108, 144].map((turn) => at({ turn }, stroke('M0 0H-44', '#1a2440', 3))),
);

const storeBeyond = [
  rect(480, 200, 260, 300, radial('#31487a', '#141c36')),
  fanlight,
  rect(480, 446, 260, 50, downward('#1c2440', '#38405c')),
  faded(
    0.55,
    [suitcase([492, 420, 80, 44], LEATHER.navy), suitcase([498, 388, 66, 32], LEATHER.cream)],
    [suitcase([650, 404, 84, 60], LEATHER.green), stand(hatbox(LEATHER.oxblood), 690, 402, 43)],
  ),
  stand('bicycle', 590, 480, 92),
];

const AJAR = 'scale(0.45 1) skewY(7)';

const gateLeaf = [
  every(19, 4, 124, (x) => [
    stroke(`M${x} 0V-196`, GATE_IRON, 4),
    path(`M${x - 5}-196l5-14 5 14Z`, shade(BRASS, -0.2)),
  ]),
  stroke('M4-10H118M4-96H118M4-180H118', GATE_IRON, 6),
];

const storeGate = [
  stoneArch(ARCH, '#8e4a3a', 30),
  clipped(path(ARCH), storeBeyond, shadowBelow(480, 200, 260, 90, 0.7)),
  at({ x: 486, y: 496 }, group({ transform: AJAR }, gateLeaf)),
  at({ x: 734, y: 496, flip: true }, gateLeaf),
  hang('unlocked', 622, 400, 34),
  signboard('LEFT LUGGAGE', 610, 178, { size: 20, colour: '#23406a', ink: PAPER }),
];

const rack = [
  shelving({
    x: -20,
    y: 110,
    width: 292,
    height: 400,
    shelves: [240, 352, 452],
    colour: '#6a5238',
  }),
  [suitcase([4, 204, 104, 33], LEATHER.navy), suitcase([14, 174, 86, 30], LEATHER.tan)],
  [stand(hatbox('#9a4a62'), 148, 237, 52), row(238, ['drum', 220, 56])],
  [suitcase([-4, 294, 100, 55], LEATHER.oxblood), row(350, ['handbag', 214, 54])],
  row(450, ['teapot', 34, 50], ['basket', 100, 52]),
  suitcase([146, 416, 106, 33], LEATHER.green),
];

const weighingMachine = [
  floorShadow(312, 530, 140),
  rect(366, 290, 30, 210, roundPaint(CRIMSON)),
  [312, 396].map((y) => rect(361, y, 40, 8, roundPaint(BRASS), { rx: 3 })),
  circle(381, 250, 68, roundPaint(CRIMSON)),
  dial(
    381,
    250,
    60,
    { marks: 30, hands: [118] },
    times(5, (i) => {
      const angle = (i * 2 * Math.PI) / 5;
      return text(i * 50, 18 * Math.sin(angle), 3 - 19 * Math.cos(angle), 7.5, INK);
    }),
  ),
  block({ x: 308, y: 512, width: 148, height: 18, colour: CRIMSON, top: IRON }),
  suitcase([322, 474, 120, 32], LEATHER.cream),
  [hang('closed-umbrella', 314, 326, 68, { turn: 42 }), hang('womans-hat', 436, 326, 54)],
];

const pigeonholes = [
  shelving({ x: 846, y: 110, width: 196, height: 460, shelves: [222, 312, 400, 470, 546] }),
  row(220, ['top-hat', 888, 48], ['rugby-football', 946, 44], ['owl', 1002, 46]),
  row(310, ['alarm-clock', 882, 42], ['teddy-bear', 1000, 48]),
  row(398, ['books', 886, 48], ['camera', 946, 46], ['wrapped-gift', 1002, 44]),
  row(468, ['mans-shoe', 886, 46], ['yarn', 946, 38], ['radio', 1000, 44]),
  row(544, ['sailboat', 896, 52], ['boomerang', 1008, 34]),
  [222, 312, 400, 470, 546].map((y, level) =>
    [886, 946, 1002].map((x, i) => [
      rect(x - 10, y, 20, 10, PAPER),
      text(21 + level * 3 + i, x, y + 8.5, 11, INK),
    ]),
  ),
  [hang('coat', 796, 250, 104), hang('clipboard', 796, 176, 46)],
];

const forcedTrunk = [
  openSuitcase([634, 522, 156, 66], LEATHER.navy),
  path('M648 522q6-22 26-16q22-6 26 16l-4 34-12-6-10 14-12-10-12 4Z', roundPaint(PAPER)),
  stroke('M664 518l-2 30M684 518v26', shade(PAPER, -0.35), 1.5),
  lay('scarf', 744, 536, 46, { turn: 8 }),
];

const heaps = [
  crate({ x: 752, y: 430, width: 84, height: 76, colour: OAK }),
  stand('globe-showing-europe-africa', 800, 426, 44),
  sack({ x: 820, y: 584, height: 76, label: 'MAIL' }),
  suitcase([172, 532, 112, 54], LEATHER.oxblood),
  suitcase([-6, 562, 122, 56], LEATHER.tan),
  row(558, ['bowling', 22, 44]),
  row(528, ['cat', 254, 50]),
];

const ransacked = [
  footprints([330, 630], [590, 500], INK),
  lay('socks', 560, 560, 44, { turn: 60, squash: 0.7 }),
  lay('t-shirt', 478, 604, 62, { turn: -24, squash: 0.6 }),
  lay('open-book', 344, 590, 50, { turn: 14, squash: 0.65 }),
  lay('label', 226, 612, 36, { turn: 30, squash: 0.7 }),
  lay('envelope', 780, 614, 40, { turn: -18, squash: 0.7 }),
  lay('cricket-game', 876, 608, 60, { turn: 30, squash: 0.85 }),
  [evidenceMarker(1, 500, 556), evidenceMarker(2, 408, 622)],
];

export default crimeScene({
  number: 18,
  title: 'The Luggage Room',
  place: [hall, storeGate, rack, weighingMachine, pigeonholes, heaps, forcedTrunk, ransacked],
  objects: [
    { prop: crowbar, size: 62, dy: -14, turn: 30 },
    { prop: birdcage, size: 58, on: 558, dx: 6 },
    { prop: 'prayer-beads', size: 48, dy: -18, squash: 0.8 },
    { prop: 'nesting-dolls', size: 50, on: 310 },
    { prop: 'parrot', size: 54, on: 528, dx: 6 },
    { prop: 'trumpet', size: 58, on: 350, turn: 20 },
    { prop: 'roller-skate', size: 48, on: 629 },
    { prop: rubberStamp, size: 45, on: 544 },
    { prop: 'crutch', size: 72, on: 588, dx: -8, turn: -30 },
    { prop: 'funeral-urn', size: 52, on: 472 },
  ],
  front: [lay('gloves', 608, 618, 38, { turn: 40, squash: 0.7 }), hangingLamp(290, 170)],
  light: [
    glow(300, 360, 360, { strength: 0.24 }),
    glow(120, 470, 220, { strength: 0.16 }),
    glow(860, 440, 260, { strength: 0.2 }),
    beam('570,290 650,290 660,640 440,640', { colour: ICE, strength: 0.14 }),
  ],
});
