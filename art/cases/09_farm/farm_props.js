// The farm's own small things.
import { roundPaint } from '../../kit/modelling.js';
import { BRASS, CRIMSON, INK, OAK, PAPER, shade } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { across, circle, ellipse, outline, path, rect, stroke, text } from '../../kit/svg.js';

const TIN = '#b4c0c8';
const CLAY = '#c8683c';

export const pumpkin = drawnProp(
  'pumpkin',
  stroke('M64 40Q62 22 76 16', '#55702c', 10),
  [
    [36, 32, '#d9691c'],
    [92, 32, '#c45a16'],
    [48, 24, '#ee8426'],
    [80, 24, '#e57820'],
    [64, 17, '#f99a36'],
  ].map(([x, half, colour]) => ellipse(x, 76, half, 40, colour, outline('#a8480f', 1.5))),
);

export const horseshoe = drawnProp(
  'horseshoe',
  path(
    'M24 12H48V26C22 66 36 98 64 98S106 66 80 26V12H104V24C134 76 108 122 64 122S-6 76 24 24Z',
    roundPaint('#93a1ad'),
    outline('#4a545e', 3),
  ),
  stroke('M28 44v2M23 70v2M33 96v2M100 44v2M105 70v2M95 96v2', '#30363e', 6),
);

export const milkChurn = drawnProp(
  'milk churn',
  stroke('M44 32Q18 30 32 58M84 32Q110 30 96 58', '#7c8890', 5),
  path('M46 16H82V34L98 56V122Q64 130 30 122V56L46 34Z', roundPaint(TIN)),
  rect(40, 8, 48, 11, roundPaint('#8e9aa4'), { rx: 4 }),
  stroke('M31 58Q64 65 97 58M31 114Q64 122 97 114', '#6a7680', 4),
  text('MILK', 64, 97, 23, '#33506e'),
);

export const sickle = drawnProp(
  'sickle',
  path(
    'M44 84C116 96 122 22 56 6C132 0 150 112 40 96Z',
    across('#eef4f8', '#8e9ca8'),
    outline('#5a6670', 2),
  ),
  stroke('M42 91L10 112', '#c07a3c', 15),
  stroke('M39 84l8 12', BRASS, 6),
);

export const wateringCan = drawnProp(
  'watering can',
  stroke('M52 50C50 14 96 14 96 50C128 46 128 96 98 98', '#2f7a78', 7),
  path('M48 104L12 52l8-6L50 82Z', '#3d9490'),
  ellipse(0, 0, 15, 6, BRASS, { transform: 'translate(15 46) rotate(-35)' }),
  path('M48 48H100L104 110Q74 118 44 110Z', roundPaint('#45a6a0')),
  stroke('M48 62Q74 68 100 62M46 98Q74 105 102 98', '#2a6866', 3),
);

export const gardenGnome = drawnProp(
  'garden gnome',
  [50, 78].map((x) => ellipse(x, 119, 15, 8, '#5a3a22')),
  path('M36 114Q30 66 64 62Q98 66 92 114Z', roundPaint('#3c6fc0')),
  rect(35, 98, 58, 7, INK),
  [33, 95].map((x) => circle(x, 92, 7, '#f2bf98')),
  path('M42 52Q38 84 64 102Q90 84 86 52Z', '#f8f4ea'),
  ellipse(64, 56, 18, 11, '#f2bf98'),
  [circle(56, 55, 2.4, INK), circle(72, 55, 2.4, INK), circle(64, 64, 6, '#e88c78')],
  path('M39 52Q50 14 74 2Q74 26 89 52Q64 44 39 52Z', roundPaint('#dc3a34')),
);

export const weedKiller = drawnProp(
  'weed killer',
  rect(54, 4, 20, 18, OAK, { rx: 3 }),
  path('M51 18H77V36Q98 42 98 60V116q0 8-8 8H38q-8 0-8-8V60Q30 42 51 36Z', roundPaint('#7a48a8')),
  rect(38, 60, 52, 54, PAPER, { rx: 3 }),
  stroke('M48 96l32 12M80 96l-32 12', INK, 4),
  path('M56 94v-6a14 13 0 1 1 16 0v6Z', INK),
  [58, 70].map((x) => circle(x, 78, 3.6, PAPER)),
);

export const flowerpot = drawnProp(
  'flowerpot',
  path('M24 44H104L90 116H38Z', roundPaint(CLAY)),
  rect(25, 44, 78, 6, '#0004'),
  rect(16, 22, 96, 24, roundPaint(shade(CLAY, 0.08)), { rx: 4 }),
);

export const oilCan = drawnProp(
  'oil can',
  stroke('M92 70C126 62 124 108 98 106', '#8a6a2c', 6),
  stroke('M62 62L48 40 8 18', BRASS, 6),
  path('M52 60H88L104 116Q70 124 36 116Z', roundPaint('#e0aa3c')),
  rect(56, 50, 28, 12, roundPaint('#9a7430'), { rx: 3 }),
  text('OIL', 70, 103, 24, CRIMSON),
);

export const jerrycan = drawnProp(
  'jerrycan',
  stroke('M56 30V12H98V34', '#4c6230', 8),
  stroke('M38 34L28 20', TIN, 15, { strokeLinecap: 'butt' }),
  path('M22 46L46 26H96q10 0 10 10V116q0 8-8 8H30q-8 0-8-8Z', roundPaint('#718c44')),
  stroke('M38 54L54 68H74L90 54M38 108L54 92H74L90 108M54 68V92M74 68V92', '#3e5226', 5),
);

export const funnel = drawnProp(
  'funnel',
  path('M12 28L55 80 59 122H69L73 80 116 28Z', roundPaint('#e07c30')),
  ellipse(64, 27, 52, 14, '#7c3a14', outline('#f2a45c', 4)),
);

export const numberPlate = drawnProp(
  'number plate',
  rect(3, 38, 122, 52, '#e8e2cc', { rx: 7 }),
  rect(8, 43, 112, 42, 'none', { rx: 4, ...outline('#27485c', 3) }),
  text('FM 27', 64, 75, 34, '#27485c'),
);
