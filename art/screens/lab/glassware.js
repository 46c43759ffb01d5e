// Laboratory glass. Each vessel has its foot at (x, y).
import { glow } from '../../kit/light.js';
import { OAK, PAPER, shade } from '../../kit/palette.js';
import { at, circle, clipped, downward, outline, path, rect, stroke } from '../../kit/svg.js';

export const POTIONS = { green: '#5fd68a', amber: '#f0a83a', violet: '#a774e0', blue: '#4fb4e8' };

/** Makes a vessel from its shape, 100 high, and what is drawn over it. */
const vessel =
  (shape, ...details) =>
  (x, y, height, colour) =>
    at(
      { x, y, scale: height / 100 },
      glow(0, -30, 70, { colour, strength: 0.25 }),
      path(shape, '#cfe8f540'),
      clipped(path(shape), [
        rect(-50, -48, 100, 48, downward(colour, shade(colour, -0.45))),
        rect(-50, -50, 100, 4, shade(colour, 0.5)),
      ]),
      path(shape, 'none', outline('#d5ebf5bb', 2.5)),
      details,
    );

const shine = (d) => stroke(d, '#fff', 3.5, { opacity: 0.55 });
const bubbles = [
  circle(8, -22, 4, '#fff7'),
  circle(-3, -34, 3, '#fff7'),
  circle(2, -62, 3, '#fff7'),
];
const label = [rect(-16, -40, 32, 24, PAPER, { rx: 2 }), stroke('M-10-32h20M-10-24h13', OAK, 2.5)];
const stopper = (width) => rect(-width / 2, -100, width, 13, shade(OAK, 0.15), { rx: 3 });

export const conicalFlask = vessel(
  'M-14-100H14L10-94V-64L37-10Q40 0 30 0H-30Q-40 0-37-10L-10-64V-94Z',
  shine('M-13-46L-27-14'),
  bubbles,
);

export const roundFlask = vessel(
  'M-13-100H13L9-94V-67C46-56 44-8 16 0H-16C-44-8-46-56-9-67V-94Z',
  shine('M-17-52Q-30-40-26-24'),
  bubbles,
);

export const bottle = vessel('M-8-88H8V-72Q23-68 23-54V0H-23V-54Q-23-68-8-72Z', label, stopper(20));

export const jar = vessel(
  'M-26-88H26Q36-80 36-68V-6Q36 0 30 0H-30Q-36 0-36-6V-68Q-36-80-26-88Z',
  shine('M-27-68V-14'),
  label,
  stopper(60),
);

const testTube = vessel('M-9-100H9V-9a9 9 0 0 1-18 0Z');

/** A rack with a tube of every potion. */
export const tubeRack = (x, y) => [
  Object.values(POTIONS).map((colour, i) => testTube(x - 27 + i * 18, y - 5, 58, colour)),
  stroke(`M${x - 41} ${y - 3}v-36h82v36Z`, OAK, 5),
];
