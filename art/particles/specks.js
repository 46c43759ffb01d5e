// What the particles are made of. Both are white, so that each effect can tint them.
import { centredPicture, circle, path, radial } from '../kit/svg.js';

const WHITE = '#fff';

export default {
  'particles/flake.png': centredPicture(
    16,
    16,
    circle(0, 0, 7.5, radial([0.3, WHITE, 0.95], [1, WHITE, 0])),
  ),
  'particles/spark.png': centredPicture(
    32,
    32,
    circle(0, 0, 15, radial([0, WHITE, 0.7], [1, WHITE, 0])),
    path('M0-15Q2-2 15 0Q2 2 0 15Q-2 2-15 0Q-2-2 0-15Z', WHITE),
  ),
};
