import { crimeScene } from '../../kit/crime_scene.js';
import { puddle } from '../../kit/debris.js';
import { velvet } from '../../kit/drapery.js';
import { door, signboard, tableLamp } from '../../kit/fittings.js';
import { shelving } from '../../kit/furniture.js';
import { peakedCap } from '../../kit/headwear.js';
import { plate, teaTrolley } from '../../kit/kitchenware.js';
import { glow } from '../../kit/light.js';
import { hatbox, LEATHER } from '../../kit/luggage.js';
import { every, times } from '../../kit/maths.js';
import { mirrored, roundPaint } from '../../kit/modelling.js';
import { moon, mountains, nightSky, snowfall, treeLine } from '../../kit/outdoors.js';
import { BRASS, CRIMSON, INK, LAMPLIGHT, PAPER, shade } from '../../kit/palette.js';
import { pocketWatch } from '../../kit/personal_effects.js';
import { evidenceMarker } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { HEIGHT, WIDTH } from '../../kit/stage.js';
import { grainedUpright, mottled } from '../../kit/surfaces.js';
import { across, at, circle, clipped, downward, ellipse, outline, path } from '../../kit/svg.js';
import { polygon, rect, stroke, text } from '../../kit/svg.js';
import { poisonBottle } from '../../kit/vessels.js';

const MAHOGANY = '#6e3522';
const PLUSH = '#2a5a68';
const LINEN = '#ddd3bd';

// The carriage is seen along its length. A point in it lies `right` of and `down` from the line of
// sight, in pixels at distance 1, and shrinks towards EYE with its distance.
const EYE = { x: 450, y: 300 };
const [WALL, FLOOR, EAVES, ROOF, TABLE_TOP, END] = [600, 400, -290, -430, 250, 4];
const BAYS = [2.95, 2.05, 1.25];

const seen = (right, down, distance) => [EYE.x + right / distance, EYE.y + down / distance];

/** Draws flat shapes, measured from the line of sight, at a distance. */
const atDistance = (distance, ...drawing) => at({ ...EYE, scale: 1 / distance }, drawing);

/** The corners of a strip that runs along the carriage between two points of its cross-section. */
const strip = (from, to, [near, far] = [0.7, END]) => [
  seen(...from, near),
  seen(...from, far),
  seen(...to, far),
  seen(...to, near),
];

const onWall = (top, bottom, span) => strip([WALL, top], [WALL, bottom], span);

/** The right half of the carriage, and its mirror image on the left. */
const bothSides = (...drawing) => mirrored(EYE.x, drawing);

const menuCard = drawnProp(
  'menu-card',
  path('M92 6L116 116H92Z', shade(CRIMSON, -0.4)),
  path('M24 6H94L98 124H16Z', PAPER, outline(CRIMSON, 7)),
  text('MENU', 58, 42, 26, CRIMSON),
  stroke('M34 62H82M40 78H76M32 94H84M44 108H72', INK, 3),
);

const VAULT = `M${-WALL} ${EAVES}Q-500 ${ROOF} 0 ${ROOF}T${WALL} ${EAVES}`;

const shell = [
  rect(0, 0, WIDTH, HEIGHT, downward([0, '#5c4830'], [0.26, '#c4a570'])),
  [1.1, 1.65, 2.2, 2.8, 3.4].map((rib) => atDistance(rib, stroke(VAULT, MAHOGANY, 16))),
  mottled(
    polygon(strip([-WALL, FLOOR], [WALL, FLOOR]), '#574048'),
    polygon(strip([-180, FLOOR], [180, FLOOR]), '#862a32', outline(BRASS, 3)),
  ),
  every(0.22, 0.9, END, (near) => {
    const corners = [0, 1, 0, -1].map((side, i) => {
      const along = [0, 0.08, 0.16, 0.08][i];
      return seen(side * 90, FLOOR, near + along);
    });
    return polygon(corners, 'none', { ...outline(BRASS, 2), opacity: 0.45 });
  }),
  grainedUpright(
    atDistance(END, path(`${VAULT}V${FLOOR}H${-WALL}Z`, shade(MAHOGANY, -0.12))),
    bothSides(polygon(onWall(EAVES, FLOOR), across(shade(MAHOGANY, -0.3), shade(MAHOGANY, 0.1)))),
  ),
  bothSides([EAVES, 175].map((level) => polygon(onWall(level, level + 12), shade(BRASS, -0.25)))),
  door({ x: 412, y: 258, width: 76, height: 142, colour: MAHOGANY }),
  ellipse(450, 296, 22, 28, downward(LAMPLIGHT, '#d8893c'), outline(BRASS, 3)),
  signboard('FIRST CLASS', 450, 222, { size: 12, colour: BRASS }),
  [hang('framed-picture', 350, 256, 48), hang('mirror', 550, 250, 52)],
];

const WINDOWS = [
  [1.02, 1.46],
  [1.84, 2.4],
  [2.8, 3.6],
];

function curtain(distance, reach) {
  const edge = (down, share) => seen(WALL, down, distance + reach * share);
  const tie = `M${edge(70, 0)}L${edge(60, 0.35)}`;
  const hem = `L${edge(165, 0.6)}L${edge(165, 0)}Z`;
  return [
    path(
      `M${edge(-150, 0)}L${edge(-150, 1)}Q${edge(0, 0.9)} ${edge(60, 0.35)}${hem}`,
      velvet(CRIMSON, 3),
    ),
    stroke(tie, BRASS, 4),
  ];
}

const panes = WINDOWS.map((span) => onWall(-140, 150, span));
const mirroredPanes = panes.map((corners) => corners.map(([x, y]) => [2 * EYE.x - x, y]));

const windows = [
  clipped(
    [...panes, ...mirroredPanes].map((corners) => polygon(corners)),
    nightSky({ y: 120, height: 240 }),
    moon(150, 268, 13),
    mountains({ y: 345, height: 80 }),
    rect(0, 340, WIDTH, 120, downward('#b4c8e6', '#6f8cc0')),
    treeLine({ y: 356, height: 52 }),
    snowfall({ y: 150, height: 300, flakes: 260 }),
  ),
  bothSides(
    panes.map((corners) => polygon(corners, 'none', outline(shade(BRASS, -0.3), 5))),
    WINDOWS.map(([near, far]) => [curtain(near, near * 0.07), curtain(far, far * -0.07)]),
  ),
];

const rackRail = (right) => polygon(strip([right, -210], [right, -203]), BRASS);

const luggageRacks = [
  bothSides(
    polygon(strip([440, -205], [WALL, -205]), '#0005'),
    every(0.3, 1, END, (distance) =>
      atDistance(distance, stroke('M440-205H600V-150Q580-200 500-205', shade(BRASS, -0.2), 7)),
    ),
    [440, 495, 550].map(rackRail),
  ),
  [stand(hatbox(LEATHER.green), 748, 166, 50), stand(hatbox(LEATHER.oxblood), 152, 168, 52)],
  [stand('briefcase', 214, 194, 50), stand('wrapped-gift', 266, 217, 36)],
  stand('basket', 626, 220, 36),
  [hang('coat', 82, 262, 104), hang('scarf', 217, 280, 34)],
];

const banquette = [
  path('M230 400V120Q230 76 280 76H550Q600 76 600 120V400Z', shade(MAHOGANY, -0.15)),
  rect(246, 92, 338, 210, downward(shade(PLUSH, 0.18), shade(PLUSH, -0.4)), { rx: 30 }),
  every(56, 302, 580, (x) => [
    stroke(`M${x} 96V296`, shade(PLUSH, -0.45), 3),
    [160, 230].map((y) => circle(x, y, 5, shade(BRASS, -0.3))),
  ]),
  [290, 460].map((x) => path(`M${x} 90h80v34l-40 20-40-20Z`, LINEN)),
  rect(224, 296, 376, 46, downward(PLUSH, shade(PLUSH, -0.6)), { rx: 18 }),
];

/** A table laid for dinner with its near edge at `near`, and the seat beyond it. */
function booth(near) {
  const hem = times(6, () => 'q-33 16-66 0').join('');
  const folds = across(...times(13, (i) => shade(LINEN, i % 2 ? -0.1 : -0.3)));
  const top = strip([204, TABLE_TOP], [WALL, TABLE_TOP], [near, near + 0.42]);
  return [
    atDistance(near + 0.5, banquette),
    polygon(strip([210, FLOOR], [WALL, FLOOR], [near, near + 0.5]), '#05040a44'),
    atDistance(near + 0.08, path('M350 280v100l-40 20h104l-40-20V280Z', roundPaint(BRASS))),
    polygon(strip([204, TABLE_TOP], [204, 305], [near, near + 0.42]), shade(LINEN, -0.4)),
    polygon(top, downward(shade(LINEN, -0.2), LINEN)),
    atDistance(near, path(`M204 250H600v55${hem}Z`, folds), stroke(`M600 296${hem}`, CRIMSON, 3)),
    tableLamp(...seen(555, TABLE_TOP, near + 0.2), 128 / near),
  ];
}

const dinner = [
  row(416, ['teapot', 560, 32], ['croissant', 342, 26]),
  row(462, ['hot-beverage', 604, 32], ['candle', 748, 46], ['cocktail-glass', 706, 40]),
  [plate(700, 488, 32, 0.3), row(492, ['poultry-leg', 700, 36, { turn: 80 }])],
  [plate(846, 492, 24, 0.3), row(494, ['pancakes', 846, 34])],
  row(464, ['tropical-drink', 150, 46], ['green-salad', 204, 38], ['grapes', 290, 36]),
  [plate(228, 484, 34, 0.3), row(488, ['fish', 228, 46]), row(494, ['pie', 110, 46])],
  row(496, ['bread', 166, 30], ['cheese-wedge', 40, 34]),
];

const trolley = [
  teaTrolley({ x: 390, y: 540, width: 134 }),
  row(535, ['salt', 408, 28], ['shortcake', 496, 38]),
  row(602, ['pineapple', 418, 48]),
];

const sideboard = [
  shelving({
    x: 912,
    y: 232,
    width: 150,
    height: 400,
    shelves: [334, 432, 510, 588],
    colour: '#9a5434',
  }),
  row(332, ['amphora', 948, 52], ['honey-pot', 1000, 44]),
  row(430, ['clinking-glasses', 948, 44]),
  row(508, ['birthday-cake', 950, 48], ['canned-food', 1002, 40]),
  row(586, ['jar', 1006, 38]),
  stand('potted-plant', 964, 230, 76),
];

const spilledMeal = [
  puddle(300, 600, 100, '#5c0c28'),
  lay('wine-glass', 250, 586, 44, { turn: 100 }),
  [plate(140, 618, 28, 0.3), stroke('M128 611l12 6-4 4 14 4', INK, 1.5)],
  lay('spoon', 580, 596, 40, { turn: 50, squash: 0.7 }),
  lay('rolled-up-newspaper', 820, 606, 52, { turn: 20, squash: 0.8 }),
  row(622, ['high-heeled-shoe', 66, 46], ['red-apple', 874, 26]),
  [evidenceMarker(1, 340, 622), evidenceMarker(2, 556, 520)],
];

export default crimeScene({
  number: 17,
  title: 'The Dining Car',
  place: [
    [shell, windows, luggageRacks, bothSides(BAYS.map(booth))],
    [dinner, trolley, sideboard, spilledMeal],
  ],
  objects: [
    { prop: 'lobster', size: 56, on: 603, turn: 70, dx: 8 },
    { prop: poisonBottle('#3f9a58'), size: 46, on: 464 },
    { prop: 'womans-hat', size: 54, on: 200, turn: -30 },
    { prop: menuCard, size: 52, on: 494, dx: -4 },
    { prop: 'ticket', size: 48, dy: -10, turn: -14, squash: 0.85 },
    { prop: 'kitchen-knife', size: 56, turn: -20, squash: 0.85 },
    { prop: peakedCap('#4668ac', '#c23a32'), size: 48, from: 296, turn: 10 },
    { prop: pocketWatch, size: 46, on: 430, dx: -5 },
    { prop: 'fondue', size: 52, on: 586 },
    { prop: 'bellhop-bell', size: 45, on: 534 },
  ],
  front: [lay('gloves', 696, 604, 42, { turn: 50, squash: 0.7 })],
  light: [
    glow(450, 380, 330, { strength: 0.22 }),
    glow(970, 470, 170, { strength: 0.16 }),
    glow(700, 590, 240, { strength: 0.14, squash: 0.4 }),
  ],
});
