// What is found on a writing desk.
import { times } from './maths.js';
import { solid } from './modelling.js';
import { BRASS, INK, PAPER } from './palette.js';
import { drawnProp } from './props.js';
import { circle, outline, path, rect, stroke } from './svg.js';

export const quillAndInk = drawnProp(
  'quill-and-ink',
  solid('M54 78Q50 20 120 2Q112 56 54 78Z', '#f4f0e6'),
  stroke('M46 96Q66 44 112 10', '#8a8478', 2.5),
  solid('M34 84H60V94Q78 98 78 124H16Q16 98 34 94Z', '#3458b0', 2),
  rect(31, 82, 32, 8, BRASS, { rx: 3 }),
);

export const typewriter = drawnProp(
  'typewriter',
  rect(36, 14, 56, 44, PAPER),
  stroke('M44 24H84M44 32H76', INK, 2),
  stroke('M8 54H120', '#b8c0c8', 9),
  solid('M22 50H106L108 76 122 116H6L20 76Z', '#4c8a78', 2),
  path('M42 58H86Q82 76 64 76T42 58Z', INK),
  times(3, (line) =>
    times(7 + line, (i) =>
      circle(31 - line * 5.5 + i * 11, 86 + line * 10, 4, PAPER, outline(INK, 1)),
    ),
  ),
);

export const rubberStamp = drawnProp(
  'rubber-stamp',
  solid('M54 84Q60 60 46 42A23 23 0 1 1 82 42Q68 60 74 84Z', '#c83c34', 2),
  solid('M16 84H112V110H16Z', '#d0a060', 2),
  rect(20, 110, 88, 10, '#40305c'),
);
