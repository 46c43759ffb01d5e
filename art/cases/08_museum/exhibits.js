// Pieces from the museum's collection.
import { every } from '../../kit/maths.js';
import { beaded, mirrored, solid } from '../../kit/modelling.js';
import { INK, PAPER, shade } from '../../kit/palette.js';
import { drawnProp } from '../../kit/props.js';
import { at, circle, clipped, ellipse, outline, path, rect, stroke } from '../../kit/svg.js';

export const BONE = '#e2d2a8';
export const GOLD = '#e2b040';
export const LAPIS = '#284c9c';

const HEADCLOTH = 'M64 6Q28 6 22 36L6 84 34 96V122H94V96L122 84 106 36Q100 6 64 6Z';

export const pharaohsMask = drawnProp(
  'pharaohs-mask',
  solid(HEADCLOTH, GOLD, 2),
  clipped(
    path(HEADCLOTH),
    every(13, 14, 122, (y) => rect(0, y, 128, 6, LAPIS)),
  ),
  solid('M39 36Q64 26 89 36Q92 88 64 96Q36 88 39 36Z', GOLD, 2),
  mirrored(
    64,
    path('M43 56Q51 49 59 57Q51 61 43 56Z', PAPER, outline(INK, 2)),
    circle(52, 55, 2.6, INK),
    stroke('M43 48Q51 43 59 48', LAPIS, 2.5),
  ),
  stroke('M60 72q4 3 8 0M56 81q8 4 16 0', shade(GOLD, -0.55), 2),
  solid('M59 94H69L71 118H57Z', LAPIS),
  ellipse(64, 24, 5, 11, '#2fa890', outline(INK, 1)),
);

export const ammonite = drawnProp(
  'ammonite',
  [
    ['#5c4428', 25],
    ['#c9a672', 20],
    ['#7c5c36', 20, { strokeDasharray: '2 7', strokeLinecap: 'butt' }],
  ].map((line) =>
    stroke('M64 62a10 10 0 0 1 20 0a22 22 0 0 1-44 0a34 34 0 0 1 68 0Q108 104 62 108', ...line),
  ),
);

export const marbleBust = drawnProp(
  'marble-bust',
  solid('M52 100H76L72 114 86 126H42L56 114Z', '#8a8690'),
  solid('M55 56V70Q22 74 24 88Q40 108 64 108T104 88Q106 74 73 70V56Z', '#e4e0da'),
  solid('M44 28Q44 4 64 4T84 28Q84 62 64 66Q44 62 44 28Z', '#e4e0da'),
  stroke('M43 34Q42 8 64 8T85 34', '#bcb6b0', 11, beaded(8)),
  stroke(
    'M52 35h7M69 35h7M64 36l-3 11h5M59 55h10M40 78Q58 92 88 78M46 94Q70 100 96 84',
    '#8a8488',
    2,
  ),
);

/** A glass dome on a wooden base, with its foot at (x, y). */
export const bellJar = (x, y, height) =>
  at(
    { x, y, scale: height / 100 },
    path('M-36-4V-64a36 36 0 0 1 72 0V-4Z', '#bfe0f026', outline('#d8ecf488', 2)),
    stroke('M-26-30V-64q0-18 14-24', '#ffffff88', 3),
    rect(-42, -5, 84, 8, '#4a2c1c', { rx: 4 }),
  );
