// The pause and restart popups, and the dimmer behind them.
import { buttonPicture, noticeBoard, ribbon, SERIF } from '../kit/interface.js';
import { snowCap } from '../kit/outdoors.js';
import { BRASS, DUSK, INK, PINE, shade } from '../kit/palette.js';
import { emblem } from '../kit/props.js';
import { HEIGHT, WIDTH } from '../kit/stage.js';
import { at, centredPicture, path, picture, radial, rect, stroke, text } from '../kit/svg.js';

const GREEN = shade(PINE, 0.08);
const GILT = shade(BRASS, -0.25);
const FADED_INK = shade(INK, 0.2);

/** A snowed-on notice board under a heading, with `contents` drawn around its middle. */
const popup = (heading, { width, height }, ...contents) =>
  centredPicture(
    width + 40,
    height + 60,
    noticeBoard({ width, height }),
    snowCap(2 - width / 2, 6 - height / 2, width - 4, 12),
    ribbon(heading, { y: 18 - height / 2, width: width - 150, height: 60 }),
    contents,
  );

/** A prop at height y between two scrolled rules. */
const ornament = (prop, y, size) => [
  [true, false].map((flip) =>
    at(
      { y, flip },
      stroke('M56 0H118q14 0 14-8t-8-6-3 7M118 0q14 0 20 6', GILT, 1.8),
      path('M42 0l6-5 6 5-6 5Z', GILT),
    ),
  ),
  emblem(prop, 0, y, size),
];

const dimness = radial([0, '#050918', 0.6], [1, '#02040c', 0.82]);

export default {
  'BlackBg.png': picture(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, dimness)),

  'PausePopup.png': popup(
    'Paused',
    { width: 420, height: 470 },
    ornament('hot-beverage', -122, 68),
  ),
  'Resume.png': buttonPicture('Resume', 240, 70, { colour: GREEN }),
  'Restart.png': buttonPicture('Restart', 240, 70),
  'Home.png': buttonPicture('Home', 240, 70, { colour: DUSK }),

  // One popup serves a time-out, too many misses and a wrong suspect, so its words fit all three.
  'Wrong_Panal.png': popup(
    'Case Unsolved',
    { width: 520, height: 310 },
    text('A good detective always looks twice.', 0, 96, 17, FADED_INK),
  ),
  'Wrong_Type.png': centredPicture(
    440,
    60,
    text('The trail has gone cold!', -4, 4, 38, INK, SERIF),
  ),
  'Wrong_Button.png': buttonPicture('Try Again', 240, 64, { size: 30 }),
};
