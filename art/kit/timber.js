// Logs, stumps and tree trunks.
import { seeded, times } from './maths.js';
import { shade } from './palette.js';
import { contactShadow } from './props.js';
import { grained, grainedUpright } from './surfaces.js';
import { across, at, circle, downward, outline, path, radial, stroke } from './svg.js';

export const BARK = '#55392a';
export const HEARTWOOD = '#c79c62';

const ROUND_BARK = [-0.35, 0.14, 0, -0.3, -0.65].map((lit) => shade(BARK, lit));

/** The sawn end of a log, centred on (x, y). */
export function logEnd(x, y, radius, pose) {
  const random = seeded(x * 3 + y);
  const wood = shade(HEARTWOOD, random(-0.34, -0.04));
  return at(
    { x, y, scale: radius / 20, turn: random(0, 360), ...pose },
    circle(0, 0, 20, shade(BARK, -0.2)),
    circle(0, 0, 17.5, radial(shade(wood, -0.12), wood)),
    [3, 7, 10.5, 14].map((ring) => circle(0.6, 0, ring, 'none', outline(shade(wood, -0.26), 0.7))),
    path('M2 0L17.4-1.3V1.3Z', shade(wood, -0.6)),
  );
}

/** Logs seen end on, stacked to the right of (x, y); `courses` counts them from the bottom up. */
export const logPile = ({ x, y, radius, courses }) =>
  courses.map((count, course) =>
    times(count, (i) => {
      const [along, up] = [1 + course + 2 * i, 1 + course * Math.sqrt(3)];
      const [middle, level] = [x + along * radius, y - up * radius];
      return [circle(middle, level + 2, radius + 2, '#140d0ccc'), logEnd(middle, level, radius)];
    }),
  );

/** A log that lies from side to side with its top left at (x, y) and its sawn end to the right. */
export function lyingLog({ x, y, length, girth }) {
  const random = seeded(x + y);
  const furrow = () => {
    const start = [x + random(10, length - 60), y + girth * random(0.15, 0.9)];
    return `M${start}q20 ${random(-4, 4)} ${random(24, 50)} 0`;
  };
  const body = `M${x + length} ${y}H${x}a${girth * 0.2} ${girth / 2} 0 0 0 0 ${girth}h${length}Z`;
  return [
    grained(path(body, downward(...ROUND_BARK))),
    stroke(times(Math.ceil((length * girth) / 600), furrow).join(''), shade(BARK, -0.55), 1.6),
    at({ x: x + length, y: y + girth / 2, turn: 90 }, logEnd(0, 0, girth / 2, { squash: 0.42 })),
  ];
}

/** A stump with the middle of its sawn top at (x, y). */
export function stump({ x, y, width, height }) {
  const half = width / 2;
  const roots = `q0 10-12 18q14 4 22 0q${half - 10} 12 ${width - 20} 0q8 4 22 0q-12-8-12-18`;
  return [
    contactShadow(x, y + height + 2, width * 1.7),
    grainedUpright(path(`M${x - half} ${y}v${height - 18}${roots}V${y}Z`, across(...ROUND_BARK))),
    logEnd(x, y, half, { squash: 0.28 }),
  ];
}

/** A standing trunk with its foot at (x, y), taller than the screen. */
export function treeTrunk(x, y, width) {
  const random = seeded(x + y);
  const half = width / 2;
  const furrow = () => `M${x + half * random(-0.75, 0.75)} ${random(0, y - 60)}q3 20 0 46`;
  const roots = `q-2 34-20 50h${width + 40}q-18-16-20-50`;
  const flanks = `M${x - half * 0.8} 0L${x - half} ${y - 50}${roots}`;
  return [
    grainedUpright(path(`${flanks}L${x + half * 0.8} 0Z`, across(...ROUND_BARK))),
    stroke(times(Math.ceil(width / 2), furrow).join(''), shade(BARK, -0.6), 2),
  ];
}
