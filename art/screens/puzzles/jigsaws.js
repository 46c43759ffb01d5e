// The jigsaws. Each is one drawing around its image point, broken along cracks into pieces.
import { NIGHT, PAPER } from '../../kit/palette.js';
import { readTable } from '../../kit/stage.js';
import { at, element, faded, filtered, masked } from '../../kit/svg.js';
import { outline, polygon, shadowed, stroke } from '../../kit/svg.js';
import { revolver } from '../lab/guns.js';
import { huntingKnife } from '../lab/hand_weapons.js';
import { lollipop, note } from './clues.js';
import { jaggedLine } from './jagged_line.js';
import { tightPicture } from './tight_picture.js';

const TABLE = readTable(new URL('../../../src/game/lab/jigsaws.inc', import.meta.url));
const CRACK = { tooth: 13, depth: 5 };

// In the table's order. A shard lists the corners of one piece; neighbours share their corners.
const JIGSAWS = [
  {
    drawing: revolver,
    shards: [
      '62,-76 104,-92 230,-110 230,170 80,170 70,0',
      '-270,-190 -104,-190 -96,-60 -270,-60',
      '-104,-190 230,-190 230,-110 104,-92 62,-76 -96,-60',
      '-96,-60 62,-76 70,0 80,170 -96,170',
    ],
  },
  {
    drawing: huntingKnife,
    shards: [
      '156,-90 290,-90 290,90 140,90',
      '8,-90 156,-90 140,90 28,90',
      '-108,-90 8,-90 28,90 -136,90',
      '-290,-90 -108,-90 -136,90 -290,90',
    ],
  },
  {
    drawing: lollipop,
    shards: [
      '0,-100 44,-240 150,-240 150,-130',
      '0,-100 150,-130 150,14 56,18',
      '-130,40 0,22 56,18 150,14 150,260 -130,260',
      '0,-100 56,18 0,22 -130,40 -150,-30',
      '0,-100 -150,-30 -150,-240 -100,-240',
      '0,-100 -100,-240 44,-240',
    ],
  },
  {
    drawing: note,
    shards: [
      '-210,-160 -30,-160 -14,-22 -210,-4',
      '-30,-160 210,-160 210,-4 14,6 -14,-22',
      '14,6 210,-4 210,160 4,160',
      '-210,-4 -14,-22 14,6 4,160 -210,160',
    ],
  },
];

function jaggedEdge(shard) {
  const corners = shard.split(' ').map((corner) => corner.split(',').map(Number));
  return corners.flatMap((corner, i) =>
    jaggedLine(corner, corners[(i + 1) % corners.length], CRACK),
  );
}

/** The drawing's shape in one colour, grown by `spread` all round. */
function silhouette(drawing, colour, spread) {
  const primitives = [
    spread && element('feMorphology', { operator: 'dilate', radius: spread }),
    element('feOffset', { result: 'shape' }),
    element('feFlood', { floodColor: colour }),
    element('feComposite', { in2: 'shape', operator: 'in' }),
  ];
  return filtered({ primitives, room: 0.05 }, drawing);
}

/** A chalk line around the empty place, with a ghost of the clue and its cracks. */
const emptyPlace = (drawing, edges) => [
  silhouette(drawing, PAPER, 2),
  silhouette(drawing, NIGHT),
  faded(0.14, drawing),
  masked(
    silhouette(drawing, '#fff'),
    faded(
      0.5,
      edges.map((edge) => stroke(`M${edge.join('L')}`, PAPER, 1.5)),
    ),
  ),
];

/** Each piece reaches a pixel past its cracks, so that no hairline shows between neighbours. */
const piece = (drawing, edge) => masked(polygon(edge, '#fff', outline('#fff', 2.5)), drawing);

function jigsawPictures({ drawing, shards }, row) {
  const [outlineName, fullName, piecePattern, [imageX, imageY], , targets] = row;
  const edges = shards.map(jaggedEdge);
  const pieces = targets.map(([x, y], i) => [
    piecePattern.replace('%d', i + 1),
    tightPicture(at({ x: imageX - x, y: y - imageY }, piece(drawing, edges[i]))),
  ]);
  const mended = shadowed({ dy: 0, blur: 9, colour: '#ffe2a0', opacity: 0.8 }, drawing);
  return [
    [outlineName, tightPicture(emptyPlace(drawing, edges))],
    [fullName, tightPicture(mended)],
    ...pieces,
  ];
}

export default Object.fromEntries(JIGSAWS.flatMap((jigsaw, i) => jigsawPictures(jigsaw, TABLE[i])));
