// A ring, and the rubbish that is heaped on it.
import { glow } from '../../kit/light.js';
import { BRASS, CRIMSON, INK, PAPER, shade } from '../../kit/palette.js';
import { drawnProp, lay } from '../../kit/props.js';
import { centredPicture, downward, ellipse, outline, path, stroke } from '../../kit/svg.js';
import { tightPicture } from './tight_picture.js';

const ring = [
  glow(0, 0, 25, { strength: 0.8 }),
  ellipse(0, 7, 14, 14, 'none', outline(INK, 7.5)),
  ellipse(0, 7, 14, 14, 'none', outline(downward('#ffe9a0', BRASS), 5)),
  path('M-8-8H8L5-2H-5Z', BRASS, outline(INK, 1)),
  path('M-7-22H7L12-15 0-4-12-15Z', '#e8384c', outline(INK, 1.2)),
  stroke('M-11-15H11M-3-21L-5-15 0-6 5-15 3-21', '#ffc4c4', 1),
  path('M15-24l1.5 5 5 1.5-5 1.5-1.5 5-1.5-5-5-1.5 5-1.5Z', '#fff'),
];

const crumpledPaper = drawnProp(
  'crumpled-paper',
  path('M12 44L34 14 62 18 84 6 116 34 110 60 122 86 92 118 62 110 36 122 8 90 16 68Z', PAPER),
  path('M34 14L48 50 16 68 12 44ZM84 6L78 44 110 60 116 34ZM48 50L72 76 62 110 40 84Z', '#d3c29c'),
  path('M72 76L110 60 122 86 92 118 94 86ZM8 90L40 84 36 122Z', '#bba981'),
  stroke('M48 50L78 44 72 76M62 18L60 46M16 68L40 84', shade(PAPER, -0.35), 1.2),
);

const rag = drawnProp(
  'rag',
  path('M8 22Q40 4 66 14T120 12Q110 44 122 72T112 118Q84 108 58 120T10 110Q20 66 8 22Z', CRIMSON),
  stroke(
    'M20 30Q44 18 66 26T106 26Q100 50 110 74T104 104Q80 98 56 108T24 102Q30 64 20 30',
    PAPER,
    2,
    {
      strokeDasharray: '4 5',
    },
  ),
  stroke('M40 40Q62 60 50 92M74 40Q72 66 94 86', shade(CRIMSON, -0.35), 4),
);

// [prop, size, turn], from the bottom of the heap up. The eighth to the tenth hide the ring.
const RUBBISH = [
  ['newspaper', 112, -20],
  ['scarf', 124, 30],
  ['envelope', 112, 14],
  ['notebook', 104, 50],
  ['gloves', 116, -30],
  ['fallen-leaf', 110, 10],
  ['scroll', 106, 70],
  [rag, 116, 18],
  [crumpledPaper, 104, 0],
  ['maple-leaf', 112, 24],
  ['mans-shoe', 124, -14],
  ['receipt', 104, -62],
  ['socks', 106, 20],
  ['admission-tickets', 104, 24],
  ['feather', 112, -10],
];

export default {
  // Any touch inside this canvas finds the ring, even through the rubbish, so it is kept small.
  'Level5_Ring.png': centredPicture(50, 50, ring),
  ...Object.fromEntries(
    RUBBISH.map(([prop, size, turn], i) => [
      `Level5_Part_${i + 1}.png`,
      tightPicture(lay(prop, 0, 0, size, { turn })),
    ]),
  ),
};
