// The ten places of the town, in the order of the map areas. Each drawing stands at the origin,
// which `offset` sets against the place's marker.
import { glow } from '../../kit/light.js';
import { every, times } from '../../kit/maths.js';
import { mirrored, solid } from '../../kit/modelling.js';
import { pineTree, snowCap } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, INK, IRON, LAMPLIGHT, OAK, PAPER, SNOW } from '../../kit/palette.js';
import { emblem } from '../../kit/props.js';
import { at, circle, downward, outline, path, rect, stroke, text } from '../../kit/svg.js';
import { chimney, clockFace, dome, doorway, facade, gable } from './architecture.js';
import { pennant, roof, windows } from './architecture.js';

const STONE = '#b8ab98';

const manor = [
  mirrored(0, chimney(26, -72)),
  [facade(0, 110, -44, '#7d4450'), roof(0, -44, 116, 20, 90)],
  mirrored(
    0,
    [facade(58, 24, -56, '#8d5058'), roof(58, -56, 32, 30)],
    [-48, -32, -16].map((y) => windows(58, y, 1)),
    [-37, -19].map((y) => windows(32, y, 2)),
  ),
  [facade(0, 34, -54, '#9a5c5e'), gable(0, -53, 40, 20, '#9a5c5e')],
  [windows(0, -44, 2), circle(0, -59, 3.5, LAMPLIGHT), doorway(0, 14, 22)],
];

const shop = ([x, top, wall, canvas]) => [
  [facade(x, 36, top, wall), gable(x, top + 1, 38, 20, wall), windows(x, top + 4, 2)],
  rect(x - 14, -17, 28, 13, LAMPLIGHT, outline(INK, 1)),
  [-8, 0, 8].map((dx) => circle(x + dx, -7, 3, canvas)),
  times(6, (i) => path(`M${x - 18 + i * 6}-26h6v9a3 3 0 0 1-6 0Z`, i % 2 ? PAPER : canvas)),
];

const market = [
  [-57, -44, '#4f7a8a', CRIMSON],
  [57, -46, '#7a5a8c', '#d9822c'],
  [-19, -56, '#b8824c', '#2f7a5a'],
  [19, -52, '#a04c48', '#2c5aa0'],
].map(shop);

const ship = [
  stroke('M-10-8V-58M12-8V-50M24-12l16-8', '#3a2618', 2),
  solid('M-24-52H4Q-2-36 6-18H-26Q-30-36-24-52ZM14-48Q30-36 36-20L14-16Z', PAPER, 1),
  solid('M-36-16L-22-11H30Q26 0 16 2H-24Q-34-4-36-16Z', '#7a3f26', 1),
  [-16, -4, 8].map((x) => circle(x, -5, 1.8, LAMPLIGHT)),
  pennant(-10, -50, CRIMSON),
];

const lighthouse = [
  glow(0, -60, 50, { strength: 0.8 }),
  solid('M-16 4Q-14-6 0-6T18 4Z', '#56607a', 1),
  solid('M-11 0L-7-54H7L11 0Z', PAPER, 1),
  solid('M-10-12L-9-23H9L10-12ZM-8.5-34L-8-44H8L8.5-34Z', CRIMSON, 0),
  [rect(-5, -65, 10, 10, '#fff6d8'), rect(-10, -56, 20, 3, IRON), roof(0, -65, 16, 9)],
];

const harbour = [
  at({ x: 62, y: -22 }, ship),
  at({ x: 108, y: 10, scale: 0.9 }, lighthouse),
  every(12, 4, 46, (x) => rect(x, -10, 3, 14, '#3a2618')),
  [rect(0, -12, 48, 5, OAK), snowCap(0, -12, 48, 3)],
  [facade(-14, 46, -30, '#3f6a78'), gable(-14, -29, 52, 22, '#3f6a78'), doorway(-14, 20, 24)],
];

const hotel = [
  [facade(0, 104, -62, '#c9a878'), roof(0, -62, 110, 13, 92)],
  mirrored(
    0,
    [facade(54, 20, -70, '#d8b888'), pennant(54, -80, CRIMSON), dome(54, -70, 12, '#3f8a7c')],
    [-62, -46, -30].map((y) => windows(54, y, 1)),
  ),
  [-56, -42, -28].map((y) => windows(0, y, 7, 12)),
  rect(-26, -88, 52, 16, CRIMSON, { rx: 3, ...outline(BRASS, 1.5) }),
  text('HOTEL', 0, -75.5, 14, LAMPLIGHT),
  [doorway(0, 18, 15), solid('M-20-12L-14-19H14L20-12Z', CRIMSON, 1)],
];

const FOREST_FIRS = [
  [-14, -34, 54],
  [16, -36, 48],
  [-44, -24, 56],
  [44, -18, 58],
  [-68, 0, 54],
  [66, 10, 50],
  [-50, 22, 44],
];

const forest = [
  FOREST_FIRS.map(([x, y, height]) => pineTree(x, y, height)),
  facade(-8, 42, -24, OAK),
  every(5, -20, 0, (y) => stroke(`M-29 ${y}h42`, '#3a2618', 0.8)),
  [gable(-8, -23, 48, 20, '#6a4226'), windows(-8, -19, 2, 18)],
  emblem('tent', 30, -9, 28),
];

const railway = [
  at(
    { x: 34, y: -6 },
    [facade(0, 76, -36, '#9a5040'), roof(0, -36, 86, 14, 66), windows(0, -28, 5, 14)],
    [facade(0, 22, -62, '#aa6048', -36), roof(0, -62, 30, 14), clockFace(0, -50)],
  ),
  emblem('railway-car', -82, -13, 36),
  emblem('locomotive', -40, -22, 50, { flip: true }),
];

const theatre = [
  [facade(0, 104, -44, '#6a3f7c'), roof(0, -44, 110, 9, 96)],
  [facade(0, 62, -56, '#84508e'), dome(0, -56, 31), dome(0, -55, 25, '#4a2858')],
  emblem('performing-arts', 0, -62, 32),
  mirrored(0, rect(35, -32, 12, 20, PAPER, outline(BRASS, 1.5)), circle(41, -24, 3.5, CRIMSON)),
  [-18, 0, 18].map((x) => doorway(x, 12, 24)),
  rect(-36, -42, 72, 14, CRIMSON, { rx: 3, ...outline(BRASS, 1.2) }),
  every(8, -32, 33, (x) => circle(x, -35, 2, '#fff6d8')),
];

const museum = [
  [dome(0, -60, 22, downward('#7fc0b0', '#2f6a62')), facade(0, 112, -42, '#8a8078')],
  snowCap(-58, -42, 116, 5),
  rect(-38, -42, 76, 36, downward('#7a4a2c', LAMPLIGHT)),
  every(15, -37.5, 38, (x) => facade(x, 7, -42, PAPER)),
  [facade(0, 90, -48, STONE, -41), gable(0, -49, 92, 19, STONE), circle(0, -55, 3.5, BRASS)],
  [facade(0, 96, -8, STONE), facade(0, 120, -4, STONE)],
  mirrored(0, windows(49, -30, 1)),
];

const BARN_ROOF = 'M-32-30L-22-52 0-63 22-52 32-30';

const farm = [
  [facade(42, 22, -54, '#8794a8'), dome(42, -54, 12), stroke('M31-40h22M31-22h22', IRON, 1)],
  solid(`${BARN_ROOF}H29V0H-29V-30Z`, '#b03a34', 1),
  [stroke(BARN_ROOF, '#2a3050', 7), stroke(BARN_ROOF, SNOW, 5), windows(0, -49, 1)],
  stroke('M-14 0V-30H14V0ZL14-30M-14-30L14 0', PAPER, 2),
  stroke(`M-78-4h46M-78-10h46${every(11, -76, -30, (x) => `M${x} 0v-14`).join('')}`, OAK, 2.2),
  [emblem('ewe', -56, 4, 22), emblem('ewe', 66, 0, 22)],
];

const summit = [
  [facade(-46, 36, -20, OAK), gable(-46, -14, 46, 30, '#6a4226'), windows(-46, -22, 2, 11)],
  [facade(-6, 22, -56, '#7a6a92'), roof(-6, -56, 30, 20), clockFace(-6, -44), windows(-6, -28, 1)],
  stroke('M42-36L64-56', INK, 9),
  stroke('M42-36L64-56', BRASS, 7),
  [facade(38, 46, -22, STONE), dome(38, -22, 25), path('M42-46l7 3V-22H42Z', '#24355a')],
  windows(38, -16, 3),
];

export const LANDMARKS = [
  { name: 'Manor', drawing: manor, offset: [52, -20] },
  { name: 'Market Street', drawing: market, offset: [14, -26] },
  { name: 'Harbour', drawing: harbour, offset: [0, -26] },
  { name: 'Grand Hotel', drawing: hotel, offset: [0, -26] },
  { name: 'Pine Forest', drawing: forest, offset: [6, -24] },
  { name: 'Railway', drawing: railway, offset: [0, -28] },
  { name: 'Theatre', drawing: theatre, offset: [0, -26] },
  { name: 'Museum', drawing: museum, offset: [0, -26] },
  { name: 'Farm', drawing: farm, offset: [8, -26] },
  { name: 'Summit', drawing: summit, offset: [0, -24] },
];
