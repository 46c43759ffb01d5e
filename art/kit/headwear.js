// Hats, caps and masks.
import { mirrored, solid } from './modelling.js';
import { BRASS, IRON, PAPER, shade } from './palette.js';
import { drawnProp } from './props.js';
import { circle, downward, outline, path, stroke } from './svg.js';

export const chefsHat = drawnProp(
  'chefs-hat',
  solid('M32 86V68C-4 62 6 18 38 26C46 0 82 0 90 26C122 18 132 62 96 68V86Z', '#fff', 2),
  solid('M30 86H98V116Q64 126 30 116Z', '#fff', 2),
  stroke('M48 58V82M64 54V82M80 58V82', '#aab2c0', 2.5),
);

export const peakedCap = (crown, band) =>
  drawnProp(
    'peaked-cap',
    path('M24 76Q64 118 104 76Z', downward(IRON, '#0d0f16')),
    path('M22 58H106V80Q64 90 22 80Z', band),
    path(
      'M22 64Q-8 42 24 30Q64 16 104 30Q136 42 106 64Q64 54 22 64Z',
      downward(crown, shade(crown, -0.22)),
    ),
    stroke('M24 78Q64 88 104 78', '#f0c050', 4),
    circle(64, 54, 12, band, outline('#f0c050', 3)),
    circle(64, 54, 5, '#f0c050'),
  );

export const ballMask = (colour) =>
  drawnProp(
    'ball-mask',
    mirrored(
      64,
      path('M64 58Q30 44 34 12Q56 22 64 58', '#3aa6a0'),
      path('M64 60Q36 42 2 48Q4 98 38 98Q54 96 64 82', colour, outline(BRASS, 4)),
      path('M20 66Q38 58 52 76Q30 86 20 66Z', '#160d1e', outline(PAPER, 2.5)),
    ),
    path('M64 58Q48 26 64 2Q80 26 64 58', '#e8c25a'),
    circle(64, 60, 7, '#d8384a', outline(BRASS, 2)),
  );
