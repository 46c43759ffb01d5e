// The victims, each as a photograph with a mourning band.
import { BRASS, INK, PAPER, shade } from '../../kit/palette.js';
import { at, centredPicture, circle, clipped, ellipse, outline } from '../../kit/svg.js';
import { path, radial, rect, shadowed, stroke } from '../../kit/svg.js';

const moustache = (colour) => path('M0 3Q8 0 12 8Q5 9 0 6Q-5 9-12 8Q-8 0 0 3Z', colour);

// `behind` is drawn under the head and `over` on top of it, both around the middle of the face.
const VICTIMS = [
  {
    skin: '#eebb96',
    coat: '#2c2c3c',
    over: [
      path('M-13-14L-15-33H15L13-14H21V-10H-21V-14Z', '#22202c'),
      rect(-13, -19, 26, 4, '#8e2330'),
      moustache('#e8e4dc'),
      circle(6, -3, 4.8, 'none', outline(BRASS, 1.3)),
    ],
  },
  {
    skin: '#f3c9a8',
    coat: '#6a2f5c',
    behind: path('M-19 16Q-26-26 0-25Q26-26 19 16Z', '#9a4424'),
    over: [
      path('M-16-2Q-16-22 2-22Q17-20 16-2Q10-8 5-15Q-4-6-16-2Z', '#9a4424'),
      stroke('M-9 22Q0 33 9 22', '#fff', 3, { strokeDasharray: '0.1 3.6' }),
    ],
  },
  {
    skin: '#dda57c',
    coat: '#24406a',
    over: [
      path('M-15 0Q-10 8 0 5Q10 8 15 0Q16 24 0 26Q-16 24-15 0Z', '#b9b9bd'),
      stroke('M-3 11h6', INK, 1.2),
      path('M-15-14Q-26-28 0-28T15-14Z', '#f4f0e6'),
      path('M-15-17H15L17-10Q0-6-17-10Z', '#1c2740'),
      circle(0, -20, 3, BRASS),
    ],
  },
  {
    skin: '#a06a46',
    coat: '#6e5230',
    over: [
      path('M-15-4Q-20-25 0-24Q20-25 15-4L11-14H-11Z', '#1e1618'),
      [-6, 6].map((x) => circle(x, -3, 5, '#fff3', outline(INK, 1.3))),
      path('M-8 21L8 29V21L-8 29Z', '#b8343c'),
    ],
  },
  {
    skin: '#eebb96',
    coat: '#3c5a3a',
    over: [
      path('M-16-9Q-22-24 0-25Q24-24 19-10Q0-14-16-9Z', '#6b5a48'),
      path('M-16-12Q2-18 22-9Q4-6-16-9Z', '#463a2e'),
      moustache('#7a4020'),
      stroke('M-10 21Q0 26 10 21M6 24l2 14', '#c9913a', 6),
    ],
  },
  {
    skin: '#f0c6a8',
    coat: '#2f5c68',
    behind: circle(0, -24, 9, '#bdbdc8'),
    over: [
      path('M-16 0Q-20-22 0-22T16 0Q12-12 0-15Q-12-12-16 0Z', '#d9d9e0'),
      [-15, 15].map((x) => circle(x, 7, 2, BRASS)),
      circle(0, 28, 3.5, '#b8343c', outline(BRASS, 1.5)),
    ],
  },
];

const bust = ({ skin, coat, behind, over }) => [
  behind,
  path('M-30 46Q-30 24-9 21H9Q30 24 30 46Z', coat),
  path('M-9 20L0 38 9 20Z', PAPER),
  path('M-5 12V22L0 26 5 22V12Z', shade(skin, -0.18)),
  ellipse(0, -1, 14.5, 18, skin),
  [-6, 6].map((x) => [circle(x, -3, 1.7, INK), ellipse(x * 1.4, 5, 3, 2, '#d9604c44')]),
  stroke('M-9-7.5l5-1M9-7.5l-5-1M0-1l2 4h-3', shade(skin, -0.5), 1.1),
  stroke('M-4 10q4 2.5 8 0', '#8a3a34', 1.4),
  over,
];

const photograph = (victim) =>
  at(
    { turn: 3 },
    shadowed({ dy: 2, blur: 1.5 }, rect(-37, -38, 74, 76, shade(PAPER, 0.5), { rx: 2 })),
    clipped(rect(-33, -34, 66, 68), [
      rect(-50, -50, 100, 100, radial('#cdbb94', '#7d6f5c')),
      at({ y: -2, scale: 0.95 }, bust(victim)),
    ]),
    path('M14 38L37 15V25L24 38Z', '#14121c'),
  );

export default Object.fromEntries(
  VICTIMS.map((victim, i) => [`Lab_Dad_${i + 1}.png`, centredPicture(88, 88, photograph(victim))]),
);
