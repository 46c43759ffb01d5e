import { crimeScene } from '../../kit/crime_scene.js';
import { puddle } from '../../kit/debris.js';
import { pouffe, swag, velvet } from '../../kit/drapery.js';
import { nightWindow } from '../../kit/fittings.js';
import { block, cabinet, floorShadow } from '../../kit/furniture.js';
import { ballMask } from '../../kit/headwear.js';
import { glow } from '../../kit/light.js';
import { hatbox, LEATHER, suitcase } from '../../kit/luggage.js';
import { seeded, times } from '../../kit/maths.js';
import { archway, beaded, GILT, mirrored, solid } from '../../kit/modelling.js';
import { BRASS, CRIMSON, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { pearls } from '../../kit/personal_effects.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { boardFloor, moulding, paperedWall, wainscot } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, faded, FONTS, outline } from '../../kit/svg.js';
import { path, radial, rect, shadowed, stroke, text } from '../../kit/svg.js';
import { perfume } from '../../kit/vessels.js';
import { playbill } from './trappings.js';

const CREAM = '#cdb894';
const TEAL = '#25706e';

const wigBlock = drawnProp(
  'wig-block',
  solid('M58 92H70V114L88 126H40L58 114Z', '#9a6638'),
  ellipse(64, 66, 22, 30, '#d9b48c'),
  solid('M38 62Q24 8 64 4Q104 8 90 62Q80 44 64 42Q48 44 38 62Z', '#f0ecf2'),
  mirrored(
    64,
    [54, 70, 86].map((y) => circle(36, y, 10, '#e6e0ea', outline('#968ca4', 2))),
  ),
  stroke('M52 40Q46 22 54 10M64 38V8M76 40Q82 22 74 10', '#b4aabe', 2),
);

const hairbrush = drawnProp(
  'hairbrush',
  solid('M58 72H70L74 118Q64 132 54 118Z', '#c4ccd6', 3),
  ellipse(64, 42, 27, 37, '#6a3c28', outline('#c4ccd6', 8)),
  [-12, 0, 12].map((dx) => stroke(`M${64 + dx} 20q${dx} 22 0 46`, PAPER, 5, beaded(9))),
);

const room = [
  paperedWall({ height: 380, colour: '#84485e', motif: 'fan' }),
  wainscot({ y: 376, height: 100, colour: '#5c3444' }),
  boardFloor({ top: 476, colour: '#5e3c2c' }),
  ellipse(520, 596, 350, 76, '#27495a', outline(CREAM, 5)),
  ellipse(520, 594, 310, 60, radial('#3f7080', '#2f5868'), outline(BRASS, 2)),
  ellipse(520, 595, 330, 68, 'none', { ...outline(BRASS, 6), ...beaded(18) }),
  nightWindow({ x: 752, y: 70, width: 230, height: 190, arched: true, panes: [4, 2] }),
  playbill({ x: 46, y: 208, turn: -4, title: 'SWAN SONG', star: 'swan', colour: '#2c4a80' }),
  playbill({
    x: 452,
    y: 196,
    scale: 0.8,
    turn: 4,
    title: 'THE GENIE',
    star: 'diya-lamp',
    colour: TEAL,
  }),
  [hang('scarf', 46, 288, 66), hang('sports-medal', 664, 146, 50)],
];

const glass = archway(118, 140, 240, 246);

const bulb = ([x, y]) => [
  glow(x, y, 40, { strength: 0.6 }),
  circle(x, y, 8, '#fff8dc', outline(BRASS, 2)),
];

const bulbPoints = [
  ...times(9, (i) => (i * Math.PI) / 8).map((angle) => [
    238 + 124 * Math.cos(angle),
    262 - 124 * Math.sin(angle),
  ]),
  ...[310, 356].flatMap((y) => [114, 362].map((x) => [x, y])),
];

const CRACKS = 'M306 318l-40-22-30 6m70 16l14-52 22-20m-36 72l52 16m-52-16l-14 60m14-60l-56 30';
const lipstickLetters = { fontFamily: FONTS.serif, strokeWidth: 0.6, stroke: '#c0203a' };

const mirror = [
  shadowed({ blur: 5 }, path(glass, 'none', outline(CREAM, 30))),
  path(glass, downward('#6f8aa8', '#b9c6cc')),
  clipped(
    path(glass),
    path('M110 300L290 130h44L110 344ZM170 390L370 196v18L190 390Z', '#ffffff30'),
    stroke(CRACKS, '#eef6ff', 1.3),
  ),
  path(glass, 'none', outline(BRASS, 3)),
  at(
    { x: 238, y: 230, turn: -9 },
    ['YOUR LAST', 'CURTAIN'].map((line, i) =>
      text(line, 0, i * 34, 28, '#c0203a', lipstickLetters),
    ),
  ),
  bulbPoints.map(bulb),
  [
    lay('love-letter', 148, 306, 40, { turn: -14 }),
    lay('admission-tickets', 326, 290, 42, { turn: 60 }),
  ],
];

const dressingTable = [
  rect(160, 420, 130, 100, '#1c1018'),
  [78, 272].map((x) =>
    cabinet({ x, y: 408, width: 92, height: 118, rows: 3, columns: 1, colour: '#a8906e' }),
  ),
  block({ x: 70, y: 406, width: 310, height: 14, depth: 0.1, colour: CREAM }),
  times(3, (i) => swag(70 + i * 103, 412, 103, 16, '#b0566c')),
  row(398, ['lipstick', 176, 36], ['candle', 128, 44], ['alarm-clock', 356, 42]),
  row(401, ['ring', 214, 28], ['glasses', 254, 38], ['hot-beverage', 304, 38]),
];

const GOWN =
  'M-16 12L-30 24-24 44-15 38-11 66Q-40 110-42 178Q0 190 42 178' +
  'Q40 110 11 66L15 38 24 44 30 24 16 12Q0 28-16 12Z';

const gown = ([x, colour, trim]) =>
  at(
    { x, y: 312 },
    stroke('M0 8V-4q6-6 0-9M-20 16L0 6 20 16', BRASS, 2),
    shadowed({ dx: 3 }, path(GOWN, velvet(colour, 5))),
    stroke('M-11 66H11M-15 13Q0 29 15 13M-41 176Q0 188 41 176', trim, 4),
    stroke('M-34 124q16 22 34 0q18 22 34 0M0 30V60', trim, 4, beaded(6)),
  );

const costumeRack = [
  floorShadow(430, 510, 270),
  stroke('M436 296V506m-16 4h32M700 296V506m-16 4h32M436 304H700', shade(BRASS, -0.25), 6),
  [
    [484, '#3a5aa0', PAPER],
    [540, '#c89a3c', CRIMSON],
    [596, '#2f7a56', BRASS],
    [652, '#d8ccd4', '#b0566c'],
  ].map(gown),
  moulding({ x: 424, y: 290, width: 290, height: 9, colour: shade(WALNUT, 0.15) }),
  stand(hatbox(TEAL), 668, 290, 59),
  [stand('top-hat', 668, 250, 48), row(291, ['crown', 456, 42], ['ribbon', 556, 30])],
];

const screenLeaf = ([x, lean, light, picture]) => {
  const leaf = `M${x} ${480 - lean}V${222 - lean}q42-36 84 ${2 * lean}V${480 + lean}Z`;
  const silk = shade('#28505e', light);
  return [
    path(leaf, downward(silk, shade(silk, -0.3)), outline('#3a1c18', 7)),
    path(leaf, 'none', outline(BRASS, 1.5)),
    stroke(`M${x + 14} 440Q${x + 64} 380 ${x + 34} 290m10 66l22-26`, shade(BRASS, -0.2), 2),
    faded(0.55, emblem(picture, x + 42, 312, 44), emblem('cherry-blossom', x + 62, 366, 20)),
  ];
};

function featherBoa(x, y) {
  const random = seeded(x);
  return times(260, (i) => {
    const tuft = `M${x + 9 * Math.sin(i / 36)} ${y + i * 0.6}l${random(-13, 13)} ${random(-6, 13)}`;
    return stroke(tuft, shade('#e07ca0', random(-0.3, 0.4)), 2);
  });
}

const foldingScreen = [
  [
    [722, 6, 0.06, 'butterfly'],
    [806, -6, -0.2, 'cherry-blossom'],
    [890, 6, 0.06, 'flamingo'],
    [974, -6, -0.2, 'butterfly'],
  ].map(screenLeaf),
  [hang('socks', 764, 206, 54), hang('handbag', 998, 216, 46)],
  featherBoa(884, 216),
];

const chaiseLongue = at(
  { x: 716, y: 470 },
  floorShadow(0, 76, 280),
  [14, 136, 262].map((x) => solid(`M${x - 8} 46h16l-5 30h-6Z`, BRASS)),
  path(
    'M40 4Q60-30 120-34T200-66Q250-84 262-36V10Z',
    downward('#a02c40', '#561424'),
    outline(BRASS, 5),
  ),
  stroke('M120-16Q170-22 210-50', '#3c0c18', 5, beaded(24)),
  solid('M176 10Q186-36 214-38H268Q296-34 284-8Q274 4 274 40H176Z', '#a82e44'),
  rect(0, -4, 276, 46, downward('#c04458', '#982a3e', '#601828'), { rx: 16 }),
  stroke('M24 20H260', '#4a0f1e', 5, beaded(32)),
  rect(-2, 38, 280, 11, GILT, { rx: 5 }),
  circle(270, -20, 12, '#7c1c30', outline(BRASS, 4)),
);

const trunk = [suitcase([4, 574, 150, 66], LEATHER.navy), stand('purse', 134, 570, 38)];

const spilledDrink = [
  puddle(570, 594, 104, '#7a9a3a'),
  lay('cocktail-glass', 500, 580, 52, { turn: 105 }),
  [evidenceMarker(1, 574, 574), footprints([650, 600], [1010, 580], shade(PAPER, 0.3))],
];

const clutter = [
  [
    pouffe({ x: 384, y: 508, width: 84, colour: TEAL }),
    stand(hatbox('#b0566c'), 690, 560, 63),
    stand('teddy-bear', 690, 519, 46),
  ],
  row(472, ['wrapped-gift', 752, 42], ['open-book', 866, 44]),
  row(540, ['basket', 480, 50], ['thread', 548, 32], ['yarn', 606, 38]),
  row(
    610,
    ['poodle', 218, 72],
    ['chocolate-bar', 420, 42, { turn: 40, squash: 0.7 }],
    ['black-cat', 966, 66],
  ),
  lay('gloves', 322, 594, 52, { turn: 70, squash: 0.7 }),
  lay('newspaper', 770, 604, 56, { turn: -18, squash: 0.7 }),
  lay('razor', 872, 580, 40, { turn: 20, squash: 0.8 }),
  lay('scissors', 296, 546, 40, { turn: 70, squash: 0.7 }),
];

export default crimeScene({
  number: 20,
  title: 'The Dressing Room',
  place: [
    room,
    mirror,
    dressingTable,
    costumeRack,
    foldingScreen,
    chaiseLongue,
    trunk,
    spilledDrink,
    clutter,
  ],
  objects: [
    { prop: ballMask('#7a3fa8'), size: 56, from: 208, turn: -12 },
    { prop: pearls, size: 58, from: 214, dx: 14 },
    { prop: 'high-heeled-shoe', size: 50, on: 530 },
    { prop: 'womans-hat', size: 58, on: 293, turn: -18 },
    { prop: 'bouquet', size: 62, turn: -62, on: 446 },
    { prop: wigBlock, size: 72, on: 291 },
    { prop: perfume('#7cc8d8'), size: 52, on: 569 },
    { prop: 'ballet-shoes', size: 58, from: 220 },
    { prop: 'telephone', size: 52, on: 474 },
    { prop: hairbrush, size: 62, turn: 80, squash: 0.8, on: 516 },
  ],
  front: [stand(hatbox('#7a5a9a'), 254, 552, 52)],
  light: [glow(238, 290, 330, { strength: 0.2 }), glow(840, 440, 220, { strength: 0.14 })],
});
