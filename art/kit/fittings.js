// What is fixed to walls and ceilings, and the lamps. (x, y) is the top left unless said otherwise.
import { block, knob } from './furniture.js';
import { glow } from './light.js';
import { times } from './maths.js';
import { nightSky, snowCap, snowfall, treeLine } from './outdoors.js';
import { BRASS, CRIMSON, INK, IRON, LAMPLIGHT, OAK, PAPER, shade, WALNUT } from './palette.js';
import { lay } from './props.js';
import { grainedUpright, insetPanel, shadowBelow } from './surfaces.js';
import { across, at, circle, clipped, downward, ellipse, outline, path, rect } from './svg.js';
import { shadowed, stroke, text } from './svg.js';

/**
 * A window on the snowy night; things stand on its sill at y + height. `view` replaces the firs
 * outside, and `panes` is [columns, rows].
 */
export function nightWindow({ view, panes = [2, 2], arched, colour = '#d8ccb0', ...glass }) {
  const { x, y, width, height } = glass;
  const rise = arched ? width / 2 : 0;
  const head = arched ? `a${rise} ${rise} 0 0 1 ${width} 0` : `h${width}`;
  const opening = `M${x} ${y + height}V${y + rise}${head}V${y + height}Z`;
  const [columns, rows] = panes;
  const bars = [
    times(columns - 1, (i) => `M${x + (width * (i + 1)) / columns} ${y}v${height}`),
    times(rows - 1, (i) => `M${x} ${y + (height * (i + 1)) / rows}h${width}`),
  ];
  return [
    stroke(opening, '#05040a66', 20),
    clipped(
      path(opening),
      nightSky(glass),
      view ?? treeLine({ x, y: y + height, width, height: height * 0.45, haze: 0.45 }),
      snowfall({ ...glass, flakes: Math.ceil((width * height) / 1100) }),
      snowCap(x, y + height - 7, width),
      stroke(bars.flat().join(''), shade(colour, -0.2), 5),
    ),
    stroke(opening, shade(colour, -0.12), 11),
    shadowBelow(x - 12, y + height + 10, width + 24, 18),
    block({ x: x - 16, y: y + height, width: width + 32, height: 10, depth: 0.03, colour }),
  ];
}

/** A pole `width` long with a tied-back curtain at each end. */
export function curtains({ x, y, width, height, drape = 70, colour = CRIMSON }) {
  const folds = across(...[-0.5, 0, -0.4, 0.06, -0.45, 0, -0.5].map((lit) => shade(colour, lit)));
  const [waist, tie] = [drape * 0.42, height * 0.62];
  const upper = `M0 0H${drape}Q${drape * 0.95} ${tie * 0.7} ${waist} ${tie}`;
  const hem = `q${-drape / 3} 8 ${-drape * 0.66} 0Z`;
  const lower = `Q${drape * 0.62} ${height * 0.8} ${drape * 0.66} ${height}${hem}`;
  const curtain = [
    shadowed({ blur: 4 }, path(upper + lower, folds)),
    stroke(`M0 ${tie - 8}Q${waist / 2} ${tie + 5} ${waist} ${tie}`, BRASS, 5),
    circle(-12, 0, 8, BRASS),
  ];
  return [
    at({ x, y }, curtain),
    at({ x: x + width, y, flip: true }, curtain),
    rect(x - 10, y - 4, width + 20, 8, downward(shade(BRASS, 0.3), shade(BRASS, -0.4))),
  ];
}

export function door({ x, y, width, height, colour = WALNUT }) {
  const panelWidth = (width - 42) / 2;
  const panels = [x + 14, x + 28 + panelWidth].map((left) => [
    insetPanel(left, y + 16, panelWidth, height * 0.42, colour),
    insetPanel(left, y + height * 0.58, panelWidth, height * 0.35, colour),
  ]);
  return [
    grainedUpright(
      rect(x - 13, y - 13, width + 26, height + 13, shade(colour, -0.22)),
      rect(x, y, width, height, colour, outline(shade(colour, -0.65), 2.5)),
      panels,
    ),
    knob(x + width - 12, y + height * 0.53),
  ];
}

/** A frame around `drawing`, which is given in the scene's own coordinates. */
export const framed = ({ x, y, width, height, colour = BRASS, border = 12 }, ...drawing) => [
  shadowed(
    { dx: 2, dy: 4 },
    rect(x, y, width, height, downward(shade(colour, 0.1), shade(colour, -0.4))),
  ),
  rect(x + 4, y + 4, width - 8, height - 8, 'none', outline(shade(colour, -0.45), 1.5)),
  clipped(
    rect(x + border, y + border, width - 2 * border, height - 2 * border),
    drawing,
    shadowBelow(x, y + border, width, 12),
  ),
];

/** A board with a few words on it, centred on (x, y). */
export function signboard(words, x, y, { size = 22, colour = PAPER, ink = INK, turn } = {}) {
  const [width, height] = [words.length * size * 0.6 + size * 1.3, size * 1.7];
  return at(
    { x, y, turn },
    shadowed({}, rect(-width / 2, -height / 2, width, height, colour, { rx: 4 })),
    rect(4 - width / 2, 4 - height / 2, width - 8, height - 8, 'none', outline(ink, 1.2)),
    text(words, 0, size * 0.3, size, ink),
  );
}

const LIT_SHADE = downward('#e8b060', '#fff0c0');

/** A lit lamp with its foot at (x, y). */
export const tableLamp = (x, y, height) =>
  at(
    { x, y, scale: height / 100 },
    glow(0, -70, 110, { strength: 0.5 }),
    path(
      'M-18 0q0-7 13-9q-11-16 2-30V-60h6V-39q13 14 2 30q13 2 13 9Z',
      across(shade(BRASS, 0.3), shade(BRASS, -0.45)),
    ),
    path('M-22-100H22L38-58Q0-52-38-58Z', LIT_SHADE),
    stroke('M-11-99L-19-57M0-99V-56M11-99L19-57', '#c98f4466', 1),
  );

/** A lit lamp that hangs from the top of the screen, with its bulb at (x, y). */
export const hangingLamp = (x, y, colour = '#2f5a4c') =>
  at(
    { x, y },
    glow(0, 10, 130, { strength: 0.55 }),
    stroke(`M0 ${-y}V-30`, '#15121a', 3),
    circle(0, 2, 11, '#fff6d8'),
    path('M-42 0Q-36-26-8-30V-40H8V-30Q36-26 42 0Z', across(colour, shade(colour, -0.5))),
    ellipse(0, 0, 42, 3.5, LAMPLIGHT),
  );

/** A lit lamp on a wall bracket, with its shade at (x, y). */
export const wallLamp = (x, y) =>
  at(
    { x, y },
    glow(0, 0, 100, { strength: 0.5 }),
    ellipse(0, 40, 8, 13, shade(BRASS, -0.3), outline(IRON, 1)),
    stroke('M0 42V12', BRASS, 5),
    path('M-11-16H11L20 16Q0 21-20 16Z', LIT_SHADE),
  );

/** An animal's head on a wooden shield, centred on (x, y). */
export const mountedHead = (animal, x, y, size, shield = 1) => [
  at(
    { x, y: y + 6, scale: shield },
    shadowed({}, path('M-30-30H30V8Q28 30 0 42Q-28 30-30 8Z', OAK, outline(BRASS, 2))),
  ),
  lay(animal, x, y, size),
];
