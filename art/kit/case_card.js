// A case's button on the map: a photograph of its scene, with room below for the stars.
import { CRIMSON, INK, PAPER, shade } from './palette.js';
import { WIDTH } from './stage.js';
import { at, circle, clipped, downward, outline, picture, rect, shadowed, text } from './svg.js';

/** `view` is the whole scene, in the screen's coordinates. */
export function caseCard(number, title, view) {
  const photo = (fill, more) => rect(16, 42, 328, 120, fill, more);
  return picture(
    360,
    230,
    shadowed({ blur: 2 }, rect(5, 3, 350, 220, downward(PAPER, shade(PAPER, -0.16)), { rx: 8 })),
    clipped(photo(), at({ x: 16, y: -22, scale: 328 / WIDTH }, view)),
    photo('none', outline(INK, 1.5)),
    circle(32, 23, 15, CRIMSON),
    text(number, 32, 29, 19, PAPER),
    text(title, 56, 30, 22, INK, { textAnchor: 'start' }),
  );
}
