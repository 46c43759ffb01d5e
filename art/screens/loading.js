// The loading screen, laid over the town.
import { board, lettering, SERIF, well } from '../kit/interface.js';
import { every } from '../kit/maths.js';
import { icicles, snowCap } from '../kit/outdoors.js';
import { INK, LAMPLIGHT, NIGHT, PAPER, shade, TAPE } from '../kit/palette.js';
import { contactShadow } from '../kit/props.js';
import { HEIGHT, WIDTH } from '../kit/stage.js';
import { post } from '../kit/surfaces.js';
import { at, centredPicture, circle, clipped, downward, outline, path } from '../kit/svg.js';
import { picture, rect } from '../kit/svg.js';
import { titleWord } from './title_art.js';

const BAR = { width: 400, height: 24 };

// The words end where the game's three dots begin, and the percentage appears in the well.
const signpost = [
  [324, 686].map((x) => [contactShadow(x + 13, 688, 70), post({ x, y: 500, height: 190 })]),
  icicles(276, 512, 474),
  board({ x: 266, y: 262, width: 500, height: 254 }),
  snowCap(265, 267, 502, 14),
  lettering('Gathering clues', 660, 317, 52, { textAnchor: 'end', ...SERIF }),
  well({ x: 443, y: 364, width: 140, height: 46 }),
];

const title = [
  titleWord('Frostmere', WIDTH / 2, 176, 138),
  lettering('THIRTY CASES · ONE LONG WINTER', WIDTH / 2, 214, 24, { colour: LAMPLIGHT }),
];

function stripedTape({ width, height }) {
  const tape = rect(0, 0, width, height, downward(shade(TAPE, 0.35), TAPE, shade(TAPE, -0.25)), {
    rx: 7,
  });
  const stripes = every(36, -12, width, (x) =>
    path(`M${x} ${height}l16 ${-height}h15l-16 ${height}Z`, INK),
  );
  return picture(width, height, tape, clipped(tape, stripes));
}

// The game puts the bar 5 pixels right of its frame's middle.
const frame = at({ x: 5 }, well({ width: BAR.width + 14, height: BAR.height + 14 }, NIGHT, 12));

export default {
  'loading_landscape.png': picture(WIDTH, HEIGHT, signpost, title),
  'Loadinddot.png': centredPicture(16, 16, circle(0, 0, 5.5, PAPER, outline(INK, 2))),
  'Loadindbar_1.png': centredPicture(BAR.width + 28, BAR.height + 18, frame),
  'Loadindbar_2.png': stripedTape(BAR),
};
