// A ring, and the rubbish that is heaped on it.
import { glow } from '../../kit/light.js';
import { BRASS, INK } from '../../kit/palette.js';
import { centredPicture, downward, ellipse, outline, path, stroke } from '../../kit/svg.js';
import { RUBBISH } from './rubbish.js';
import { tightPicture } from './tight_picture.js';

// A scrap's canvas ends where the scrap does: room for its shadow would take touches too.
const SHADOW_ALPHA = 160;

const ring = [
  glow(0, 0, 25, { strength: 0.8 }),
  ellipse(0, 7, 14, 14, 'none', outline(INK, 7.5)),
  ellipse(0, 7, 14, 14, 'none', outline(downward('#ffe9a0', BRASS), 5)),
  path('M-8-8H8L5-2H-5Z', BRASS, outline(INK, 1)),
  path('M-7-22H7L12-15 0-4-12-15Z', '#e8384c', outline(INK, 1.2)),
  stroke('M-11-15H11M-3-21L-5-15 0-6 5-15 3-21', '#ffc4c4', 1),
  path('M15-24l1.5 5 5 1.5-5 1.5-1.5 5-1.5-5-5-1.5 5-1.5Z', '#fff'),
];

export default {
  // Any touch inside this canvas finds the ring, even through the rubbish, so it is kept small.
  'Level5_Ring.png': centredPicture(50, 50, ring),
  ...Object.fromEntries(
    RUBBISH.map((scrap, i) => [`Level5_Part_${i + 1}.png`, tightPicture(scrap, SHADOW_ALPHA)]),
  ),
};
