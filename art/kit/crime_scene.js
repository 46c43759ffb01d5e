// Turns the description of a crime scene into all of its case's pictures.
import { caseCard } from './case_card.js';
import { vignette } from './light.js';
import { NIGHT } from './palette.js';
import { emblem, hang, lay, propName, propsIn, stand } from './props.js';
import { embed, inkBounds } from './raster.js';
import { fromDesign, HEIGHT, readTable, WIDTH } from './stage.js';
import { at, centredPicture, picture, rect, shadowed } from './svg.js';

const TABLE = readTable(new URL('../../src/game/search/crime_scenes.inc', import.meta.url));
const ICON_SIZE = 84;
const OBJECT_REACH = 130;
const SMALLEST_CANVAS = 40;

/**
 * A hidden object in the scene's coordinates. It stands on a surface at height `on`, hangs from a
 * nail at height `from`, or else lies on its point; `dx` and `dy` nudge it off the point.
 */
function drawObject({ prop, size, on, from, dx = 0, dy = 0, ...pose }, [x, y]) {
  if (on !== undefined) return stand(prop, x + dx, on, size, pose);
  if (from !== undefined) return hang(prop, x + dx, from, size, pose);
  return lay(prop, x + dx, y + dy, size, pose);
}

/** The canvas is the hit box: the smallest one around the point that holds the drawing. */
function objectPicture(object, [x, y]) {
  const drawing = at({ x: -x, y: -y }, drawObject(object, [x, y]));
  const ink = inkBounds(centredPicture(2 * OBJECT_REACH, 2 * OBJECT_REACH, drawing), 12);
  const side = (low, high) =>
    Math.max(SMALLEST_CANVAS, 2 * (OBJECT_REACH - low), 2 * (high - OBJECT_REACH));
  return centredPicture(side(ink.left, ink.right), side(ink.top, ink.bottom), drawing);
}

const iconPicture = ({ prop }) =>
  centredPicture(
    ICON_SIZE + 8,
    ICON_SIZE + 8,
    shadowed({ dy: 1.5, blur: 1.2, opacity: 0.7 }, emblem(prop, 0, 0, ICON_SIZE - 4)),
  );

/** The game places the overlay off centre, so its canvas is padded to reach the edges. */
function overlayPicture([x, y], drawing) {
  const [width, height] = [2 * Math.max(x, WIDTH - x), 2 * Math.max(y, HEIGHT - y)];
  return centredPicture(width, height, at({ x: -x, y: -y }, drawing));
}

function checkObjects(objects, scenery) {
  if (objects.length !== 10) throw new Error(`a case hides 10 objects, not ${objects.length}`);
  const taken = new Set(scenery.flatMap((layer) => [...propsIn(layer)]));
  for (const name of objects.map(({ prop }) => propName(prop))) {
    if (taken.has(name)) throw new Error(`the hidden "${name}" is in the scene twice`);
    taken.add(name);
  }
}

/**
 * `place` is drawn under the ten `objects`; `front` and then `light` are drawn over them. The
 * points of the objects come from the game's own table.
 */
export function crimeScene({ number, title, place, objects, front = [], light = [] }) {
  const [backgroundName, overlayName, overlayPoint, iconPattern, points] = TABLE[number - 1];
  const background = picture(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, NIGHT), place);
  const [x, y] = fromDesign(overlayPoint);
  const overlay = overlayPicture([x, y], [front, light, vignette()]);
  checkObjects(objects, [background, overlay]);

  const view = [
    embed(background),
    at({ x: x - overlay.width / 2, y: y - overlay.height / 2 }, embed(overlay)),
  ];
  const objectPictures = objects.flatMap((object, i) => [
    [`Phase${number}_Find_${i + 1}.png`, objectPicture(object, fromDesign(points[i]))],
    [iconPattern.replace('%d', i + 1), iconPicture(object)],
  ]);
  return {
    [backgroundName]: background,
    [overlayName]: overlay,
    [`Level_${`${number}`.padStart(2, '0')}.png`]: caseCard(number, title, view),
    ...Object.fromEntries(objectPictures),
  };
}
