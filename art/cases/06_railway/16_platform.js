import { crimeScene } from '../../kit/crime_scene.js';
import { signboard } from '../../kit/fittings.js';
import { block, floorShadow, sack, shelf } from '../../kit/furniture.js';
import { beam, glow } from '../../kit/light.js';
import { hatbox, LEATHER, suitcase } from '../../kit/luggage.js';
import { every, seeded, times } from '../../kit/maths.js';
import { roundPaint, tubePaint } from '../../kit/modelling.js';
import { icicles, mountains, nightSky, snowCap, snowDrift, snowfall } from '../../kit/outdoors.js';
import { streetLamp, treeLine } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, ICE, IRON, LAMPLIGHT, NIGHT, PAPER, shade } from '../../kit/palette.js';
import { SNOW, STEEL } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { dial, spokedWheel } from '../../kit/spokes.js';
import { WIDTH } from '../../kit/stage.js';
import { grained, masonryWall, mottled, shadowBelow, tiledFloor } from '../../kit/surfaces.js';
import { across, blurred, circle, downward, faded, outline, path, radial } from '../../kit/svg.js';
import { rect, stroke, text } from '../../kit/svg.js';
import { milkChurn, vacuumFlask } from '../../kit/vessels.js';

const LIVERY = '#1f5c44';
const SOOT = '#23262f';

const whistle = drawnProp(
  'whistle',
  circle(112, 52, 10, 'none', outline(CRIMSON, 5)),
  path('M6 40H76A32 32 0 1 1 45 66L6 56Z', downward('#f4f8fb', '#8896a4')),
  circle(76, 72, 18, 'none', outline('#6c7a88', 3)),
  path('M40 39h20v10H48Z', SOOT),
);

const signalLamp = drawnProp(
  'signal-lamp',
  stroke('M40 40V18Q64-4 88 18V40', BRASS, 6),
  path('M32 48L54 24H74L96 48Z', roundPaint(BRASS)),
  rect(30, 46, 68, 70, roundPaint('#66707e'), { rx: 5 }),
  rect(24, 112, 80, 12, roundPaint(BRASS), { rx: 3 }),
  circle(64, 80, 24, radial('#ffb09a', '#d8281e'), outline(BRASS, 6)),
);

const bowlerHat = drawnProp(
  'bowler-hat',
  path('M26 88V66C26 18 102 18 102 66V88Z', roundPaint('#6a5548')),
  rect(26, 72, 76, 14, '#2c2430'),
  path('M4 78Q20 88 64 88T124 78Q122 102 64 102T4 78Z', downward('#7c6654', '#43342e')),
);

const valley = [
  nightSky({ height: 440 }),
  mountains({ y: 420, height: 230 }),
  treeLine({ y: 440, height: 110 }),
  rect(0, 436, WIDTH, 90, downward('#8ea6cf', NIGHT)),
];

/** A cloud of steam that swells as it drifts `drift` from (x, y). */
function steam([x, y], drift, largest) {
  const random = seeded(x);
  const puff = (i) => {
    const [share, radius] = [i / 15, largest * (0.3 + i / 22) * random(0.75, 1.1)];
    const middle = [x + drift[0] * share, y + drift[1] * Math.sqrt(share) + random(-9, 9)];
    return circle(...middle, radius, downward(SNOW, '#93a8cc'));
  };
  return faded(0.7, blurred(2, times(16, puff)));
}

const boiler = [
  steam([552, 196], [-400, -44], 42),
  path('M528 300l6-70-12-14v-12h62v12l-12 14 6 70Z', roundPaint(SOOT)),
  rect(518, 202, 70, 11, roundPaint('#c07840'), { rx: 4 }),
  path('M346 298q12-4 12-20v-14a28 28 0 0 1 56 0v14q0 16 12 20Z', roundPaint(BRASS)),
  path('M232 298q12-14 8-44h22q-4 30 8 44Z', roundPaint(BRASS)),
  rect(170, 420, 434, 24, SOOT),
  rect(170, 292, 340, 132, tubePaint(LIVERY)),
  path('M502 288H604q24 20 24 70t-24 70v14H502Z', tubePaint('#343844')),
  [214, 318, 420, 498].map((x) => rect(x, 291, 7, 133, tubePaint(BRASS))),
  every(13, 300, 424, (y) => [circle(514, y, 1.8, '#6a7080'), circle(596, y, 1.8, '#6a7080')]),
  stroke('M176 334H590', shade(BRASS, 0.1), 3),
  signboard('SNOW GOOSE', 370, 362, { size: 15, colour: CRIMSON, ink: LAMPLIGHT }),
  [
    rect(592, 262, 26, 28, roundPaint(BRASS), { rx: 5 }),
    rect(615, 265, 7, 22, '#fff6d8', { rx: 3 }),
  ],
  [snowCap(268, 294, 74, 6), snowCap(432, 294, 62, 6)],
];

const cab = [
  rect(-10, 240, 110, 212, radial('#e08a3a', '#5a2a18')),
  [dial(26, 300, 15, { hands: [40] }), dial(60, 292, 12, { hands: [-70] })],
  stroke('M26 316V350H84M60 304V350', '#c07840', 4),
  mottled(path('M80 240H192V450H80ZM104 266v66h62V266Z', LIVERY, { fillRule: 'evenodd' })),
  rect(104, 266, 62, 66, downward('#d8893c', LAMPLIGHT), { rx: 8, ...outline(BRASS, 4) }),
  rect(94, 350, 84, 80, 'none', { rx: 8, ...outline(BRASS, 2) }),
  text('47', 136, 402, 38, BRASS),
  path('M-10 246H208Q200 224 160 222H-10Z', SOOT),
  [snowCap(-10, 225, 196), icicles(0, 246, 204, 18)],
  stroke('M78 300V446', BRASS, 4),
  stand('black-cat', 134, 332, 46),
];

const runningGear = [
  rect(-10, 440, 630, 60, '#0e1018'),
  [200, 316, 432].map((x) => spokedWheel(x, 488, 55, { colour: '#a8322e', tyre: '#79838f' })),
  [70, 590].map((x) => spokedWheel(x, 510, 32, { colour: '#a8322e', tyre: '#79838f' })),
  stroke('M216 500H448M332 500L510 480', SOOT, 12),
  stroke('M216 500H448M332 500L510 480', STEEL, 8),
  [216, 332, 448].map((x) => circle(x, 500, 7, BRASS, outline(SOOT, 2))),
  rect(502, 456, 84, 46, tubePaint(LIVERY), { rx: 8, ...outline(BRASS, 3) }),
  path('M620 452L690 520H620Z', across(CRIMSON, shade(CRIMSON, -0.4))),
  stroke('M630 470l6 50M642 480l12 40M656 494l16 26', SOOT, 3),
  rect(-10, 440, 644, 13, downward(shade(CRIMSON, 0.2), shade(CRIMSON, -0.3))),
  icicles(190, 453, 310, 14),
  row(441, ['wrench', 230, 44, { turn: -45 }], ['toolbox', 446, 44], ['bucket', 560, 40]),
];

const valance = every(20, 684, WIDTH, (x) => path(`M${x} 168h19v30l-9.5 12-9.5-12Z`, '#cdbf9c'));

const station = [
  masonryWall({ x: 790, height: 520, width: 234, colour: '#7a4238', unit: [40, 18] }),
  shadowBelow(790, 170, 234, 90, 0.6),
  path('M916 396V312a46 46 0 0 1 92 0v84Z', downward('#c8823c', LAMPLIGHT), outline(LIVERY, 9)),
  stroke('M939 276v76M962 268v84M985 276v76M918 352h88', shade(BRASS, -0.5), 2.5),
  signboard('TICKETS', 962, 244, { size: 16, colour: LIVERY, ink: PAPER }),
  shelf({ x: 904, y: 398, width: 118 }),
  row(396, ['bellhop-bell', 936, 32], ['telephone', 986, 40]),
  [hang('postbox', 846, 322, 56), hang('bell', 850, 240, 46)],
  streetLamp(676, 534, 250),
  stroke('M792 268H760M792 300q-4-26-30-26', SOOT, 4),
  dial(746, 268, 31, { hands: [-30, -2] }),
  mottled(valance),
  path('M790 0L676 110H1024V0Z', downward(SNOW, '#8fa3c6')),
  rect(676, 110, 350, 62, downward(shade(LIVERY, -0.5), LIVERY)),
  text('FROSTMERE', 856, 160, 30, PAPER, { letterSpacing: 6 }),
];

const platform = [
  tiledFloor({ top: 520, colours: ['#76809c'], tile: 170, stagger: 0.5 }),
  rect(0, 518, 790, 13, downward(SNOW, '#8fa3c6')),
  every(110, -10, 690, (x) => snowCap(x, 524, 120, 6)),
  chalkOutline(330, 588, { scale: 0.85 }),
];

const trolley = [
  floorShadow(716, 584, 210),
  stroke('M722 524L712 446h-12', IRON, 6),
  grained(block({ x: 716, y: 524, width: 212, height: 13, depth: 0.06, colour: '#8c3a2c' })),
  [752, 908].map((x) => spokedWheel(x, 560, 25, { colour: '#8c3a2c', spokes: 8 })),
  suitcase([796, 482, 124, 38], LEATHER.tan),
];

const waitingGoods = [
  [sack({ x: 946, y: 530, height: 70, label: 'MAIL' }), stand(milkChurn, 996, 532, 78)],
  stand('black-bird', 996, 456, 34),
  snowDrift(984, 591, 60),
  suitcase([596, 556, 92, 50], LEATHER.navy),
  suitcase([24, 556, 130, 58], LEATHER.oxblood),
  [stand(hatbox('#3d7a8a'), 60, 552, 48), row(552, ['wrapped-gift', 122, 42])],
  row(570, ['basket', 534, 46], ['poodle', 204, 52]),
  row(590, ['mans-shoe', 802, 44]),
  lay('rolled-up-newspaper', 186, 612, 46, { turn: 20, squash: 0.8 }),
  lay('broom', 540, 608, 76, { turn: 36, squash: 0.8 }),
  lay('scarf', 730, 612, 54, { turn: 80, squash: 0.7 }),
  lay('pretzel', 828, 616, 32, { squash: 0.7 }),
  lay('gloves', 890, 614, 40, { turn: 20, squash: 0.7 }),
  [evidenceMarker(1, 268, 562), evidenceMarker(2, 472, 624)],
];

export default crimeScene({
  number: 16,
  title: 'The Platform',
  place: [valley, boiler, cab, runningGear, platform, station, trolley, waitingGoods],
  objects: [
    { prop: 'triangular-flag', size: 50, on: 588 },
    { prop: 'handbag', size: 50, on: 553 },
    { prop: signalLamp, size: 54, on: 441 },
    { prop: 'teddy-bear', size: 48, on: 477, dx: 11 },
    { prop: bowlerHat, size: 52, on: 568, turn: -8 },
    { prop: whistle, size: 45, dx: -35, turn: -10 },
    { prop: 'shovel', size: 62, on: 446, turn: -20 },
    { prop: 'admission-tickets', size: 46, dy: 14, dx: -8, turn: -12, squash: 0.8 },
    { prop: vacuumFlask('#c23a32'), size: 54, on: 478, dx: -12 },
    { prop: 'bouquet', size: 56, on: 520, turn: 10 },
  ],
  front: [
    faded(0.6, steam([520, 506], [-90, 10], 20)),
    snowfall({ width: 780, flakes: 130 }),
    stand('red-apple', 910, 479, 22),
  ],
  light: [
    beam('622,266 800,232 800,340 622,288', { strength: 0.3 }),
    glow(800, 440, 320, { strength: 0.28 }),
    glow(940, 570, 150, { strength: 0.18 }),
    glow(60, 380, 190, { colour: '#ffa850' }),
    glow(340, 570, 260, { colour: ICE, strength: 0.16, squash: 0.4 }),
  ],
});
