// Bottles, cans and flasks.
import { roundPaint, solid } from './modelling.js';
import { BRASS, CRIMSON, INK, IRON, PAPER, STEEL } from './palette.js';
import { drawnProp } from './props.js';
import { circle, ellipse, path, rect, stroke, text } from './svg.js';

export const poisonBottle = (colour) =>
  drawnProp(
    'poison-bottle',
    rect(54, 2, 20, 18, '#c2a26a', { rx: 3 }),
    solid('M50 16H78V38Q102 44 102 66V124H26V66Q26 44 50 38Z', colour),
    rect(38, 60, 52, 54, PAPER, { rx: 5 }),
    stroke('M48 94l32 14m0-14L48 108', INK, 4),
    path('M57 94V88a13 13 0 1 1 14 0v6Z', INK),
    [59, 69].map((x) => circle(x, 78, 3.4, PAPER)),
  );

export const perfume = (colour) =>
  drawnProp(
    'perfume',
    stroke('M50 34Q84 22 100 46', BRASS, 5),
    ellipse(106, 60, 16, 20, CRIMSON),
    stroke('M106 80l-6 24m6-24v26m0-26l6 24', BRASS, 3),
    solid('M34 26H58V56H34Z', BRASS),
    solid('M30 54H62L88 84 70 124H22L4 84Z', colour, 3),
    stroke('M4 84H88M34 56L26 84 36 122M58 56L66 84 56 122', '#e6f6fa', 2),
  );

export const vacuumFlask = (colour) =>
  drawnProp(
    'vacuum-flask',
    stroke('M86 52h18v44H86', IRON, 7),
    solid('M36 38H88V118q-26 10-52 0Z', colour),
    stroke('M37 60H87M37 80H87M37 100H87M52 40V120M72 40V120', '#f2dc80', 2.5),
    solid('M38 38L43 6H81l5 32Z', STEEL),
  );

export const oilCan = (colour) =>
  drawnProp(
    'oil-can',
    stroke('M92 70C126 62 124 108 98 106', '#8a6a2c', 6),
    stroke('M62 62L48 40 8 18', BRASS, 6),
    path('M52 60H88L104 116Q70 124 36 116Z', roundPaint(colour)),
    rect(56, 50, 28, 12, roundPaint('#9a7430'), { rx: 3 }),
    text('OIL', 70, 103, 24, INK),
  );

export const milkChurn = drawnProp(
  'milk-churn',
  stroke('M44 32Q18 30 32 58M84 32Q110 30 96 58', '#7c8890', 5),
  path('M46 16H82V34L98 56V122Q64 130 30 122V56L46 34Z', roundPaint(STEEL)),
  rect(40, 8, 48, 11, roundPaint('#8e9aa4'), { rx: 4 }),
  stroke('M31 58Q64 65 97 58M31 114Q64 122 97 114', '#6a7680', 4),
  text('MILK', 64, 97, 23, '#33506e'),
);
