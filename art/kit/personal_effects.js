// Small things that people wear or carry in a pocket.
import { beaded, GILT, roundPaint } from './modelling.js';
import { INK } from './palette.js';
import { drawnProp } from './props.js';
import { around } from './spokes.js';
import { at, circle, ellipse, outline, path, rect, stroke } from './svg.js';

export const pocketWatch = drawnProp(
  'pocket-watch',
  stroke('M56 14C96-6 130 30 114 62T120 116', '#f0c050', 6, beaded(6)),
  circle(52, 18, 10, 'none', outline('#f0c050', 4)),
  rect(45, 22, 14, 12, GILT),
  [circle(52, 78, 47, GILT), circle(52, 78, 37, '#fffaf0', outline('#8a6420', 2))],
  at({ x: 52, y: 78 }, around(12, stroke('M0-32v5', INK, 2.5))),
  stroke('M52 54V78L37 68', INK, 4),
  stroke('M82 58L64 82l8 4-14 26', '#7d8ea8', 1.6),
);

export const pearls = drawnProp(
  'pearls',
  stroke('M64 8C10 14 14 84 64 98C114 84 118 14 64 8', '#8a8494', 13, beaded(12)),
  stroke('M64 8C10 14 14 84 64 98C114 84 118 14 64 8', '#fffaf0', 10.5, beaded(12)),
  path('M64 100q20 18 0 25q-20-7 0-25Z', '#2fb080', outline('#f0c050', 3)),
);

export const tobaccoPipe = drawnProp(
  'tobacco-pipe',
  stroke('M36 90Q62 96 76 66', '#b0622e', 17),
  stroke('M78 62Q90 38 120 38', '#3c3434', 10),
  stroke('M70 60l15 7', '#f0c050', 6),
  path('M6 44H54Q60 100 32 102Q0 100 6 44Z', roundPaint('#b0622e')),
  ellipse(30, 44, 23, 8, INK, outline('#e0b070', 4)),
);
