// The look that all boards, panels and buttons share: walnut, brass, paper and crimson.
// A box is { x, y, width, height } with (x, y) its top left; without x and y it is centred on the
// origin, as `centredPicture` wants it.
import { BRASS, CRIMSON, INK, NIGHT, PAPER, shade, WALNUT } from './palette.js';
import { grained, mottled } from './surfaces.js';
import { at, centredPicture, circle, downward, FONTS, outline } from './svg.js';
import { path, rect, shadowed, stroke, text } from './svg.js';

export const POLISHED_BRASS = downward(
  ...[0.6, 0.05, -0.35, -0.05].map((lit) => shade(BRASS, lit)),
);
export const SERIF = { fontFamily: FONTS.serif };

const EDGE = '#170d08';

const placed = ({ width, height, x = -width / 2, y = -height / 2 }) => ({ x, y, width, height });

/** The box as a rounded rectangle, `inset` in from its edges. */
function slab(box, inset, radius, fill, more) {
  const { x, y, width, height } = placed(box);
  const rounding = { rx: Math.max(1, radius - inset), ...more };
  return rect(x + inset, y + inset, width - 2 * inset, height - 2 * inset, fill, rounding);
}

export const rivet = (x, y, radius = 4) => [
  circle(x, y + 1, radius + 0.6, '#0008'),
  circle(x, y, radius, downward(shade(BRASS, 0.6), shade(BRASS, -0.35))),
];

function cornerRivets(box, inset, radius) {
  const { x, y, width, height } = placed(box);
  return [x + inset, x + width - inset].map((left) =>
    [y + inset, y + height - inset].map((top) => rivet(left, top, radius)),
  );
}

/** Lettering with a dark edge, centred on (x, y), that reads on any ground. */
export function lettering(words, x, y, size, { colour = PAPER, ...style } = {}) {
  const baseline = y + size * 0.31;
  return [
    text(words, x, baseline + size / 18, size, EDGE, { ...outline(EDGE, size / 9), ...style }),
    text(words, x, baseline, size, colour, style),
  ];
}

/** A sheet of old paper. */
export const sheet = (box, colour = PAPER) => [
  slab(box, 0, 4, downward(shade(colour, 0.3), shade(colour, -0.1))),
  at({}, mottled(slab(box, 0, 4, colour, { opacity: 0.25 }))),
];

/** A sunken field with a brass rim: dark for light text, or PAPER for icons and dark text. */
export const well = (box, colour = NIGHT, radius = 10) => [
  slab(box, -1, radius, EDGE),
  slab(box, 0, radius, POLISHED_BRASS),
  slab(box, 2.5, radius, downward([0, shade(colour, -0.4)], [0.14, colour], [1, colour])),
  slab(box, 2.5, radius, 'none', outline('#0007', 1)),
];

/** A walnut board with a brass inlay. Its shadow needs about 14 pixels around it. */
export const board = (box, colour = WALNUT) => [
  shadowed({ dy: 4, blur: 4, opacity: 0.6 }, slab(box, 0, 16, EDGE)),
  grained(slab(box, 1.5, 16, downward(shade(colour, 0.1), shade(colour, -0.25)))),
  slab(box, 2.5, 16, 'none', outline('#ffe2b033', 1.5)),
  slab(box, 8, 16, 'none', outline(EDGE, 4)),
  slab(box, 8, 16, 'none', outline(POLISHED_BRASS, 2.2)),
  cornerRivets(box, 18, 4),
];

/** A board that frames a sheet of paper, 28 pixels in from its edges. */
export function noticeBoard(box) {
  const { x, y, width, height } = placed(box);
  const page = { x: x + 28, y: y + 28, width: width - 56, height: height - 56 };
  return [
    board(box),
    slab(page, -2, 4, EDGE),
    sheet(page),
    slab(page, 7, 4, 'none', outline(shade(BRASS, -0.25), 1.2)),
  ];
}

/** An engraved brass plate. */
export function plaque(words, box, size = box.height * 0.56) {
  const { x, y, width, height } = placed(box);
  const [middle, baseline] = [x + width / 2, y + height / 2 + size * 0.3];
  return [
    shadowed({ dy: 2, blur: 1.5 }, slab(box, 0, 5, shade(BRASS, -0.55))),
    slab(box, 1, 5, downward(shade(BRASS, 0.5), BRASS, shade(BRASS, -0.15))),
    [x + 9, x + width - 9].map((left) => rivet(left, y + height / 2, 2.5)),
    text(words, middle, baseline + 1, size, shade(BRASS, 0.6)),
    text(words, middle, baseline, size, INK),
  ];
}

/** A heading on a ribbon centred on (x, y); its tails reach 0.7 of `height` beyond each end. */
export function ribbon(words, { x = 0, y = 0, width, height = 54, colour = CRIMSON }) {
  const tail = (flip) =>
    at(
      { x: flip ? -width / 2 : width / 2, scale: height / 50, flip },
      path('M-22-14H35L20 11 35 36H-22Z', shade(colour, -0.3), outline(EDGE, 1)),
      path('M-22 36V24H0Z', shade(colour, -0.7)),
    );
  const cloth = downward(shade(colour, 0.14), colour, shade(colour, -0.25));
  const seam = (level) => `M${-width / 2} ${level}h${width}`;
  return at(
    { x, y },
    shadowed({}, [true, false].map(tail), slab({ width, height }, 0, 2, cloth, outline(EDGE, 1))),
    stroke(seam(5 - height / 2) + seam(height / 2 - 5), BRASS, 1.5, { strokeLinecap: 'butt' }),
    lettering(words, 0, 0, height * 0.58, SERIF),
  );
}

/** An enamelled face in a brass rim; a square box with a `radius` of half its side is round. */
export function buttonFace(box, { colour = CRIMSON, radius = 14 } = {}) {
  const gloss = downward([0, '#fff', 0.26], [0.48, '#fff', 0.05], [0.5, '#fff', 0]);
  return [
    shadowed({ dy: 2, blur: 1.4, opacity: 0.6 }, slab(box, 0, radius, EDGE)),
    slab(box, 1, radius, POLISHED_BRASS),
    slab(box, 4.5, radius, shade(colour, -0.7)),
    slab(box, 5.5, radius, downward(shade(colour, 0.08), shade(colour, -0.3))),
    slab(box, 7, radius, gloss),
  ];
}

/** A finished button, `width` by `height` with its shadow. */
export function buttonPicture(words, width, height, { size = height * 0.44, ...look } = {}) {
  const face = buttonFace({ width: width - 8, height: height - 10 }, look);
  return centredPicture(width, height, face, lettering(words, 0, 0, size, SERIF));
}

/** A finished round button, `size` across with its shadow; `symbol` is drawn around the origin. */
export function roundButtonPicture(size, symbol, colour = CRIMSON) {
  const face = buttonFace({ width: size - 8, height: size - 8 }, { colour, radius: size / 2 - 4 });
  return centredPicture(size, size, face, shadowed({ dy: 1.5, blur: 0.6, opacity: 0.7 }, symbol));
}
