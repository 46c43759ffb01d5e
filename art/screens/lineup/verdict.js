// What closes over the culprit. The game centres both pictures on the screen.
import { rivet, sheet } from '../../kit/interface.js';
import { vignette } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { CRIMSON, IRON, NIGHT, shade } from '../../kit/palette.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { across, at, centredPicture, circle, downward, outline } from '../../kit/svg.js';
import { path, picture, rect, shadowed, text } from '../../kit/svg.js';

// The culprit's face, at x 500, looks out between two bars.
const BAR_PITCH = 136;
const FIRST_BAR = 500 - 3.5 * BAR_PITCH;
const STEEL = [-0.5, 0.45, 0, -0.7].map((lit) => shade(IRON, lit));

const eachBar = (draw) => every(BAR_PITCH, FIRST_BAR, WIDTH, draw);

const rail = (y) => [
  rect(0, y - 18, WIDTH, 36, downward(shade(IRON, 0.25), IRON, shade(IRON, -0.55))),
  eachBar((x) => rivet(x, y, 6)),
];

const lock = [
  rect(-80, -56, 160, 112, downward(shade(IRON, 0.2), shade(IRON, -0.4)), {
    rx: 10,
    ...outline(NIGHT, 2),
  }),
  [-66, 66].map((x) => [rivet(x, -42), rivet(x, 42)]),
  [circle(0, -10, 13, '#07080e'), path('M-5-4H5L11 28H-11Z', '#07080e')],
];

export default {
  'Gulty_Jail.png': picture(
    WIDTH,
    HEIGHT,
    vignette(0.7),
    shadowed(
      { dx: 7, dy: 6, blur: 4 },
      eachBar((x) => rect(x - 9, 0, 18, HEIGHT, across(...STEEL))),
      [70, 690].map(rail),
      at({ x: 908, y: 450 }, lock),
    ),
  ),
  // Drawn high on its canvas, clear of the photograph.
  'Guilty-type.png': centredPicture(
    560,
    500,
    at(
      { y: -150, turn: -6 },
      shadowed({ dy: 6, blur: 5, opacity: 0.7 }, sheet({ width: 490, height: 136 })),
      rect(-232, -55, 464, 110, 'none', { rx: 8, ...outline(CRIMSON, 7) }),
      text('GUILTY', 0, 32, 110, CRIMSON, { letterSpacing: 4 }),
    ),
  ),
};
