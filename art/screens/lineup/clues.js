// The clue cards, and the tick that the game lays over the middle of one.
import { sheet } from '../../kit/interface.js';
import { every } from '../../kit/maths.js';
import { CRIMSON, INK, PAPER, TAPE } from '../../kit/palette.js';
import { at, centredPicture, circle, outline, path, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';
import { anchorTattoo, brokenSpectacles, butterflyTattoo, goggles } from './belongings.js';
import { hand, ring, rose, wand, winterCap } from './belongings.js';
import { eye, EYE_COLOURS, paired } from './face.js';

const [WIDTH, HEIGHT] = [140, 92];

const card = (caption, drawing, pose) =>
  centredPicture(
    WIDTH,
    HEIGHT,
    shadowed({ dy: 1.5, blur: 1 }, sheet({ width: WIDTH - 4, height: HEIGHT - 6 })),
    at({ y: -11, ...pose }, drawing),
    rect(-65, 20, 130, 20, CRIMSON, { rx: 2 }),
    text(caption, 0, 35, 16, PAPER),
  );

const eyeCard = (name) =>
  card(`${name} eyes`, paired(at({ x: 17 }, eye(EYE_COLOURS[name], { lid: 0 }))), { scale: 1.8 });

const man = [
  circle(0, -21, 7, '#24407a'),
  path('M-12-12H12L15 8H10L8-3V28H2L0 9-2 28H-8V-3L-10 8H-15Z', '#24407a', outline('#24407a', 1)),
];

const woman = [
  [circle(0, -21, 7, CRIMSON), paired(path('M3-27Q10-24 11-14H4Z', CRIMSON))],
  paired(path('M0-12H8L18 5 14 7 6-4 15 17H6V28H2V17H0Z', CRIMSON, outline(CRIMSON, 1))),
];

const measure = [
  rect(-56, -26, 20, 53, TAPE, outline(INK, 1.2)),
  every(6, -21, 26, (y, i) => stroke(`M-56 ${y}h${i % 2 ? 6 : 11}`, INK, 1.2)),
  text(`6'0"`, 16, 13, 38, INK),
];

const glassShard = path(
  'M31 22L37 16 35 11 42 12 43 7 49 6Q47 20 31 22Z',
  '#bfe0f8',
  outline(INK, 1.4),
);

const tick = 'M-12 0L-4 9 12-9';

export default {
  ...Object.fromEntries(
    Object.keys(EYE_COLOURS).map((name) => [`Gulty_Find_${name}-eye.png`, eyeCard(name)]),
  ),
  'Gulty_Gen_Male.png': card('A man', man),
  'Gulty_Gen_Female.png': card('A woman', woman),
  'Gulty_Clue_Ring.png': card('Ruby ring', ring, { y: -10, scale: 1.02 }),
  'Gulty_Clue_Goggles.png': card('Goggles', goggles, { scale: 1.15 }),
  'Gulty_Clue_Rose.png': card('Red rose', rose, { turn: -82, scale: 1.1 }),
  'Gulty_Clue_googles-piece.png': card('Broken lens', [brokenSpectacles, glassShard], {
    scale: 1.15,
    y: -13,
  }),
  'Gulty_Clue_Tattoo.png': card('This tattoo', butterflyTattoo, { scale: 1.7 }),
  'Gulty_Clue_tattoo (2).png': card('This tattoo', anchorTattoo, { scale: 1.35 }),
  'Gulty_Clue_winter-cap.png': card('Winter cap', winterCap, { y: -1, scale: 0.68 }),
  'Gulty_Clue_magic.png': card('Magic wand', wand, { x: 8, turn: -72, y: -8 }),
  "Gulty_Clue_6'0''.png": card('Height', measure),
  'Gulty_Clue_Right-hand.png': card('Right-handed', hand('#f3c7a0'), { y: -8, scale: 0.82 }),
  // The badge straddles the card's corner, which no drawing reaches, so that it hides nothing.
  'Tick.png': centredPicture(
    WIDTH + 24,
    HEIGHT + 24,
    rect(-69, -43, 136, 86, 'none', { rx: 5, ...outline('#3fc45a', 4) }),
    at(
      { x: 65, y: -39, scale: 0.62 },
      shadowed({ dy: 2, blur: 1 }, circle(0, 0, 20, '#238a3c', outline(PAPER, 2.5))),
      stroke(tick, '#fff', 5.5),
    ),
  ),
};
