import { berth } from '../../kit/berth.js';
import { crimeScene } from '../../kit/crime_scene.js';
import { plaid } from '../../kit/drapery.js';
import { snowshoe } from '../../kit/equipment.js';
import { mountedHead, nightWindow } from '../../kit/fittings.js';
import { block, books, floorShadow, shelf, table } from '../../kit/furniture.js';
import { hangingLantern } from '../../kit/lanterns.js';
import { beam, glow } from '../../kit/light.js';
import { every, seeded } from '../../kit/maths.js';
import { mirrored } from '../../kit/modelling.js';
import { moon, snowDrift, treeLine } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, DUSK, ICE, INK, IRON, OAK, PAPER, shade } from '../../kit/palette.js';
import { SNOW, STEEL, WALNUT } from '../../kit/palette.js';
import { tobaccoPipe } from '../../kit/personal_effects.js';
import { evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, hang, lay, nail, row, stand } from '../../kit/props.js';
import { ropeHank } from '../../kit/rope.js';
import { WIDTH } from '../../kit/stage.js';
import { hearth } from '../../kit/stonework.js';
import { boardFloor, grained, logWall, mottled, moulding, post } from '../../kit/surfaces.js';
import { shadowBelow } from '../../kit/surfaces.js';
import { at, circle, clipped, downward, ellipse, outline, path, radial } from '../../kit/svg.js';
import { rect, shadowed, stroke, tiled } from '../../kit/svg.js';
import { logEnd, logPile, stump } from '../../kit/timber.js';
import { canteen } from './woodsman.js';

const FUR = '#35211a';

const huntingKnife = drawnProp(
  'hunting-knife',
  at(
    { x: 64, y: 64, turn: -40 },
    path('M-16-11H44Q58-6 78-14Q66 14 34 14H-16Z', downward('#8e9ca6', '#f0f5f8')),
    path('M-20-10H-66Q-78 0-68 16Q-50 8-20 11Z', downward('#d9b981', '#8a5a32')),
    rect(-23, -19, 8, 40, BRASS, { rx: 3 }),
    [-58, -38].map((x) => circle(x, 0, 2.6, IRON)),
  ),
);

const steelTrap = drawnProp(
  'steel-trap',
  stroke('M4 104H124M4 104L26 94M124 104L102 94', '#8a6a52', 7),
  at(
    { x: 64, y: 98 },
    [-72, -43, -14, 14, 43, 72].map((turn) => at({ turn }, path('M-9-44L0-24 9-44Z', SNOW))),
    stroke('M-46 2A46 48 0 1 1 46 2', STEEL, 8),
    stroke('M-46 2Q0 36 46 2', shade(STEEL, -0.2), 8),
    ellipse(0, 2, 17, 7, BRASS),
  ),
);

const cartridges = drawnProp(
  'cartridges',
  [26, 64, 102].map((x) => [
    rect(x - 15, 18, 30, 76, '#cf3a2e', { rx: 5 }),
    rect(x - 15, 84, 30, 26, '#e2b552'),
    rect(x - 18, 108, 36, 6, BRASS, { rx: 2 }),
    rect(x - 9, 24, 5, 82, '#fff5'),
  ]),
);

const rafter = at(
  { x: -20, y: 250, turn: -38 },
  rect(-40, -260, 560, 260, tiled(36, 9, rect(0, 0, 34, 9, '#2c1b14'), rect(34, 0, 2, 9, '#000'))),
  moulding({ x: -40, y: -12, width: 560, height: 28 }),
);

const room = [
  logWall({ height: 496, colour: '#74492b', log: 38 }),
  every(38, 19, 496, (y) => logEnd(768, y, 19)),
  [rafter, at({ x: 1024, flip: true }, rafter)],
  boardFloor({ top: 496, colour: '#80634a', board: 110 }),
];

const CHIMNEY = 'M262 0H428V250L478 312V516H212V312L262 250Z';

function fieldstones() {
  const random = seeded(14);
  const stone = (x, y) => {
    const rock = shade(random.pick(['#7d7a78', '#8a7a68', '#68707c']), random(-0.2, 0.05));
    const [width, height] = [random(40, 46), random(25, 29)];
    const face = downward(shade(rock, 0.14), shade(rock, -0.3));
    return at({ x, y, turn: random(-6, 6) }, rect(0, 0, width, height, face, { rx: 11 }));
  };
  return every(29, 0, 516, (y) => every(46, random(166, 206), 478, (x) => stone(x, y)));
}

const fireplace = [
  shadowed({ blur: 7, opacity: 0.7 }, path(CHIMNEY, '#2e2a2a')),
  mottled(clipped(path(CHIMNEY), fieldstones())),
  hearth({ x: 272, y: 392, width: 146, height: 120, rise: 48, stone: '#8f8578' }),
  mottled(block({ x: 192, y: 528, width: 300, height: 12, depth: 0.05, colour: '#6f6a68' })),
  shadowBelow(212, 356, 266, 26),
  grained(block({ x: 198, y: 338, width: 294, height: 20, depth: 0.04 })),
  mountedHead('moose', 345, 208, 124, 1.25),
  row(336, ['candle', 222, 46], ['trophy', 272, 48], ['mantelpiece-clock', 345, 56]),
  row(336, ['jar', 412, 36], ['brown-mushroom', 460, 34]),
  [hang('socks', 240, 360, 44), hang('gloves', 452, 360, 42)],
  row(524, ['pot-of-food', 232, 50], ['broom', 452, 84, { turn: -34 }]),
];

const bearskin = at(
  { x: 370, y: 588 },
  shadowed(
    { blur: 2 },
    mottled(
      path(
        `M-110-10Q-100-22-126-36Q-100-46-64-28Q0-34 70-28Q106-44 140-34Q118-22 122-10
        L146-2 126 6Q128 22 166 38Q124 52 78 28Q0 36-66 28Q-104 52-146 40Q-112 24-110 10Z`,
        radial(shade(FUR, 0.25), FUR),
      ),
    ),
  ),
  stroke('M-124-37l-9-1m13-2l-8-3M139-35h9m-13-3l8-2M165 38l10 2m-15 2l9 4', PAPER, 2),
  at(
    { x: -128, y: -2 },
    mirrored(0, circle(23, -25, 10, FUR), circle(23, -25, 5, INK)),
    ellipse(0, 0, 33, 28, radial(shade(FUR, 0.25), shade(FUR, -0.1))),
    ellipse(0, 13, 17, 14, '#a57c52'),
    mirrored(0, circle(14, -6, 3, INK), path('M5 21l3 8 3-9Z', SNOW)),
    [ellipse(0, 7, 7, 5, INK), stroke('M-11 19Q0 23 11 19', INK, 2)],
  ),
);

const larder = [
  mountedHead('boar', 158, 202, 58),
  shelf({ x: 6, y: 300, width: 180 }),
  row(298, ['canned-food', 30, 36], ['honey-pot', 78, 42], ['owl', 148, 48]),
  [hang('garlic', 46, 322, 34), hang('cooking', 106, 318, 54, { turn: -135 })],
  hang('herb', 164, 330, 46, { turn: 140 }),
  table({ x: -14, y: 446, width: 160, height: 126, depth: 0.09 }),
  grained(block({ x: -6, y: 564, width: 144, height: 8, depth: 0.08 })),
  row(441, ['cheese-wedge', 18, 30], ['bread', 128, 44]),
  row(558, ['basket', 108, 54]),
];

const rifle = (y) =>
  at(
    { x: 520, y },
    [nail(58, 11), nail(160, 6)],
    shadowed(
      {},
      rect(80, -5, 126, 5, downward(STEEL, IRON)),
      path('M0 2L44 0 58-5H170L168 3 66 6 48 10 4 26Z', downward('#b8703a', WALNUT)),
      rect(62, -6, 30, 11, IRON, { rx: 2 }),
      stroke('M64 6q4 13 18 0', BRASS, 2),
    ),
  );

/** What is left of the lower left pane clings to the frame, and the snow blows in over it. */
const brokenPane = [
  path(
    'M554 328H604L581 335 574 352 569 339 554 358ZM624 328V366L617 347 609 328Z' +
      'M554 380V366L563 372 572 361 583 380ZM596 380L613 358 612 373 624 371V380Z',
    '#cfe8f4b0',
    outline(SNOW, 1),
  ),
  stroke('M569 339l-9-11M581 335l-5-7M572 361l-3 19', DUSK, 0.8),
  snowDrift(590, 385, 64, 0.7),
];

const windowCorner = [
  [rifle(172), rifle(212)],
  nightWindow({
    x: 548,
    y: 264,
    width: 158,
    height: 122,
    colour: '#a07c4e',
    view: [moon(672, 292, 13), treeLine({ x: 548, y: 390, width: 158, height: 84 })],
  }),
  brokenPane,
  row(385, ['chipmunk', 678, 40]),
  logPile({ x: 500, y: 510, radius: 14, courses: [4, 3, 2] }),
  table({ x: 616, y: 528, width: 150, height: 66 }),
  row(520, ['hot-beverage', 712, 36]),
  stump({ x: 575, y: 560, width: 56, height: 32 }),
];

const bunks = [
  floorShadow(800, 580, 240, 0.16),
  [hang(snowshoe, 836, 196, 78), hang(ropeHank, 892, 214, 58)],
  post({ x: 764, y: 250, width: 16, height: 284, colour: shade(OAK, -0.25) }),
  at(
    { x: WIDTH, flip: true },
    berth({ y: 514, head: 222, blanket: plaid('#b8382f'), wood: OAK }),
    berth({ y: 320, head: 222, blanket: plaid('#3f7a5a'), wood: OAK }),
  ),
  stroke('M772 300L800 322M772 484L800 528', shade(OAK, -0.3), 16),
  post({ x: 792, y: 262, width: 20, height: 322, colour: OAK }),
  row(315, ['backpack', 986, 56], ['billed-cap', 924, 42]),
  shelf({ x: 850, y: 432, width: 110 }),
  [books(858, 430, 44, 38), row(430, ['alarm-clock', 930, 36])],
  hang('world-map', 996, 384, 48),
  row(502, ['open-book', 916, 42, { squash: 0.6 }]),
];

const struggle = [
  footprints([600, 600], [1000, 640], SNOW),
  stand('chair', 752, 630, 90, { turn: 90 }),
  row(616, ['bucket', 36, 48, { turn: 70 }], ['fish', 96, 44]),
  lay('bone', 160, 606, 38, { turn: 30, squash: 0.8 }),
  lay('feather', 520, 566, 40, { turn: 40, squash: 0.7 }),
  stand('hiking-boot', 944, 628, 48),
  [evidenceMarker(1, 174, 574), evidenceMarker(2, 648, 622)],
];

export default crimeScene({
  number: 14,
  title: "The Hunter's Cabin",
  place: [room, fireplace, windowCorner, larder, bearskin, bunks, struggle],
  objects: [
    { prop: 'postal-horn', size: 56, on: 506 },
    { prop: huntingKnife, size: 56, dy: -18, turn: 26 },
    { prop: tobaccoPipe, size: 50, dy: -38 },
    { prop: 'tumbler-glass', size: 45, on: 563 },
    { prop: cartridges, size: 45, on: 441, dx: 4 },
    { prop: 'old-key', size: 48, dy: -20, turn: 24 },
    { prop: steelTrap, size: 62, on: 561 },
    { prop: 'duck', size: 54, on: 523 },
    { prop: canteen, size: 50, on: 604 },
    { prop: 'axe', size: 66, turn: -42, squash: 0.9 },
  ],
  front: [
    hangingLantern(732, 286, 250, { colour: CRIMSON }),
    lay('envelope', 388, 624, 32, { turn: -20, squash: 0.7 }),
  ],
  light: [
    glow(345, 490, 340, { colour: '#ffa850', strength: 0.32 }),
    glow(880, 460, 220, { strength: 0.14 }),
    beam('552,392 702,392 760,640 520,640', { colour: ICE, strength: 0.12 }),
  ],
});
