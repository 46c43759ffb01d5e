// The winter night outside.
import { glow } from './light.js';
import { every, lerp, seeded, times } from './maths.js';
import { DUSK, ICE, IRON, LAMPLIGHT, mix, NIGHT, PINE, shade, SNOW } from './palette.js';
import { HEIGHT, WIDTH } from './stage.js';
import { across, at, blurred, circle, downward, ellipse, outline, path, rect } from './svg.js';
import { stroke } from './svg.js';

/** White specks at random in a rectangle. */
function specks({ x, y, width, height }, count, [smallest, largest]) {
  const random = seeded(x + y + width + count);
  return times(count, () =>
    circle(x + random(0, width), y + random(0, height), random(smallest, largest), SNOW, {
      opacity: random(0.25, 0.8),
    }),
  );
}

export const nightSky = ({ x = 0, y = 0, width = WIDTH, height = HEIGHT, horizon = '#4a6aa8' }) => [
  rect(x, y, width, height, downward(NIGHT, DUSK, horizon)),
  specks({ x, y, width, height: height * 0.7 }, Math.ceil((width * height) / 3600), [0.5, 1.3]),
];

export const snowfall = ({ x = 0, y = 0, width = WIDTH, height = HEIGHT, flakes = 160 } = {}) =>
  specks({ x, y, width, height }, flakes, [0.9, 2.4]);

export const moon = (x, y, radius) => [
  glow(x, y, radius * 4.5, { colour: ICE, strength: 0.5 }),
  at({ x, y, scale: radius / 20 }, circle(0, 0, 20, '#f6f0d8'), [
    circle(-7, -5, 4.5, '#e2dbc0'),
    circle(6, 7, 5.5, '#e2dbc0'),
    circle(8, -9, 2.5, '#e2dbc0'),
  ]),
];

/** A snowy fir with its foot at (x, y). `haze` (0 to 1) sinks it into the distance. */
export function pineTree(x, y, height, haze = 0) {
  const [needles, snow] = [PINE, '#cfdff2'].map((colour) => mix(colour, DUSK, haze));
  const tier = (i) => {
    const [foot, half] = [-10 - i * 19, 33 - i * 6.5];
    const flanks = (share) => {
      const [w, h] = [half * share, 33 * share];
      const ascent = `M${-w} ${foot - 33 + h}q${w * 0.7} ${-h * 0.4} ${w} ${-h}`;
      return `${ascent}q${w * 0.3} ${h * 0.6} ${w} ${h}`;
    };
    const hem = (share, sag) =>
      `q${(-half * share) / 3} ${sag} ${(-half * share) / 1.5} 0`.repeat(3);
    return [
      path(flanks(1) + hem(1, 5), across(needles, shade(needles, -0.45))),
      path(flanks(0.72) + hem(0.72, 7), across(snow, mix(snow, DUSK, 0.45))),
    ];
  };
  const trunk = rect(-3.5, -12, 7, 12, mix('#35241a', DUSK, haze));
  return at({ x, y, scale: height / 100 }, trunk, times(4, tier));
}

/** A line of firs standing at height y. */
export function treeLine({ x = 0, y, width = WIDTH, height = 90, haze = 0.5 }) {
  const random = seeded(x + y);
  return every(height * 0.36, x, x + width + height * 0.3, (left) =>
    pineTree(left + random(-8, 8), y + random(0, 8), height * random(0.7, 1.15), haze),
  );
}

/** A range of snow-capped peaks standing at height y. */
export function mountains({ x = 0, y, width = WIDTH, height = 200, haze = 0.4 }) {
  const random = seeded(y + height);
  const [rock, snow] = ['#34497c', '#d5e2f5'].map((colour) => mix(colour, DUSK, haze));
  return every(height * 0.95, x, x + width + height / 2, (middle) =>
    at(
      { x: middle + random(-0.2, 0.2) * height, y, scale: (height / 100) * random(0.65, 1) },
      path('M-110 0L-52-52-38-58 0-100 26-74 40-66 110 0Z', rock),
      path('M-38-58L0-100 26-74 40-66 52-54 30-58 20-44 8-60-8-46-16-62Z', snow),
      path('M0-100L26-74 40-66 110 0H24L2-36 12-62Z', NIGHT, { opacity: 0.3 }),
    ),
  );
}

/** Rolling snow from about the height `top` to the bottom of the screen. */
export function snowGround({ top, colour = '#a9bfe0' }) {
  const random = seeded(top);
  return times(4, (i) => {
    const y = lerp(top, HEIGHT, i / 4.6);
    const roll = (end) => `S${end - 150} ${y + random(-20, 20)} ${end} ${y + random(-7, 7)}`;
    const crest = `M0 ${y}${[342, 683, WIDTH].map(roll).join('')}`;
    const paint = downward([0, mix(colour, SNOW, 0.25)], [0.45, mix(colour, DUSK, 0.3)]);
    return path(`${crest}V${HEIGHT}H0Z`, paint);
  });
}

/** Snow lying along a ledge that runs `width` to the right of (x, y). */
export function snowCap(x, y, width, depth = 9) {
  const random = seeded(x + y);
  const lumps = Math.max(2, Math.round(width / 30));
  const hem = times(lumps, () => `q${-width / lumps / 2} ${random(2, depth)} ${-width / lumps} 0`);
  const top = `M${x} ${y + 1}q-3 ${-depth} ${depth} ${-depth}h${width - 2 * depth}`;
  const shoulder = `q${depth + 3} 0 ${depth} ${depth}`;
  return path(`${top}${shoulder}${hem.join('')}Z`, downward(SNOW, '#b4c8e6'));
}

/** Icicles hanging from a ledge that runs `width` to the right of (x, y). */
export function icicles(x, y, width, longest = 26) {
  const random = seeded(x + y);
  const ice = downward([0, SNOW, 0.9], [1, ICE, 0.6]);
  return every(11, x, x + width - 7, (left) =>
    path(`M${left} ${y}l3.5 ${random(0.15, 1) * longest}L${left + 7} ${y}Z`, ice),
  );
}

/** A small house with lit windows and its foot at (x, y), for a street seen from afar. */
export function cottage(x, y, width, colour = '#3b3550') {
  const pane = (left, top) => [
    rect(left, top, 16, 19, LAMPLIGHT),
    stroke(`M${left + 8} ${top}v19M${left} ${top + 9}h16`, shade(colour, -0.4), 1.6),
  ];
  return at(
    { x, y, scale: width / 100 },
    [rect(22, -108, 14, 34, shade(colour, -0.3)), snowCap(20, -108, 18, 5)],
    path('M-50 0V-62L0-104 50-62V0Z', downward(colour, shade(colour, -0.35))),
    stroke('M-56-56L0-103 56-56', shade(colour, -0.55), 9),
    stroke('M-57-61L0-109 57-61', '#dbe7f7', 8),
    [pane(-36, -46), pane(20, -46), pane(-8, -80)],
    path('M-10 0V-28a10 10 0 0 1 20 0V0Z', shade(colour, -0.6)),
  );
}

/** A lit street lamp with its foot at (x, y); the flame is 0.88 of its height up. */
export const streetLamp = (x, y, height) =>
  at(
    { x, y, scale: height / 300 },
    glow(0, -264, 90, { strength: 0.6 }),
    path('M-14 0l4-26 5-8V-236h10V-34l5 8 4 26Z', across(shade(IRON, 0.1), shade(IRON, -0.6))),
    ellipse(0, -200, 9, 4, IRON),
    path('M-11-240l-8-42h38l-8 42Z', downward('#fff3cf', LAMPLIGHT), outline('#1b1f27', 3)),
    path('M-25-281L0-300 25-281ZM-13-241h26l-7 8H-6Z', '#1b1f27'),
    stroke('M-21-286L0-301 21-286', SNOW, 5),
  );

/** Snow blown into a heap, with the middle of its foot at (x, y). */
export const snowDrift = (x, y, width, squash = 1) =>
  at(
    { x, y, scale: width / 100, squash },
    path(
      'M-50 0Q-38-4-30-10Q-18-19-4-14Q12-22 26-10Q36-3 50 0Q24 9 4 6Q-24 10-50 0Z',
      downward('#c0cfe8', '#8ca3cc'),
    ),
  );

/** The northern lights, with their hem waving about the height y. */
export function aurora({ x, y, width }) {
  const paint = downward([0, '#8a7cf0', 0], [0.85, '#62f0bc', 0.5], [1, '#62f0bc', 0]);
  const ray = (left) => {
    const [hem, length] = [y + 30 * Math.sin(left / 80), 95 + 26 * Math.sin(left / 13)];
    const opacity = Math.sin((Math.PI * (left - x)) / width);
    return rect(left, hem - length, 11, length, paint, { opacity });
  };
  return blurred(5, every(11, x, x + width, ray));
}
