// The police station's case board. The game pins three photographs across its lower half.
import { hangingLamp, nightWindow } from '../../kit/fittings.js';
import { block } from '../../kit/furniture.js';
import { board, lettering, sheet, well } from '../../kit/interface.js';
import { glow, vignette } from '../../kit/light.js';
import { every, seeded, times } from '../../kit/maths.js';
import { CRIMSON, INK, shade, WALNUT } from '../../kit/palette.js';
import { chalkOutline, footprints } from '../../kit/police.js';
import { emblem, hang, row } from '../../kit/props.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { masonryWall, mottled, shadowBelow, wainscot } from '../../kit/surfaces.js';
import { at, circle, ellipse, outline, picture, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';
import { pin, THREAD } from './pin.js';

const CORK = '#a9783f';

const office = [
  masonryWall({ height: 520, colour: '#35506a' }),
  wainscot({ y: 500, height: 230 }),
  [28, 886].map((x) => nightWindow({ x, y: 26, width: 110, height: 112, arched: true })),
  hang('old-key', 38, 300, 50, { turn: -45 }),
];

function corkBoard() {
  const random = seeded(7);
  const crumb = () =>
    circle(random(102, 938), random(186, 670), random(0.6, 1.8), shade(CORK, random(-0.4, 0.25)));
  return [
    board({ x: 74, y: 158, width: 892, height: 540 }),
    mottled(rect(100, 184, 840, 488, CORK, outline(INK, 2))),
    times(2600, crumb),
    shadowBelow(100, 184, 840, 16),
  ];
}

const scribble = (x, y, width, count) =>
  times(count, (i) => stroke(`M${x} ${y + i * 9}h${width - ((i * 7) % 16)}`, '#2a1c1477', 2.2));

const caption = (words, y) => text(words, 0, y, 14, INK);

const fingerprint = every(4.5, 3, 28, (r, i) =>
  ellipse(0, -6, r * 0.8, r * 1.15, 'none', {
    ...outline('#24355a', 2),
    strokeDasharray: `${18 + i * 7} 5 ${30 - i * 2} 4`,
  }),
);

const PAPERS = [
  {
    pose: { x: 192, y: 278, turn: -5 },
    size: { width: 136, height: 150 },
    content: [
      [text('THE LANTERN', 0, -42, 17, INK), stroke('M-58-36H58', INK, 2)],
      text('Town in shock', 0, -20, 15, CRIMSON),
      [rect(-58, -10, 54, 52, '#8794a8'), emblem('house', -31, 17, 44)],
      [scribble(4, -7, 54, 6), scribble(-58, 51, 116, 2)],
    ],
  },
  {
    pose: { x: 346, y: 262, turn: 4 },
    size: { width: 130, height: 112 },
    content: [
      rect(-57, -46, 114, 76, '#3d3140'),
      chalkOutline(-2, -6, { scale: 0.33, squash: 0.95 }),
      caption('The scene', 47),
    ],
  },
  {
    pose: { x: 506, y: 250, turn: -2 },
    size: { width: 140, height: 96 },
    content: [text('WHO', 0, 0, 38, CRIMSON), text('DID IT?', 0, 30, 27, CRIMSON)],
  },
  {
    pose: { x: 664, y: 262, turn: 6 },
    size: { width: 96, height: 116 },
    content: [fingerprint, caption('Thumb', 47)],
  },
  {
    pose: { x: 826, y: 262, turn: -4 },
    size: { width: 150, height: 116 },
    content: [
      rect(-67, -48, 134, 80, '#bccfe8'),
      times(2, () => footprints([-44, 18], [62, -42])),
      caption('Tracks, 2 a.m.', 49),
    ],
  },
];

const pinned = PAPERS.map(({ pose, size }) => [pose.x, pose.y - size.height / 2 + 6]);

const evidence = [
  PAPERS.map(({ pose, size, content }) => at(pose, shadowed({ blur: 2 }, sheet(size)), content)),
  shadowed(
    { blur: 1 },
    pinned
      .slice(1)
      .map(([x, y], i) => stroke(`M${pinned[i]}Q${x - 80} ${y + 12} ${x} ${y}`, THREAD, 2.2)),
    stroke('M446 288L352 389M446 288L400 359M566 284L600 359M566 284L698 356', THREAD, 2.2),
  ),
  [...pinned, [446, 288], [566, 284], [352, 389], [698, 356]].map(([x, y]) => pin(x, y)),
];

const desk = [
  block({
    x: -20,
    y: 752,
    width: WIDTH + 40,
    height: 20,
    depth: 0.085,
    colour: WALNUT,
    top: '#7a4c2a',
  }),
  row(740, ['telephone', 110, 84], ['hot-beverage', 220, 52], ['card-file-box', 900, 84]),
];

const instruction = [
  well({ x: 172, y: 96, width: 680, height: 50 }),
  lettering('Tick the three clues, then pick the culprit', WIDTH / 2, 121, 25),
];

export default {
  'Gulty_Bg.png': picture(
    WIDTH,
    HEIGHT,
    [office, corkBoard(), evidence, desk],
    [300, 724].map((x) => [hangingLamp(x, 62), glow(x, 250, 340, { strength: 0.24 })]),
    vignette(0.5),
    instruction,
  ),
};
