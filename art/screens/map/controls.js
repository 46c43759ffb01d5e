// What the player touches on the map, and the panel that holds an area's three cases.
import { wallLamp } from '../../kit/fittings.js';
import { board, lettering, ribbon, roundButtonPicture, SERIF } from '../../kit/interface.js';
import { INK, NIGHT, PAPER, PINE, shade } from '../../kit/palette.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { emptyStar, goldStar } from '../../kit/star.js';
import { at, centredPicture, outline, path, picture, radial, rect, stroke } from '../../kit/svg.js';
import { paperedWall } from '../../kit/surfaces.js';
import { LANDMARKS } from './landmarks.js';

const STAR_RADIUS = 19;

const marker = (number) => roundButtonPicture(68, lettering(number, 0, 1, 36, SERIF));

const house = path('M0-19L21 1H15V17H5V5H-5V17H-15V1H-21Z', PAPER, outline(PAPER, 2));

// The board reaches far enough to the right to hide the home button, which is dead while it is up.
const panel = [
  rect(0, 0, WIDTH, HEIGHT, NIGHT, { opacity: 0.6 }),
  board({ x: 20, y: 36, width: 984, height: 696 }),
  paperedWall({
    x: 48,
    y: 64,
    width: 928,
    height: 640,
    colour: shade(PINE, -0.2),
    motif: 'lattice',
  }),
  rect(48, 64, 928, 640, radial([0.4, NIGHT, 0], [1, NIGHT, 0.55]), outline(INK, 3)),
  ribbon('Choose a case', { x: WIDTH / 2, y: 48, width: 400, height: 68 }),
  [190, 826].map((x) => at({ x, y: 500, scale: 1.5 }, wallLamp(0, 0))),
];

export default {
  ...Object.fromEntries(LANDMARKS.map((_, i) => [`NUM_${i + 1}.png`, marker(i + 1)])),
  'Home_main.png': roundButtonPicture(84, house),
  'close_btn.png': roundButtonPicture(76, stroke('M-12-12L12 12M12-12L-12 12', PAPER, 7)),
  'Level_Screen_Panal.png': picture(WIDTH, HEIGHT, panel),
  'Level_Black.png': centredPicture(44, 44, emptyStar(STAR_RADIUS)),
  'Level_Star.png': centredPicture(44, 44, goldStar(STAR_RADIUS)),
};
