// The rubbish that is heaped on the ring, each scrap drawn around its middle. A scrap is picked by
// its box, so it is oblong and lies nearly upright: a clear corner would take the touches meant
// for what shows through it.
import { SERIF } from '../../kit/interface.js';
import { every, seeded, times } from '../../kit/maths.js';
import { beaded } from '../../kit/modelling.js';
import { BRASS, CRIMSON, DUSK, ICE, INK, NIGHT, PAPER } from '../../kit/palette.js';
import { PINE, shade, SNOW, TAPE } from '../../kit/palette.js';
import { emblem } from '../../kit/props.js';
import { mottled } from '../../kit/surfaces.js';
import { at, blurred, circle, clipped, downward, faded, outline, path } from '../../kit/svg.js';
import { polygon, rect, shadowed, stroke, text, tiled } from '../../kit/svg.js';
import { jaggedLine } from './jagged_line.js';

const CUT = { tooth: 40, depth: 0.5 };
const TORN = { tooth: 5, depth: 1.8 };
const WORN = { tooth: 14, depth: 1.3 };

/** `edges` run clockwise from the top. */
function scrap({ size: [width, height], turn, colour, edges = [CUT, CUT, CUT, CUT] }, ...face) {
  const [x, y] = [width / 2, height / 2];
  const corners = [
    [-x, -y],
    [x, -y],
    [x, y],
    [-x, y],
  ];
  const rim = edges.flatMap((edge, i) => jaggedLine(corners[i], corners[(i + 1) % 4], edge));
  const body = polygon(rim, downward(shade(colour, 0.06), shade(colour, -0.1)));
  return at(
    { turn },
    shadowed({ dy: 0.5, blur: 0.9, opacity: 0.9 }, body),
    clipped(body, body, face, faded(0.3, mottled(body))),
    polygon(rim, 'none', outline(shade(colour, -0.55), 1)),
  );
}

/** Lines of words too small to read, in a block whose top left is (x, y). */
function smallPrint(x, y, width, lines, colour, spacing = 6) {
  const random = seeded(x + y);
  return times(lines, (line) =>
    stroke(`M${x} ${y + line * spacing}h${width * random(0.8, 1)}`, colour, 1.5, {
      strokeDasharray: times(6, (i) => (i % 2 ? 3.5 : random(3, 13))).join(' '),
    }),
  );
}

/** Folds in something of this colour: a dark valley beside a lit ridge. */
const creases = (d, colour, width = 1) => [
  stroke(d, shade(colour, -0.3), width),
  at({ x: width, y: width }, stroke(d, shade(colour, 0.14), width)),
];

// What lies over the ring is drab and all but blank, since a touch there ends the puzzle unseen.

const CARD = '#857e6c';
const FLANNEL = '#6c777e';
const WRAPPING = '#877862';
const BLOTTER = '#7f8480';
const SACKING = '#797061';

const cardboard = scrap(
  { size: [128, 96], turn: -4, colour: CARD, edges: [TORN, TORN, CUT, CUT] },
  creases(every(6, -62, 64, (x) => `M${x} -50v100`).join(''), CARD, 0.7),
);

const foldedRag = scrap(
  { size: [112, 84], turn: 2, colour: FLANNEL, edges: [WORN, WORN, WORN, WORN] },
  rect(-50, -36, 100, 72, 'none', { ...outline(shade(FLANNEL, 0.2), 1), strokeDasharray: '3 4' }),
  [34, 41].map((x) => rect(x, -44, 3, 88, shade(FLANNEL, -0.18))),
  blurred(1, creases('M-58 22Q0 16 58 27M-34-40Q-16-14-26 14M8-42Q6-16 28 6', FLANNEL, 2.5)),
);

const wrappingPaper = scrap(
  { size: [110, 92], turn: -2, colour: WRAPPING, edges: [WORN, CUT, TORN, TORN] },
  path('M-56-20L-22-8-34 46H-56ZM-22-8L6-46H40L18 10Z', shade(WRAPPING, -0.14)),
  creases('M-56-20L-22-8 6-46M-22-8L-34 46M-22-8L18 10 40-46M18 10L56 24M18 10L4 46', WRAPPING),
);

const blottingPaper = scrap(
  { size: [84, 104], turn: 1.5, colour: BLOTTER, edges: [TORN, CUT, WORN, CUT] },
  path('M-44-4L44-10V54H-44Z', shade(BLOTTER, -0.12)),
  faded(0.6, smallPrint(-32, -40, 64, 4, shade(BLOTTER, -0.3), 8)),
  creases('M-44-4L44-10', BLOTTER),
);

const sacking = scrap(
  { size: [104, 70], turn: -2, colour: SACKING, edges: [WORN, TORN, WORN, TORN] },
  rect(-56, -40, 112, 80, tiled(4, 4, stroke('M0 1H4M1 0V4', shade(SACKING, -0.2), 1))),
  blurred(1, creases('M-54 20Q-6 26 54 12M22-36Q32-14 26 12', SACKING, 2.5)),
);

// What lies around it has the colour and the lettering, and so draws the first touch.

const notebook = scrap(
  { size: [128, 104], turn: 4, colour: '#2f8a68' },
  rect(-66, -54, 15, 108, PINE),
  stroke('M-57-42V44', BRASS, 4, beaded(10.5)),
  rect(-26, -28, 62, 30, PAPER, { rx: 3, ...outline(PINE, 1.5) }),
  text('NOTES', 5, -8, 16, INK),
  rect(-26, 32, 62, 2, BRASS),
);

const postcard = scrap(
  { size: [104, 124], turn: 5, colour: SNOW },
  rect(-46, -56, 92, 94, downward('#3f7fc4', ICE)),
  emblem('snow-capped-mountain', 0, -6, 90),
  text('Greetings', 0, 54, 18, CRIMSON, SERIF),
);

const sealedLetter = scrap(
  { size: [132, 88], turn: 5, colour: '#e9b7b0' },
  stroke('M-66 44L-16-4M66 44L16-4', '#b9807e', 1.2),
  path('M-66-44L0-8 66-44Z', '#f4cdc4', outline('#a86c6c', 1.2)),
  circle(0, -16, 12, '#c23a48', outline(CRIMSON, 2)),
  emblem('snowflake', 0, -16, 15),
);

const photograph = scrap(
  { size: [84, 116], turn: -5, colour: '#f6efdc', edges: [CUT, CUT, TORN, CUT] },
  rect(-36, -51, 72, 88, downward(NIGHT, DUSK)),
  rect(-36, 22, 72, 15, ICE),
  emblem('crescent-moon', -22, -37, 16),
  emblem('snowman-without-snow', -18, 8, 46),
  emblem('evergreen-tree', 17, 6, 46),
  text('last winter', 0, 49, 10.5, INK),
);

const telegram = scrap(
  { size: [124, 78], turn: 3, colour: '#f0cd62', edges: [CUT, CUT, CUT, TORN] },
  rect(-64, -33, 128, 18, CRIMSON),
  text('TELEGRAM', 0, -19, 16, PAPER),
  ['ALL IS KNOWN', 'STOP LEAVE AT', 'ONCE STOP'].map((line, i) =>
    text(line, -52, 1 + i * 14, 12, INK, { textAnchor: 'start' }),
  ),
);

const newspaper = scrap(
  { size: [138, 120], turn: -2, colour: '#d9d5c6', edges: [CUT, TORN, TORN, CUT] },
  text('The Lantern', 0, -42, 21, INK, SERIF),
  rect(-62, -37, 122, 1.5, INK),
  text('TOWN SNOWED IN', 0, -22, 14, INK),
  [-62, -20, 22].map((x) => smallPrint(x, -13, 37, 12, '#5c574e')),
);

const letter = scrap(
  { size: [100, 84], turn: 2, colour: '#b7d2ea', edges: [CUT, CUT, TORN, CUT] },
  text('My dear,', -14, -26, 12, DUSK),
  smallPrint(-42, -15, 84, 6, DUSK, 9),
  creases('M-52 7H52', ICE),
);

const streetMap = scrap(
  { size: [112, 92], turn: 2, colour: '#b5c98a', edges: [TORN, CUT, CUT, TORN] },
  stroke('M-60 36Q-30 20-8 38T60 30', '#5b9bd0', 8),
  stroke('M-60-30L60-38M-60 4L60-6M-46-50L-40 50M0-50L8 50M48-50L42 50', PAPER, 4),
  stroke('M-22-22l10 10m0-10l-10 10', CRIMSON, 3),
);

const receipt = scrap(
  { size: [62, 116], turn: -1.5, colour: '#f8f3e6', edges: [TORN, CUT, TORN, CUT] },
  text('BAKERY', 0, -37, 13, INK),
  smallPrint(-24, -26, 30, 7, '#6b6258', 8),
  smallPrint(14, -26, 10, 7, '#6b6258', 8),
  text('PAID', 0, 46, 15, CRIMSON),
);

const ticket = scrap(
  { size: [104, 52], turn: -3, colour: '#d8404a', edges: [CUT, TORN, CUT, CUT] },
  rect(-46, -20, 76, 40, 'none', { rx: 4, ...outline(TAPE, 1.5) }),
  text('THEATRE', -8, -1, 15, '#fff4d0', SERIF),
  text('ADMIT ONE', -8, 12, 11, '#fff4d0'),
  stroke('M37-24V26', shade(CRIMSON, -0.3), 2, beaded(5)),
);

/**
 * From the bottom of the heap up. The seventh and the last four share one spot, so they differ
 * in shape, to show past each other. The eighth to the eleventh hide the ring.
 */
export const RUBBISH = [
  notebook,
  postcard,
  sealedLetter,
  cardboard,
  telegram,
  photograph,
  newspaper,
  foldedRag,
  wrappingPaper,
  blottingPaper,
  sacking,
  letter,
  streetMap,
  receipt,
  ticket,
];
