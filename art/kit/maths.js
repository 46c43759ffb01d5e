/** [make(0), make(1), ...], `count` long. */
export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));

/** `make(value, index)` for each value from `from` up to, but without, `to`. */
export const every = (step, from, to, make) =>
  times(Math.max(0, Math.ceil((to - from) / step)), (i) => make(from + i * step, i));

export const lerp = (from, to, share) => from + (to - from) * share;

/** A repeatable source of chance: `random(low, high)` and `random.pick(list)`. */
export function seeded(seed) {
  let state = Math.imul(Math.round(seed) + 1, 2654435761) >>> 0;
  const random = (low = 0, high = 1) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return lerp(low, high, state / 2 ** 32);
  };
  random.pick = (list) => list[Math.floor(random(0, list.length))];
  return random;
}
