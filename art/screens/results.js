// The report on a closed case. The game writes the score and the grade on it in white.
import { noticeBoard, POLISHED_BRASS, ribbon, SERIF, well } from '../kit/interface.js';
import { every } from '../kit/maths.js';
import { mirrored } from '../kit/modelling.js';
import { BRASS, INK, NIGHT, PINE, shade } from '../kit/palette.js';
import { lay } from '../kit/props.js';
import { fromDesign, HEIGHT, WIDTH } from '../kit/stage.js';
import { emptyStar, goldStar } from '../kit/star.js';
import { at, centredPicture, path, picture, rect, stroke, text } from '../kit/svg.js';

const STAR_RADIUS = 44;
// prettier-ignore
const STARS = [[457, 348], [558, 348], [658, 348], [759, 348], [859, 349]].map(fromDesign);

const [GRADE_X, GRADE_Y] = fromDesign([685, 144]);

// Each caption is level with what the game shows beside it.
const CAPTIONS = [
  { words: 'Score', prop: 'magnifying-glass-tilted-left', y: 214 },
  { words: 'Stars', prop: 'military-medal', y: 420 },
  { words: 'Grade', prop: 'scroll', y: GRADE_Y },
];

const caption = ({ words, prop, y }) => [
  lay(prop, 136, y, 68),
  text(words, 184, y + 18, 56, INK, { ...SERIF, textAnchor: 'start' }),
];

const leaf = (turn) => at({ turn }, path('M0 0Q-9-14 0-28Q9-14 0 0Z', POLISHED_BRASS));

/** Two sprays of laurel that curve round the origin. */
const laurel = mirrored(
  0,
  every(17, -34, 60, (turn) =>
    at({ x: 62, turn }, at({ x: 64 }, leaf(-34), leaf(24), stroke('M0 0v16', BRASS, 2))),
  ),
);

export default {
  'Level_complete_Bg.png': picture(
    WIDTH,
    HEIGHT,
    rect(0, 0, WIDTH, HEIGHT, NIGHT, { opacity: 0.55 }),
    noticeBoard({ x: 44, y: 66, width: 936, height: 676 }),
    ribbon('Case closed', { x: WIDTH / 2, y: 72, width: 460, height: 80 }),
    well({ x: 358, y: 140, width: 574, height: 556 }, shade(PINE, -0.45)),
    stroke('M104 317H340M378 317H912M104 522H340M378 522H912', BRASS, 2),
    CAPTIONS.map(caption),
    at({ x: GRADE_X, y: GRADE_Y }, laurel),
    STARS.map(([x, y]) => at({ x, y }, emptyStar(STAR_RADIUS))),
  ),
  'Level_complete_Star.png': centredPicture(96, 96, goldStar(STAR_RADIUS)),
};
