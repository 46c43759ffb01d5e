// The velvet, gilt and costume pieces that turn up all over the theatre.
import { times } from '../../kit/maths.js';
import { beaded, mirrored, solid } from '../../kit/modelling.js';
import { BRASS, CRIMSON, INK, PAPER, shade } from '../../kit/palette.js';
import { drawnProp, emblem } from '../../kit/props.js';
import { across, at, circle, downward, ellipse, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';

export const GILT = downward(shade(BRASS, 0.3), BRASS, shade(BRASS, -0.45));

/** The paint of cloth that hangs in so many folds. */
export const velvet = (colour, folds) =>
  across(...times(2 * folds + 1, (i) => shade(colour, i % 2 ? 0.05 - (i % 3) * 0.06 : -0.5)));

/** A fringed loop of cloth that hangs from (x, y) and from `width` to the right of it. */
export const swag = (x, y, width, drop, colour = CRIMSON) => {
  const loop = (share) => `M${x} ${y}q${width / 2} ${2 * drop * share} ${width} 0`;
  return [
    path(loop(1), downward(shade(colour, -0.4), shade(colour, 0.06))),
    [0.35, 0.68].map((share) => stroke(loop(share), shade(colour, -0.5), 2.5)),
    stroke(loop(1), BRASS, 5, beaded(4.5)),
  ];
};

/** A poster for a play, centred on (x, y). */
export const playbill = ({ title, star, colour, ...pose }) =>
  at(
    pose,
    shadowed({}, rect(-38, -52, 76, 104, shade(PAPER, -0.14))),
    rect(-33, -47, 66, 70, downward(shade(colour, -0.3), colour)),
    emblem(star, 0, -12, 48),
    text(title, 0, 36, 12, INK),
    text('TONIGHT AT 8', 0, 46, 8, CRIMSON),
  );

/** A striped hatbox with its foot at (x, y). */
export const hatbox = (x, y, width, colour) =>
  at(
    { x, y, scale: width / 100 },
    solid('M-47-50V-6Q0 8 47-6V-50Z', colour),
    stroke('M-36-40V-5M-18-40V-2M0-40V-1M18-40V-2M36-40V-5', '#eee0bf66', 6),
    solid('M-50-54V-40Q0-26 50-40V-54Z', shade(colour, -0.2)),
    ellipse(0, -54, 50, 8, shade(colour, 0.15)),
  );

export const candelabra = drawnProp(
  'candelabra',
  stroke('M26 56Q28 86 64 84Q100 86 102 56M64 46V112', BRASS, 7),
  solid('M40 126Q42 112 58 108L54 98 64 90 74 98 70 108Q86 112 88 126Z', BRASS),
  [
    [26, 56],
    [64, 46],
    [102, 56],
  ].map(([x, y]) =>
    at(
      { x, y },
      solid('M-6 0V-28H6V0Z', PAPER),
      solid('M-12-2H12L6 6H-6Z', BRASS),
      path('M0-44Q10-30 0-28Q-10-30 0-44', '#ffc24a'),
    ),
  ),
);

export const goblet = drawnProp(
  'goblet',
  solid('M26 6H102Q102 62 70 72V100Q92 108 94 122H34Q36 108 58 100V72Q26 62 26 6Z', '#b9c2cc', 3),
  stroke('M29 20H99M55 86H73', BRASS, 6),
  [44, 64, 84].map((x) => circle(x, 40, 6, CRIMSON, outline(BRASS, 2))),
);

export const ballMask = drawnProp(
  'ball mask',
  mirrored(
    64,
    path('M64 58Q30 44 34 12Q56 22 64 58', '#3aa6a0'),
    path('M64 60Q36 42 2 48Q4 98 38 98Q54 96 64 82', '#7a3fa8', outline(BRASS, 4)),
    path('M20 66Q38 58 52 76Q30 86 20 66Z', '#160d1e', outline(PAPER, 2.5)),
  ),
  path('M64 58Q48 26 64 2Q80 26 64 58', '#e8c25a'),
  circle(64, 60, 7, '#d8384a', outline(BRASS, 2)),
);
