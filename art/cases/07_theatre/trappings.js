// The posters and stage silver that turn up all over the theatre.
import { solid } from '../../kit/modelling.js';
import { BRASS, CRIMSON, INK, PAPER, shade } from '../../kit/palette.js';
import { drawnProp, emblem } from '../../kit/props.js';
import { at, circle, downward, outline, rect, shadowed, stroke, text } from '../../kit/svg.js';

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

export const goblet = drawnProp(
  'goblet',
  solid('M26 6H102Q102 62 70 72V100Q92 108 94 122H34Q36 108 58 100V72Q26 62 26 6Z', '#b9c2cc', 3),
  stroke('M29 20H99M55 86H73', BRASS, 6),
  [44, 64, 84].map((x) => circle(x, 40, 6, CRIMSON, outline(BRASS, 2))),
);
