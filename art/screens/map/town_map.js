// The map: the town from above, with a road through its ten places.
import { ribbon, well } from '../../kit/interface.js';
import { glow, vignette } from '../../kit/light.js';
import { every, lerp, seeded, times } from '../../kit/maths.js';
import { beaded } from '../../kit/modelling.js';
import { cottage, moon, mountains, nightSky, pineTree } from '../../kit/outdoors.js';
import { snowfall, snowGround, streetLamp, treeLine } from '../../kit/outdoors.js';
import { DUSK, ICE, INK, LAMPLIGHT, NIGHT, PAPER, SNOW } from '../../kit/palette.js';
import { contactShadow } from '../../kit/props.js';
import { fromDesign, HEIGHT, readTable, WIDTH } from '../../kit/stage.js';
import { goldStar } from '../../kit/star.js';
import { at, circle, downward, outline, path, picture, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';
import { LANDMARKS } from './landmarks.js';

const MARKER_TABLE = new URL('../../../src/game/levels/area_markers.inc', import.meta.url);
const MARKERS = readTable(MARKER_TABLE).map(fromDesign);
// What each area takes more than the one before: the game's kStarsPerArea, in level_screen.cpp.
const STARS_PER_AREA = 10;
const HORIZON = 160;
const WALLS = ['#6a4a60', '#46587e', '#7d5644', '#4a6672'];

// The bends that take the road round the buildings on its way to each marker.
// prettier-ignore
const BENDS = [
  [[1060, 640], [960, 590]],
  [[800, 546], [778, 496]],
  [[728, 446], [680, 502], [620, 504]],
  [[486, 470], [492, 400], [580, 340], [574, 296]],
  [[452, 312], [448, 372]],
  [[300, 380], [262, 336], [278, 280]],
  [[226, 250], [176, 290]],
  [[48, 340], [66, 440]],
  [[244, 490], [200, 570], [232, 602]],
  [[380, 622], [440, 668]],
];

/** Points along a smooth curve through `knots`. */
function curveThrough(knots) {
  const knot = (i) => knots[Math.min(Math.max(i, 0), knots.length - 1)];
  const between = (i, t) =>
    [0, 1].map((axis) => {
      const [before, from, to, after] = times(4, (k) => knot(i + k - 1)[axis]);
      const swing = lerp((to - before) / 2 - (to - from), to - from - (after - from) / 2, t);
      return lerp(from, to, t) + t * (1 - t) * swing;
    });
  return times(knots.length - 1, (i) => every(0.1, 0, 0.95, (t) => between(i, t))).flat();
}

const ROAD = curveThrough(MARKERS.flatMap((marker, i) => [...BENDS[i], marker]));
const roadLine = `M${ROAD.join('L')}`;
const road = [
  stroke(roadLine, '#d5e2f5', 24),
  stroke(roadLine, '#59597e', 17),
  stroke(roadLine, '#ffe2a0', 3.5, beaded(11)),
];

const SHORE =
  'M560 452Q530 420 580 392Q626 372 622 330Q620 280 690 256Q760 236 730 200Q712 180 760 166H790' +
  'Q748 186 776 212Q800 254 724 280Q668 300 684 350Q716 420 690 458Q640 500 560 452Z';

const mere = [
  path(SHORE, downward('#4a74b4', '#1d3a72'), outline('#d5e2f5', 5)),
  stroke('M640 330h26M648 346h22M590 410h18M600 466h36M690 270h24M746 232h18', ICE, 1.5, {
    opacity: 0.5,
  }),
];

const TRACK = 'M-10 200H356';
const track = [
  stroke(TRACK, '#4a3428', 9, { strokeDasharray: '3 6', strokeLinecap: 'butt' }),
  [-2, 2].map((y) => at({ y }, stroke(TRACK, '#2a3050', 1.4))),
];

// prettier-ignore
const LAMPS = [
  [986, 590], [752, 546], [462, 430],
  [606, 300], [240, 340], [70, 400], [176, 590], [396, 612],
];

const peak = [
  path(
    'M330 768L408 690 426 684 450 636H594L618 672 650 640 690 692 706 694 790 768Z',
    downward('#5a70a8', '#34467a'),
  ),
  path(
    'M450 634Q520 624 594 634L618 672 650 640 690 692 706 694 722 710 690 706' +
      ' 672 722 650 700 620 724 590 702 560 730 520 712 478 732 456 704 432 722' +
      ' 420 704 390 708 408 690 426 684Z',
    downward(SNOW, '#a9bfe0'),
  ),
  path(
    'M594 634L618 672 600 768H572L586 690ZM650 640L690 692 706 694 790 768H668L646 700Z',
    NIGHT,
    { opacity: 0.25 },
  ),
  treeLine({ x: 350, y: 776, width: 420, height: 48, haze: 0 }),
];

// Each is [x, y, across, down]: an oval that trees and cottages keep out of.
const CLEARINGS = [
  ...MARKERS.map(([x, y]) => [x + 8, y - 10, 104, 100]),
  [930, 500, 100, 64],
  ...ROAD.map(([x, y]) => [x, y + 14, 28, 34]),
  [640, 430, 100, 90],
  [656, 330, 56, 90],
  [740, 240, 76, 84],
  [170, 206, 230, 46],
  [952, 150, 60, 64],
  [560, 760, 220, 140],
  ...LAMPS.map(([x, y]) => [x, y, 26, 44]),
];

const isClear = (x, y, ovals) =>
  ovals.every(([cx, cy, rx, ry]) => Math.hypot((x - cx) / rx, (y - cy) / ry) > 1);

/** Firs and cottages wherever there is room, from the far ones to the near. */
function outskirts() {
  const random = seeded(11);
  const taken = [...CLEARINGS];
  return every(0.7, HORIZON + 26, HEIGHT + 30, (y) => {
    const x = random(0, WIDTH);
    if (!isClear(x, y, taken)) return null;
    const size = lerp(26, 50, y / HEIGHT) * random(0.85, 1.2);
    const isCottage = Math.hypot(x - 760, y - 370) < 270 && random() < 0.6;
    taken.push([x, y, size * (isCottage ? 1.1 : 0.7), size * (isCottage ? 1.1 : 0.6)]);
    const standing = isCottage
      ? [glow(x, y, size, { squash: 0.6 }), cottage(x, y, size * 0.8, random.pick(WALLS))]
      : pineTree(x, y, size * 1.15, 0.3 - (0.3 * y) / HEIGHT);
    return [contactShadow(x, y, size * 0.8), standing];
  });
}

function landmark({ drawing, offset }, i) {
  const [x, y] = [MARKERS[i][0] + offset[0], MARKERS[i][1] + offset[1]];
  return at(
    { x, y },
    glow(0, 0, 120, { strength: 0.6, squash: 0.6 }),
    shadowed({ dx: 3, dy: 1, blur: 2, colour: DUSK }, drawing),
  );
}

/** A tag for the foot of a name plate, narrow so that the road still shows on either side. */
const starPrice = (stars) => [
  well({ width: 56, height: 32 }, NIGHT, 6),
  at({ x: -13, y: 2 }, goldStar(8)),
  text(stars, 10, 8, 18, LAMPLIGHT),
];

/** A marker's name and price, and a dark base on which its faint locked number still shows. */
function signpost({ name }, i) {
  const [x, y] = MARKERS[i];
  const width = name.length * 9.6 + 18;
  return at(
    { x, y },
    i > 0 && at({ y: 59 }, starPrice(i * STARS_PER_AREA)),
    shadowed(
      { dy: 2, blur: 1.5 },
      rect(-width / 2, 27, width, 23, PAPER, { rx: 4, ...outline(INK, 1.2) }),
    ),
    text(name, 0, 44, 16, INK),
    circle(0, 0, 27, '#1b2340'),
  );
}

const paragraph = (lines, y, colour) =>
  lines.map((line, i) => text(line, 0, y + i * 18, 16, colour));

// A locked marker doesn't answer a touch, so this is all that tells a player what it waits for.
// It keeps within the case panel's board, so that no half of it shows while that is up.
const sign = at(
  { x: 838, y: 675 },
  well({ width: 296, height: 110 }),
  paragraph(
    ['To open an area, solve the', 'three cases before it and', 'have the stars on its plate.'],
    -33,
    PAPER,
  ),
  paragraph(['Replaying a case earns', 'its stars again.'], 25, LAMPLIGHT),
);

export default {
  'Map_bg.png': picture(
    WIDTH,
    HEIGHT,
    nightSky({ height: HORIZON + 20 }),
    mountains({ y: HORIZON + 10, height: 105, haze: 0.35 }),
    treeLine({ y: HORIZON + 6, height: 30 }),
    snowGround({ top: HORIZON + 6, colour: '#7f98ca' }),
    [mere, track, outskirts()],
    [peak, road, LANDMARKS.map(landmark)],
    LAMPS.map(([x, y]) => [glow(x, y, 46, { strength: 0.6, squash: 0.5 }), streetLamp(x, y, 40)]),
    [vignette(0.65), moon(170, 44, 21), snowfall({ flakes: 120 })],
    LANDMARKS.map(signpost),
    ribbon('Frostmere', { x: WIDTH / 2, y: 44, width: 280 }),
    sign,
  ),
};
