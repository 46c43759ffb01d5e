// The panels that frame the search, the lab and the line-up, drawn in the screen's coordinates.
import { lettering, plaque, POLISHED_BRASS, rivet, SERIF, well } from '../kit/interface.js';
import { every, seeded } from '../kit/maths.js';
import { cottage, moon, mountains, nightSky, snowCap, treeLine } from '../kit/outdoors.js';
import { BRASS, LAMPLIGHT, NIGHT, PAPER, shade, WALNUT } from '../kit/palette.js';
import { HEIGHT, WIDTH } from '../kit/stage.js';
import { grained, shadowBelow } from '../kit/surfaces.js';
import { at, clipped, downward, path, rect, stroke } from '../kit/svg.js';
import { cutOut, titleWord } from './title_art.js';

const TOP_PANEL_FOOT = 132;
const BOTTOM_PANEL_HEAD = 633;
const SLOT_PAPER = shade(PAPER, -0.06);

const brassRail = (y) => [
  rect(0, y - 1, WIDTH, 6, '#170d08'),
  rect(0, y, WIDTH, 4, POLISHED_BRASS),
];

const timber = (y, height, lit = 0) =>
  grained(rect(0, y, WIDTH, height, downward(shade(WALNUT, lit), shade(WALNUT, lit - 0.3))));

const caption = (words, x, y) => {
  const width = words.length * 9.6 + 36;
  return plaque(words, { x: x - width / 2, y: y - 11, width, height: 22 }, 16);
};

function skyline(foot) {
  const random = seeded(3);
  const houses = (from, to) =>
    every(47, from, to, (x) => cottage(x + random(-7, 7), foot + random(0, 5), random(27, 40)));
  return clipped(
    rect(0, 0, WIDTH, foot),
    nightSky({ height: foot }),
    moon(760, 25, 11),
    mountains({ y: foot, height: 70, haze: 0.45 }),
    treeLine({ y: foot, height: 38, haze: 0.35 }),
    [houses(190, 370), houses(690, 850)],
  );
}

const readout = (name, x, y, width) => [
  well({ x: x - width / 2, y: y - 19, width, height: 38 }, NIGHT, 8),
  caption(name, x, 78),
];

const topPanel = [
  skyline(88),
  titleWord('Frostmere', WIDTH / 2, 61, 58),
  timber(88, TOP_PANEL_FOOT - 88, 0.04),
  [brassRail(85), snowCap(-10, 84, WIDTH + 20, 5)],
  shadowBelow(0, TOP_PANEL_FOOT, WIDTH, 9),
  brassRail(TOP_PANEL_FOOT - 4),
  [readout('TIME', 94, 109, 180), readout('SCORE', 932, 111, 178)],
  lettering('Each find  +10', 322, 109, 20, { colour: shade(BRASS, 0.4), ...SERIF }),
  lettering('Each miss  −5', 702, 109, 20, { colour: shade(BRASS, 0.4), ...SERIF }),
  [212, 432, 592, 816].map((x) => rivet(x, 109, 3.5)),
];

/** It reaches below the screen, as the lab's panel bounces when it lands. */
const bottomPanel = (...fittings) => [
  timber(BOTTOM_PANEL_HEAD, 170, -0.08),
  shadowBelow(0, BOTTOM_PANEL_HEAD + 26, WIDTH, 12),
  timber(BOTTOM_PANEL_HEAD, 26, 0.14),
  brassRail(BOTTOM_PANEL_HEAD + 1),
  rect(0, BOTTOM_PANEL_HEAD + 26, WIDTH, 1.5, shade(BRASS, -0.2)),
  fittings,
];

const railCaption = (words, x) => caption(words, x, BOTTOM_PANEL_HEAD + 14);

const slot = (x, width, colour = SLOT_PAPER) =>
  well({ x: x - width / 2, y: 665, width, height: 101 }, colour);

/** A brass snowflake let into the wood. */
const inlay = (x, y, scale) =>
  every(60, 0, 360, (turn) =>
    at({ x, y, turn, scale }, stroke('M0 0V-30M-7-25l7 7 7-7M-5-14l5 4 5-4', BRASS, 2)),
  );

const searchPanel = bottomPanel(
  [219, 362, 511, 661, 813].map((x) => slot(x, 126)),
  [railCaption('PAUSE', 66), railCaption('FIND THESE CLUES', 512), railCaption('HINT', 962)],
);

const labPanel = bottomPanel(
  [slot(326, 250), slot(712, 250), inlay(519, 716, 1)],
  [railCaption('PAUSE', 89), railCaption('EVIDENCE', 326), railCaption('VICTIM', 712)],
);

const step = (x, lines) =>
  lines.map((words, i) => lettering(words, x, 698 + i * 29, 24, { colour: LAMPLIGHT, ...SERIF }));

const lineUpPanel = bottomPanel(
  well({ x: 288, y: 654, width: 482, height: 108 }, shade(WALNUT, -0.55)),
  caption('WHAT THE WITNESS SAW', 529, BOTTOM_PANEL_HEAD + 12),
  step(136, ['First tick off', 'all three clues']),
  step(904, ['Then accuse', 'the best match']),
  [258, 794].map((x) => path(`M${x - 6} 701l14 11-14 11 4-11Z`, BRASS)),
);

export default {
  'Top_Panel.png': cutOut([512, 659], [WIDTH, 2 * (HEIGHT - 659)], topPanel),
  'Bottom_panel.png': cutOut([512, 50], [WIDTH, 170], searchPanel),
  'Lab_Bottom_panel.png': cutOut([512, 50], [WIDTH, 170], labPanel),
  'Gulty_Panel.png': cutOut([512, 64], [WIDTH, 142], lineUpPanel),
};
