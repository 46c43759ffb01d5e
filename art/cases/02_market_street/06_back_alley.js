import { crimeScene } from '../../kit/crime_scene.js';
import { crowbar } from '../../kit/equipment.js';
import { door, hangingLamp, signboard } from '../../kit/fittings.js';
import { block, crate, floorShadow } from '../../kit/furniture.js';
import { stormLantern } from '../../kit/lanterns.js';
import { beam, glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { archway, roundPaint } from '../../kit/modelling.js';
import { cottage, icicles, moon, nightSky, snowCap, snowDrift } from '../../kit/outdoors.js';
import { snowfall, streetLamp } from '../../kit/outdoors.js';
import { CRIMSON, INK, LAMPLIGHT, NIGHT, OAK, PAPER, shade, SNOW } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker, footprints, policeTape } from '../../kit/police.js';
import { contactShadow, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { spokedWheel } from '../../kit/spokes.js';
import { stoneArch } from '../../kit/stonework.js';
import { cobbledFloor, grained, masonryWall, mottled, recede } from '../../kit/surfaces.js';
import { at, clipped, downward, ellipse, outline, path, polygon, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';

const KERB = 520;
const ALLEY_DEPTH = 0.3;
const IRONWORK = '#191c28';
const ZINC = '#76839a';
const STONE = '#7c7f92';

const litWindow = (x, y, width, height) => [
  glow(x + width / 2, y + height / 2, height, { strength: 0.3 }),
  rect(x, y, width, height, downward('#c98844', LAMPLIGHT), outline('#2a2028', 6)),
  path(`M${x + 3} ${y + 3}h${width - 6}v${height * 0.28}H${x + 3}Z`, CRIMSON, { opacity: 0.6 }),
  stroke(`M${x + width / 2} ${y}v${height}M${x} ${y + height / 2}h${width}`, '#2a2028', 3),
  rect(x - 8, y - 14, width + 16, 11, shade(STONE, -0.2)),
  rect(x - 10, y + height, width + 20, 10, STONE),
  snowCap(x - 10, y + height + 2, width + 20, 6),
  icicles(x - 6, y + height + 10, width + 12, 18),
];

const gateway = [
  nightSky({ x: 260, width: 440, height: 300 }),
  moon(392, 168, 18),
  masonryWall({ x: 320, y: 214, width: 330, height: 200, colour: '#434868', unit: [30, 14] }),
  snowCap(320, 216, 330),
  clipped(
    path(archway(432, 250, 164, 162)),
    nightSky({ x: 430, y: 240, width: 170, height: 130, horizon: '#7c90c4' }),
    [cottage(462, 372, 70), cottage(556, 372, 84, '#4c3850')],
    rect(430, 370, 170, 44, '#a9bfe0'),
    streetLamp(574, 392, 110),
  ),
  stoneArch('M432 412V332a82 82 0 0 1 164 0v80', '#666b8c', 16),
];

/** The flank of a house, which runs from its corner at x into the alley. */
function flank(x, colour) {
  const course = (y) => [[x, y], recede([x, y], ALLEY_DEPTH)];
  const joint = (y, i) =>
    every(0.06, i % 2 ? 0.03 : 0.06, ALLEY_DEPTH, (depth) => `M${recede([x, y], depth)}v17`);
  const joints = every(20, -80, KERB - 10, (y, i) => [`M${course(y).join('L')}`, joint(y, i)]);
  return mottled(
    polygon([...course(-80), ...course(KERB).reverse()], shade(colour, -0.45)),
    stroke(joints.flat(2).join(''), shade(colour, -0.7), 1.5),
  );
}

const drainpipe = [
  shadowed({ dx: 3 }, path('M246 0h12V498l12 12-8 9-16-15Z', roundPaint('#3a4658'))),
  every(110, 180, 500, (y) => rect(243, y, 18, 7, IRONWORK)),
];

const tradesmensEntrance = [
  flank(268, '#7c443c'),
  masonryWall({ width: 268, height: KERB, colour: '#7c443c', unit: [44, 20] }),
  litWindow(-10, 262, 84, 110),
  door({ x: 122, y: 316, width: 96, height: 192, colour: '#2c5a52' }),
  signboard('DELIVERIES', 170, 280, { size: 14 }),
  hangingLamp(170, 222),
  drainpipe,
  mottled(block({ x: 96, y: 528, width: 170, height: 20, depth: 0.055, colour: STONE })),
  row(524, ['glass-of-milk', 128, 30], ['rolled-up-newspaper', 172, 40]),
];

const poster = at(
  { x: 796, y: 384, turn: -4 },
  mottled(path('M-36-52H36V36L22 52H-36Z', shade(PAPER, -0.2))),
  text('CIRCUS', 0, -33, 17, CRIMSON),
  emblem('circus-tent', 0, 2, 50),
  text('TONIGHT', -4, 42, 11, INK),
);

const fireEscape = shadowed(
  { dx: 5, dy: 6, blur: 2 },
  stroke('M700 228l50 50V228M940 228l50 50V228', IRONWORK, 5),
  stroke('M836 226V330M866 226V330', IRONWORK, 4),
  every(18, 244, 330, (y) => stroke(`M836 ${y}h30`, IRONWORK, 3.5)),
  rect(668, 221, 360, 10, IRONWORK),
);

const railings = [
  every(26, 672, 1030, (x) => stroke(`M${x} 222V160`, IRONWORK, 2.5)),
  stroke('M672 162H1030', IRONWORK, 6),
  snowCap(668, 158, 360, 5),
];

const tenement = [
  flank(690, '#58607c'),
  masonryWall({ x: 690, width: 334, height: KERB, colour: '#58607c', unit: [52, 24] }),
  [litWindow(790, 100, 84, 104), litWindow(894, 326, 100, 112)],
  [poster, fireEscape],
  [snowCap(668, 222, 360, 6), icicles(672, 231, 150)],
  row(220, ['potted-plant', 912, 54], ['black-cat', 980, 52], ['bucket', 792, 36]),
  stand('jar', 972, 437, 36),
];

const washing = [
  stroke('M290 214Q480 262 664 206', '#b9b4a8', 1.6),
  [
    ['t-shirt', 346, 226, 52],
    ['jeans', 408, 234, 58],
    ['dress', 560, 229, 58],
    ['socks', 622, 217, 40],
  ].map((garment) => hang(...garment)),
];

const dustbin = [
  path('M-32-84H32L27 0Q0 8-27 0Z', roundPaint(ZINC)),
  every(11, -22, 24, (x) => stroke(`M${x}-70L${x * 0.86}-6`, shade(ZINC, -0.4), 2)),
  ellipse(0, -84, 33, 8, NIGHT, outline(shade(ZINC, 0.2), 3)),
];

const rubbish = [
  [
    snowDrift(750, KERB + 3, 130, 0.55),
    snowDrift(850, KERB + 3, 150, 0.55),
    snowDrift(970, KERB + 3, 170, 0.55),
    snowDrift(40, KERB + 3, 150, 0.55),
  ],
  contactShadow(850, 550, 90),
  at({ x: 850, y: 548 }, dustbin, path('M-36-84Q0-104 36-84Q0-74-36-84Z', roundPaint(ZINC))),
  snowCap(826, 458, 48, 7),
  stand('raccoon', 770, 548, 70, { flip: true }),
  contactShadow(966, 604, 130),
  at({ x: 1016, y: 574, turn: -86 }, dustbin),
  lay('banana', 900, 604, 40, { turn: 50 }),
  lay('canned-food', 916, 566, 32, { turn: -70 }),
  lay('bone', 846, 616, 40, { turn: 30 }),
  row(518, ['shovel', 694, 84, { turn: -36 }]),
  row(622, ['rat', 206, 52], ['hiking-boot', 24, 42], ['beer-mug', 146, 34]),
  lay('newspaper', 290, 604, 56, { turn: -18, squash: 0.6 }),
  lay('cigarette', 560, 604, 30),
];

const handcart = [
  floorShadow(310, 550, 270, 0.1),
  stroke('M326 500V548M310 494L274 474', shade(OAK, -0.3), 8),
  grained(block({ x: 300, y: 486, width: 286, height: 18, depth: 0.08, colour: '#39705e' })),
  crate({ x: 304, y: 420, width: 88, height: 60, depth: 0.04, label: 'APPLES' }),
  crate({ x: 398, y: 414, width: 82, height: 52, depth: 0.04, colour: '#6c5434' }),
  crate({ x: 484, y: 404, width: 92, height: 72, depth: 0.04, label: 'PEARS' }),
  row(416, ['red-apple', 376, 26], ['onion', 412, 30]),
  [stand('leafy-green', 556, 400, 42, { turn: 40 }), stand('potato', 462, 482, 28)],
  spokedWheel(508, 508, 48, { colour: CRIMSON, tyre: IRONWORK }),
];

const ground = [
  cobbledFloor({ top: 409 }),
  footprints([640, 540], [600, 420], SNOW),
  chalkOutline(690, 584, { scale: 0.8 }),
  [evidenceMarker(1, 420, 612), evidenceMarker(2, 612, 552)],
  lay('mans-shoe', 366, 586, 44, { turn: -14 }),
];

export default crimeScene({
  number: 6,
  title: 'The Back Alley',
  place: [gateway, ground, tradesmensEntrance, tenement, washing, rubbish, handcart],
  objects: [
    { prop: 'black-bird', size: 48, on: 371, dx: 4, flip: true },
    { prop: 'fish', size: 52, on: 402, turn: 8 },
    { prop: 'money-bag', size: 52, on: 483 },
    { prop: 'handbag', size: 52, on: 598, turn: -10 },
    { prop: 'umbrella', size: 52, on: 220, turn: 24 },
    { prop: stormLantern, size: 52, on: 411 },
    { prop: 'locked', size: 46, on: 525, turn: 12 },
    { prop: 'billed-cap', size: 50, on: 417 },
    { prop: 'pie', size: 50, on: 437 },
    { prop: crowbar, size: 62, turn: 28 },
  ],
  front: [
    railings,
    stand('takeout-box', 102, 608, 36),
    policeTape([-10, 226], [150, 110]),
    snowfall({ flakes: 120 }),
  ],
  light: [
    beam('150,220 190,220 330,600 20,600', { strength: 0.2 }),
    glow(170, 330, 280, { strength: 0.2 }),
    glow(470, 470, 260, { strength: 0.16 }),
    glow(930, 440, 200, { strength: 0.16 }),
  ],
});
