// The small buttons that several screens share.
import { buttonPicture, POLISHED_BRASS, roundButtonPicture } from '../kit/interface.js';
import { BRASS, CRIMSON, ICE, INK, IRON, PAPER, PINE, shade, TAPE } from '../kit/palette.js';
import { at, centredPicture, circle, downward, outline, path, radial } from '../kit/svg.js';
import { rect, shadowed, stroke } from '../kit/svg.js';

const loudspeaker = path('M-19-7h8L0-16V16L-11 7h-8Z', PAPER, outline(PAPER, 2));
const soundWaves = stroke('M7-7q5 7 0 14M13-14q11 14 0 28', PAPER, 3.5);
const cross = stroke('M8-6l12 12m0-12L8 6', TAPE, 4);
const pauseBars = [-14, 4].map((x) => rect(x, -16, 10, 32, PAPER, { rx: 2.5 }));

// The lens lies up and left of the middle, where the game writes the number of hints left.
const magnifier = at(
  { x: -6, y: -4 },
  at(
    { turn: -43 },
    rect(-7, 40, 14, 24, downward(shade(CRIMSON, 0.2), CRIMSON), { rx: 6, ...outline(INK, 1.5) }),
    rect(-6, 32, 12, 11, BRASS, outline(INK, 1.5)),
  ),
  circle(0, 0, 35, POLISHED_BRASS, outline(INK, 1.5)),
  circle(0, 0, 28, radial([0.45, '#fffdf2'], [1, ICE]), outline(shade(BRASS, -0.55), 1.5)),
  stroke('M-22-6A23 23 0 0 1-7-22', '#fff', 3.5),
);

export default {
  'Button_More.png': buttonPicture('More', 110, 60, { colour: shade(PINE, 0.08), size: 29 }),
  'Hint.png': centredPicture(96, 96, shadowed({ dy: 2, blur: 1.3 }, magnifier)),
  'Mute.png': roundButtonPicture(84, [loudspeaker, cross], IRON),
  'Pause.png': roundButtonPicture(84, pauseBars),
  'Sound.png': roundButtonPicture(84, [loudspeaker, soundWaves]),
};
