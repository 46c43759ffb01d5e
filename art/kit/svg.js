// The drawing vocabulary. A drawing is a string of SVG or any nesting of arrays of them; falsy
// entries are skipped. Coordinates are pixels with y pointing down; angles are degrees clockwise.
import { createHash } from 'node:crypto';

const CAMEL_CASE_ATTRIBUTES = /(Units|Transform|Frequency|Octaves|Deviation|Selector|Box|Ratio)$/;
const definitions = new Map();

const flatten = (drawing) => [drawing].flat(Infinity).filter(Boolean).join('');

function attribute([key, value]) {
  const isMiscalculated = key !== 'href' && /NaN|undefined/.test(`${value}`);
  if (isMiscalculated) throw new Error(`attribute ${key} is "${value}"`);
  const kebab = key.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`);
  return ` ${CAMEL_CASE_ATTRIBUTES.test(key) ? key : kebab}="${value}"`;
}

/** Any SVG element. `strokeWidth` becomes `stroke-width`; undefined attributes are left out. */
export function element(tag, attributes, ...children) {
  const given = Object.entries(attributes).filter(([, value]) => value !== undefined);
  return `<${tag}${given.map(attribute).join('')}>${flatten(children)}</${tag}>`;
}

/** Registers a gradient, filter or the like, and returns its id, which equal ones share. */
export function define(tag, attributes, ...children) {
  const digest = createHash('sha1').update(element(tag, attributes, children));
  const id = `def${digest.digest('hex').slice(0, 12)}`;
  definitions.set(id, element(tag, { id, ...attributes }, children));
  return id;
}

const defineUrl = (...definition) => `url(#${define(...definition)})`;

function definitionsUsedBy(markup, used = new Map()) {
  for (const [, id] of markup.matchAll(/#(def[0-9a-f]{12})/g)) {
    if (used.has(id)) continue;
    used.set(id, definitions.get(id));
    definitionsUsedBy(definitions.get(id), used);
  }
  return used;
}

/** A finished picture, as a source hands it to the baker. */
export function picture(width, height, ...drawing) {
  const body = flatten(drawing);
  const defs = element('defs', {}, [...definitionsUsedBy(body).values()]);
  const svg = element('svg', { xmlns: 'http://www.w3.org/2000/svg', width, height }, defs, body);
  return { width, height, svg };
}

/** A picture whose origin is its middle, which is the point that the game places it by. */
export const centredPicture = (width, height, ...drawing) =>
  picture(width, height, at({ x: width / 2, y: height / 2 }, drawing));

// Shapes

export const rect = (x, y, width, height, fill, more) =>
  element('rect', { x, y, width, height, fill, ...more });

export const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });

export const ellipse = (cx, cy, rx, ry, fill, more) =>
  element('ellipse', { cx, cy, rx, ry, fill, ...more });

export const path = (d, fill, more) => element('path', { d, fill, ...more });

/** `points` is a list of [x, y]. */
export const polygon = (points, fill, more) =>
  element('polygon', { points: points.join(' '), fill, ...more });

/** Attributes that give a shape an outline. */
export const outline = (colour, width) => ({
  stroke: colour,
  strokeWidth: width,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
});

/** An unfilled path. */
export const stroke = (d, colour, width, more) =>
  path(d, 'none', { ...outline(colour, width), ...more });

export const FONTS = { typewriter: 'Courier Prime', serif: 'Liberation Serif' };

/** Bold lettering centred on x, with its baseline at y. */
export function text(words, x, y, size, fill, more) {
  const style = { fontFamily: FONTS.typewriter, fontWeight: 'bold', textAnchor: 'middle' };
  const escaped = `${words}`.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
  return element('text', { x, y, fontSize: size, fill, ...style, ...more }, escaped);
}

// Grouping

export const group = (attributes, ...drawing) => element('g', attributes, drawing);

/** Mirrors, scales, turns and then moves a drawing. `squash` scales the height alone, last. */
export function at({ x = 0, y = 0, turn = 0, scale = 1, squash = 1, flip = false }, ...drawing) {
  const size = `scale(${flip ? -scale : scale} ${scale})`;
  const transform = `translate(${x} ${y}) scale(1 ${squash}) rotate(${turn}) ${size}`;
  return group({ transform }, drawing);
}

export const faded = (opacity, ...drawing) => group({ opacity }, drawing);

/** Shows the drawing only inside `shape`, which must be plain shapes rather than a group. */
export const clipped = (shape, ...drawing) =>
  group({ clipPath: defineUrl('clipPath', {}, shape) }, drawing);

/** Shows the drawing only where `mask` is white. */
export const masked = (mask, ...drawing) => group({ mask: defineUrl('mask', {}, mask) }, drawing);

/** Runs SVG filter primitives over a drawing, with `room` (a share of its size) to spill into. */
export function filtered({ primitives, room = 0.4 }, ...drawing) {
  const region = { x: -room, y: -room, width: 1 + 2 * room, height: 1 + 2 * room };
  const filter = defineUrl('filter', { ...region, colorInterpolationFilters: 'sRGB' }, primitives);
  return group({ filter }, drawing);
}

export const blurred = (radius, ...drawing) =>
  filtered({ primitives: element('feGaussianBlur', { stdDeviation: radius }) }, drawing);

export const dropShadow = ({ dx = 0, dy = 3, blur = 3, colour = '#000', opacity = 0.5 }) =>
  element('feDropShadow', {
    dx,
    dy,
    stdDeviation: blur,
    floodColor: colour,
    floodOpacity: opacity,
  });

export const shadowed = (shadow, ...drawing) =>
  filtered({ primitives: dropShadow(shadow) }, drawing);

// Paints

/** Each stop is a colour, spaced evenly, or [offset, colour, opacity]. */
const gradientStops = (stops) =>
  stops.map((stop, i) => {
    const [offset, colour, opacity] = Array.isArray(stop) ? stop : [i / (stops.length - 1), stop];
    return element('stop', { offset, stopColor: colour, stopOpacity: opacity });
  });

/** A gradient from the top of a shape to its bottom. */
export const downward = (...stops) =>
  defineUrl('linearGradient', { x2: 0, y2: 1 }, gradientStops(stops));

/** A gradient from the left of a shape to its right. */
export const across = (...stops) => defineUrl('linearGradient', {}, gradientStops(stops));

/** A gradient from the middle of a shape to its rim. */
export const radial = (...stops) => defineUrl('radialGradient', {}, gradientStops(stops));

/** A paint that repeats a tile. */
export const tiled = (width, height, ...tile) =>
  defineUrl('pattern', { width, height, patternUnits: 'userSpaceOnUse' }, tile);
