// Props: the objects that fill a scene. A prop is the name of one in the Noto set, such as
// 'teapot', or one of our own from `drawnProp`. Its `size` is the longer side of its drawing.
import { createRequire } from 'node:module';
import { inkBounds } from './raster.js';
import { at, centredPicture, circle, clipped, define, dropShadow, element } from './svg.js';
import { ellipse, filtered, group, radial, rect, stroke } from './svg.js';

const BOX = 128;
// These have see-through parts so far outside their box that the renderer crashes on them.
const UNDRAWABLE = ['package', 'rainbow-flag'];
const measured = new Map();
const load = createRequire(import.meta.url);

/** A prop of our own, drawn in a box of 128 x 128. */
export const drawnProp = (name, ...drawing) => ({ name, drawing });

export const propName = (prop) => prop.name ?? prop;

/** The names of all the props in a picture. */
export const propsIn = (picture) =>
  new Set([...picture.svg.matchAll(/data-prop="([^"]+)"/g)].map(([, name]) => name));

function notoDrawing(name) {
  const icon = load('@iconify-json/noto/icons.json').icons[name];
  if (!icon || UNDRAWABLE.includes(name)) throw new Error(`unknown prop "${name}"`);
  // Different props use the same ids for their gradients.
  return icon.body.replace(/(id="|url\(#|href="#)/g, `$1${name}-`);
}

/** The prop in its box, centred on the origin. Some draw outside the box, hence the clip. */
function boxed(prop) {
  const drawing = clipped(rect(0, 0, BOX, BOX), prop.drawing ?? notoDrawing(prop));
  const id = define('g', { dataProp: propName(prop) }, at({ x: -BOX / 2, y: -BOX / 2 }, drawing));
  return element('use', { href: `#${id}` });
}

/** The middle and the extent of what a drawing around the origin really covers. */
function measure(drawing) {
  if (!measured.has(drawing)) {
    const { left, top, right, bottom } = inkBounds(centredPicture(2 * BOX, 2 * BOX, drawing), 100);
    const [x, y] = [(left + right) / 2 - BOX, (top + bottom) / 2 - BOX];
    measured.set(drawing, { x, y, width: right - left, height: bottom - top });
  }
  return measured.get(drawing);
}

/** A prop sized, posed ({ turn, flip, squash }) and centred on the origin, with its extent. */
export function posed(prop, size, { turn, flip, squash } = {}) {
  const upright = measure(boxed(prop));
  const scale = size / Math.max(upright.width, upright.height);
  const turned = at({ turn, flip, squash }, boxed(prop));
  const { x, y, width, height } = turn || flip || squash ? measure(turned) : upright;
  const drawing = at({ x: -x * scale, y: -y * scale, scale }, turned);
  return { drawing, width: width * scale, height: height * scale };
}

/** A prop in its own colours, centred on (x, y): for icons, signs and pictures on walls. */
export const emblem = (prop, x, y, size, pose) => at({ x, y }, posed(prop, size, pose).drawing);

// Every prop in a scene, hidden or not, gets this grade and shadow, so that none stands out.
const GRADE = [
  element('feColorMatrix', { type: 'saturate', values: 0.8 }),
  element('feColorMatrix', { values: '.88 0 0 0 .01 0 .82 0 0 0 0 0 .76 0 .01 0 0 0 1 0' }),
  dropShadow({ dx: 1.5, dy: 2, blur: 1.6, opacity: 0.6 }),
];

/** An unseen square keeps the shadow of a thin prop from being cut off. */
function graded({ drawing, width, height }, x, y) {
  const margin = rect(-width / 2 - 8, -height / 2 - 8, width + 16, height + 16, '#0000');
  return at({ x, y }, filtered({ primitives: GRADE, room: 0 }, margin, drawing));
}

/** The soft patch of dark under something that stands at (x, y). */
export const contactShadow = (x, y, width) =>
  ellipse(x, y, width / 2, 2 + width / 16, radial([0.3, '#000', 0.45], [1, '#000', 0]));

/** A prop that lies or leans, centred on (x, y). */
export const lay = (prop, x, y, size, pose) => graded(posed(prop, size, pose), x, y);

/** A prop that stands with its foot at (x, y). */
export function stand(prop, x, y, size, pose) {
  const shape = posed(prop, size, pose);
  return [contactShadow(x, y - 1, shape.width * 1.1), graded(shape, x, y - shape.height / 2)];
}

export const nail = (x, y) =>
  group({}, circle(x, y, 3, '#1b1512'), circle(x - 0.6, y - 0.7, 1.7, '#b9a27a'));

/** A prop that hangs from a nail at (x, y). */
export function hang(prop, x, y, size, pose) {
  const shape = posed(prop, size, pose);
  return [graded(shape, x, y + shape.height / 2 - 2), nail(x, y)];
}

/** Props that stand side by side on a surface at height y; each is [prop, x, size, pose]. */
export const row = (y, ...props) =>
  props.map(([prop, x, size, pose]) => stand(prop, x, y, size, pose));

/** A fine wire from the top of the screen down to (x, y). */
export const wire = (x, y) => stroke(`M${x} 0V${y}`, '#aab4cf', 1.2, { opacity: 0.6 });

/** A prop that hangs on a wire, centred on (x, y). */
export const flown = (prop, x, y, size) => [wire(x, y), lay(prop, x, y, size)];
