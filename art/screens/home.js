// The home screen: the detectives' sign and the title, hung above the town and its police tape.
import { board, buttonFace, lettering, plaque, SERIF, well } from '../kit/interface.js';
import { glow } from '../kit/light.js';
import { every } from '../kit/maths.js';
import { icicles, pineTree, snowCap } from '../kit/outdoors.js';
import { BRASS, CRIMSON, DUSK, INK, IRON, LAMPLIGHT, PAPER, shade, SNOW } from '../kit/palette.js';
import { policeTape } from '../kit/police.js';
import { WIDTH } from '../kit/stage.js';
import { across, at, centredPicture, circle, clipped, downward, ellipse } from '../kit/svg.js';
import { outline, path, rect, shadowed, stroke, tiled } from '../kit/svg.js';
import { cutOut, titleWord } from './title_art.js';

const GILDING = downward([0.25, '#fff0c0'], [0.55, LAMPLIGHT], [0.85, shade(BRASS, -0.1)]);

const chain = (x, from, to) =>
  every(18, from, to, (y) => [
    ellipse(x, y, 4.5, 7, 'none', outline(shade(IRON, 0.3), 2.5)),
    stroke(`M${x} ${y + 4}v10`, shade(IRON, 0.5), 3),
  ]);

const hangingSign = ({ x, y, width, height }, chainsFrom, enamel) => [
  [140, WIDTH - 140].map((left) => chain(left, chainsFrom, y + 8)),
  icicles(x + 12, y + height - 3, width - 24, 24),
  board({ x, y, width, height }),
  enamel && well({ x: x + 26, y: y + 16, width: width - 52, height: height - 32 }, enamel),
  snowCap(x, y + 4, width, 11),
];

const agencySign = [
  hangingSign({ x: 40, y: 104, width: 944, height: 88 }, 0),
  plaque('PRIVATE DETECTIVES', { x: 392, y: 184, width: 240, height: 28 }, 18),
];

const titleSign = [
  hangingSign({ x: 30, y: 234, width: 964, height: 146 }, 198, shade(DUSK, -0.3)),
  glow(313, 308, 260, { colour: '#7fb4ff', squash: 0.2, strength: 0.4 }),
];

const fir = [
  glow(0, 0, 40, { strength: 0.5 }),
  shadowed({ dy: 2, blur: 1.5 }, pineTree(0, 32, 68)),
];

function deerstalker() {
  const check = tiled(
    11,
    11,
    rect(0, 0, 11, 11, '#a67c48'),
    stroke('M0 3h11M3 0v11', '#5d3d22', 2),
  );
  const crown = 'M-28 8C-30-34 30-34 28 8Q0 15-28 8Z';
  return [
    path('M-26 2Q-40 8-43 18Q-24 18-10 10H10Q26 19 46 18Q42 7 26 2Z', '#7d5830', outline(INK, 1.5)),
    path(crown, check, outline(INK, 1.5)),
    path(crown, across([0.3, INK, 0], [1, INK, 0.45])),
    path('M-15 11Q-14-14 0-19Q14-14 15 11Z', '#8f6838', outline(INK, 1.2)),
    stroke('M0-19V-24C-16-36-14-20 0-24C14-20 16-36 0-24', INK, 2),
  ];
}

function constablesCap() {
  const crown = 'M-27 4L-38-12Q0-38 38-12L27 4Z';
  return [
    path(crown, downward('#4563a8', '#1c2c58'), outline(INK, 1.5)),
    clipped(path(crown), ellipse(0, -27, 40, 10, SNOW)),
    rect(-27, 0, 54, 10, CRIMSON, outline(INK, 1.2)),
    path('M-28 10H28Q26 25 0 25T-28 10Z', downward(shade(IRON, 0.2), '#0c0e16'), outline(INK, 1.2)),
    stroke('M-25 10Q0 15 25 10', BRASS, 2.5),
    path('M0-14l7 3q1 11-7 15-8-4-7-15Z', GILDING, outline(INK, 1)),
  ];
}

/** A tuft of frosted grass with winter berries, rooted in a little drift at the origin. */
function frostedTuft() {
  const blade = (turn, i) =>
    at(
      { x: turn / 4, turn, scale: i % 2 ? 0.75 : 1 },
      path('M-3 0Q-5-28 5-50Q1-26 4 0Z', downward(SNOW, '#5fa392', '#1d4a45')),
    );
  const berries = [-8, 1, 9].map((x, i) => [
    circle(x, -11 - (i % 2) * 7, 5, '#d2384a', outline(shade(CRIMSON, -0.3), 1)),
    circle(x - 1.5, -12.5 - (i % 2) * 7, 1.4, SNOW),
  ]);
  return [every(9, -45, 46, blade), berries, snowCap(-25, 3, 50, 9)];
}

const trimming = (pose, drawing) =>
  centredPicture(140, 230, shadowed({ dy: 2, blur: 2 }, at(pose, drawing)));

const playButton = [
  buttonFace({ width: 216, height: 80 }, { radius: 22 }),
  snowCap(-94, -37, 188, 8),
  lettering('Play', 20, -1, 52, SERIF),
  path('M-72-16L-46 1-72 18Z', PAPER, outline(PAPER, 3)),
];

export default {
  'Pane_Top.png': cutOut([512, 590], [WIDTH, 356], agencySign),
  'Quenby.png': centredPicture(300, 90, titleWord('Quenby', 20, 15, 54, GILDING)),
  'Tolvane.png': centredPicture(300, 90, titleWord('Tolvane', -23, 15, 54, GILDING)),
  'Panel_Down.png': cutOut([512, 428], [WIDTH, 300], titleSign),
  'Frostmere.png': centredPicture(540, 140, titleWord('Frostmere', 8, 33, 106)),
  'Scene.png': centredPicture(
    340,
    120,
    lettering('C R I M E', -6, -30, 26, { colour: LAMPLIGHT, ...SERIF }),
    titleWord('Scene', -6, 42, 80, GILDING),
  ),
  'Tree.png': centredPicture(84, 84, fir),
  'Cap_Left.png': trimming({ x: 12, y: -12, turn: -20 }, deerstalker()),
  'Cap_Right.png': trimming({ x: -4, y: -26, turn: 20 }, constablesCap()),
  'Grass_Left.png': trimming({ x: 22, y: -34, scale: 0.8 }, frostedTuft()),
  'Grass_Right.png': trimming({ x: -14, y: -68, scale: 0.85 }, frostedTuft()),
  'Main_PLay.png': centredPicture(228, 96, playButton),
  'Main_Strip_Back.png': cutOut(
    [509, 195],
    [WIDTH + 8, 130],
    policeTape([-40, 584], [1070, 548], { height: 26, words: 'POLICE LINE' }),
  ),
  'Main_Strip_Frount.png': cutOut(
    [511, 178],
    [WIDTH + 8, 170],
    policeTape([-40, 530], [1070, 632], { height: 32 }),
  ),
};
