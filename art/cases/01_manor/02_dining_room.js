import { suitOfArmour } from '../../kit/armour.js';
import { crimeScene } from '../../kit/crime_scene.js';
import { curtains, framed, nightWindow, wallLamp } from '../../kit/fittings.js';
import { block, cabinet, floorShadow } from '../../kit/furniture.js';
import { plate, teaTrolley } from '../../kit/kitchenware.js';
import { candelabra, chandelier } from '../../kit/lanterns.js';
import { glow } from '../../kit/light.js';
import { times } from '../../kit/maths.js';
import { GILT } from '../../kit/modelling.js';
import { moon, mountains, treeLine } from '../../kit/outdoors.js';
import { BRASS, shade, WALNUT } from '../../kit/palette.js';
import { chalkOutline, evidenceMarker } from '../../kit/police.js';
import { drawnProp, emblem, hang, lay, row, stand } from '../../kit/props.js';
import { column, hearth } from '../../kit/stonework.js';
import { insetPanel, mottled, paperedWall, recede, shadowBelow } from '../../kit/surfaces.js';
import { tiledFloor, wainscot } from '../../kit/surfaces.js';
import { across, at, circle, downward, ellipse, outline, path, polygon } from '../../kit/svg.js';
import { rect, shadowed, stroke } from '../../kit/svg.js';
import { poisonBottle } from '../../kit/vessels.js';

const MARBLE = '#b9ab96';
const LINEN = '#cdbfa6';
const VELVET = '#27584c';

const bellows = drawnProp(
  'bellows',
  path('M58 92h12l-3 34h-6Z', GILT),
  stroke('M60 30L55 7M68 30L74 7', '#a9703c', 9),
  ellipse(64, 56, 36, 32, '#4a2a20'),
  path('M64 24C104 26 100 72 73 98H55C28 72 24 26 64 24Z', across('#c98648', '#8c4f28')),
  stroke('M64 32C92 34 90 68 69 90H59C38 68 36 34 64 32Z', '#f3d27c', 4, {
    strokeDasharray: '0 9',
  }),
  circle(64, 56, 10, GILT, outline(WALNUT, 2)),
);

const decanter = drawnProp(
  'decanter',
  circle(64, 12, 10, '#dcebf5'),
  path('M52 22h24l-5 8v30q34 22 30 50-1 14-14 14H41q-13 0-14-14-4-28 30-50V30Z', '#bcd6e8cc'),
  path('M37 88h54q12 28-5 31H42q-17-3-5-31Z', '#9c1f38'),
  stroke('M54 72q-12 10-15 26', '#fff', 4),
);

const room = [
  paperedWall({ height: 345, colour: '#74262f', motif: 'lattice' }),
  wainscot({ y: 340, height: 110, colour: '#8d7c66', panel: 102 }),
  tiledFloor({ top: 450, colours: ['#787476', '#343545'], tile: 150 }),
  [173, 649].map((x) => column({ x, foot: 452, colour: MARBLE })),
  nightWindow({
    x: 330,
    y: 120,
    width: 230,
    height: 240,
    panes: [4, 3],
    arched: true,
    view: [
      moon(520, 226, 15),
      mountains({ x: 330, y: 360, width: 230, height: 120 }),
      treeLine({ x: 330, y: 362, width: 230, height: 62 }),
    ],
  }),
  curtains({ x: 288, y: 100, width: 318, height: 345, drape: 72, colour: VELVET }),
  hang('shield', 238, 236, 64),
];

const sideboard = [
  framed(
    { x: 18, y: 150, width: 118, height: 140 },
    rect(18, 150, 118, 140, downward('#243a34', '#6d7446')),
    emblem('deer', 77, 226, 100),
  ),
  cabinet({ x: -30, y: 372, width: 190, height: 104, rows: 2, colour: '#5a2c1e' }),
  row(366, ['funeral-urn', 24, 62], ['fondue', 82, 56], ['melon', 140, 38]),
];

const trolley = [
  teaTrolley({ x: -20, y: 508, width: 132 }),
  row(502, ['tumbler-glass', 96, 28], ['lemon', 10, 26]),
  row(570, ['cheese-wedge', 26, 42], ['hot-beverage', 76, 38]),
];

const fireplace = [
  framed(
    { x: 742, y: 112, width: 160, height: 150 },
    rect(742, 112, 160, 150, downward('#31425e', '#c08c58')),
    emblem('castle', 822, 204, 96),
  ),
  [706, 940].map((x) => wallLamp(x, 186)),
  mottled(
    block({ x: 690, y: 484, width: 286, height: 10, colour: shade(MARBLE, -0.2) }),
    block({ x: 704, y: 306, width: 244, height: 166, depth: 0.04, colour: MARBLE }),
    [712, 912].map((x) => insetPanel(x, 352, 28, 108, MARBLE)),
    stroke(`M726 324${'q25 20 50 0'.repeat(4)}`, shade(BRASS, -0.2), 4),
    shadowBelow(704, 312, 244, 14),
    block({ x: 692, y: 300, width: 268, height: 13, depth: 0.05, colour: shade(MARBLE, 0.15) }),
  ),
  hearth({ x: 750, y: 350, width: 152, height: 122, rise: 38 }),
  stroke('M752 480V462M900 480V462M752 470H900', BRASS, 4),
  row(298, ['amphora', 720, 52], ['mantelpiece-clock', 822, 66], ['swan', 884, 40]),
  row(298, ['wilted-flower', 932, 46], ['love-letter', 766, 32]),
  [hang('postal-horn', 992, 226, 50), row(486, ['wood', 1004, 48])],
];

const chairBack = [
  path('M-30-50V-138Q-30-156-12-158L0-168 12-158Q30-156 30-138V-50Z', '#4b2719'),
  rect(-22, -148, 44, 78, across(shade(VELVET, 0.15), shade(VELVET, -0.3)), { rx: 14 }),
  [-132, -110, -88].map((y) => [-9, 9].map((x) => circle(x, y, 1.8, BRASS))),
];

/** Seen from the side, facing left. */
const diningChair = [
  stroke('M-14-66V-14M38-70L44-14', '#2c160f', 7),
  path('M16-62L20-160Q36-190 56-174L46-76Z', VELVET, outline('#4b2719', 8)),
  path('M-34-58Q-38-76-14-82H40L22-58Z', shade(VELVET, 0.15)),
  stroke('M-30 0Q-24-30-31-56H23Q20-24 30 0', '#4b2719', 8),
];

/** The point of the table top that lies `depth` behind x on its near edge. */
const onTable = (x, depth) => recede([x, 660], depth);

const tableStrip = (left, right, fill, more) =>
  polygon(
    [onTable(left, 0), onTable(left, 0.43), onTable(right, 0.43), onTable(right, 0)],
    fill,
    more,
  );

const placeSetting = ([x, y], scale) => [
  plate(x, y, 32 * scale, 0.42),
  at({ x, y, scale, squash: 0.42 }, stroke('M-30-46H22M-36 48H18', '#77808f', 5)),
];

const banquetTable = [
  shadowed({}, at({ x: 394, y: 492, scale: 0.9 }, chairBack)),
  at({ x: 250, y: 520, scale: 0.76, flip: true }, diningChair),
  at({ x: 540, y: 520, scale: 0.76 }, diningChair),
  at({ x: 204, y: 574, scale: 0.88, flip: true }, diningChair),
  at({ x: 562, y: 584, scale: 0.88 }, diningChair),
  floorShadow(60, 760, 570, 0.34),
  mottled(
    rect(50, 660, 560, 90, across(...times(19, (i) => shade(LINEN, i % 2 ? -0.2 : -0.42)))),
    tableStrip(50, 610, downward(shade(LINEN, -0.12), LINEN), outline(shade(LINEN, -0.3), 2)),
    tableStrip(250, 410, '#7c2a34', outline(BRASS, 3)),
  ),
  [0.05, 0.22, 0.36].map((depth) =>
    [118, 545].map((x) => placeSetting(onTable(x, depth), 1.15 - depth)),
  ),
  row(458, ['pineapple', 300, 58], [decanter, 486, 56]),
  [
    glow(432, 412, 70, { strength: 0.5 }),
    stand(candelabra, 432, 494, 96),
    stand('green-salad', 378, 500, 44),
  ],
  row(490, ['pie', 272, 50], ['cocktail-glass', 532, 42]),
  row(556, ['pot-of-food', 262, 60], ['custard', 530, 46]),
  row(584, ['oyster', 340, 38], ['pear', 392, 38]),
  lay('poultry-leg', 250, 606, 50, { turn: -30 }),
  lay('kitchen-knife', 396, 610, 60, { turn: -35, squash: 0.8 }),
];

const struggle = [
  chalkOutline(736, 588, { scale: 0.72, colour: '#fff' }),
  shadowed({ dy: 5 }, at({ x: 664, y: 506, turn: 84, scale: 0.8 }, diningChair)),
  lay('clutch-bag', 908, 520, 42, { turn: -12 }),
  lay('bouquet', 930, 604, 64, { turn: 60, squash: 0.85 }),
  lay('lipstick', 644, 618, 34, { turn: 75 }),
  stand('poodle', 984, 580, 76),
  [evidenceMarker(1, 632, 566), evidenceMarker(2, 836, 522)],
];

export default crimeScene({
  number: 2,
  title: 'The Dining Room',
  place: [
    room,
    sideboard,
    fireplace,
    suitOfArmour(648, 474, BRASS),
    chandelier(445, 204, 1.35),
    trolley,
    banquetTable,
    struggle,
  ],
  objects: [
    { prop: 'folding-hand-fan', size: 62, from: 170 },
    { prop: 'bottle-with-popping-cork', size: 70, on: 503, turn: 36 },
    { prop: 'lobster', size: 70, turn: 70, squash: 0.8 },
    { prop: 'glasses', size: 54, turn: -10 },
    { prop: 'bell', size: 46, on: 520 },
    { prop: 'high-heeled-shoe', size: 52, turn: 12 },
    { prop: poisonBottle('#3f9a58'), size: 52, on: 456 },
    { prop: bellows, size: 76, from: 328 },
    { prop: 'grapes', size: 50, turn: -40 },
    { prop: 'salt', size: 46, on: 630 },
  ],
  front: [stand('red-apple', 344, 556, 32), stand('strawberry', 508, 632, 24)],
  light: [
    glow(420, 400, 330, { strength: 0.2 }),
    glow(826, 470, 230, { colour: '#ff9a48', strength: 0.3, squash: 0.7 }),
  ],
});
