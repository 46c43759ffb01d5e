// Frostmere is a snowed-in town at night: warm lamplight against cold blue.
import { lerp } from './maths.js';

export const NIGHT = '#0b1430';
export const DUSK = '#24407a';
export const ICE = '#a9c9e8';
export const SNOW = '#e9f1fa';
export const LAMPLIGHT = '#ffd588';
export const BRASS = '#cfa24a';
export const COPPER = '#c06c3c';
export const PAPER = '#eee0bf';
export const INK = '#2a1c14';
export const CRIMSON = '#8e2330';
export const PINE = '#1d4a45';
export const IRON = '#39414b';
export const GUNMETAL = '#74818f';
export const STEEL = '#b4c0c8';
export const OAK = '#8a5a32';
export const WALNUT = '#553520';
export const TAPE = '#f2c230';

function channels(colour) {
  if (!/^#([0-9a-f]{3}){1,2}$/i.test(colour)) throw new Error(`"${colour}" is not a hex colour`);
  const digits = colour.length === 4 ? colour.replace(/\w/g, '$&$&') : colour;
  return digits.match(/\w\w/g).map((pair) => parseInt(pair, 16));
}

/** The colour that lies `share` of the way from one hex colour to another. */
export function mix(from, to, share) {
  const target = channels(to);
  const mixed = channels(from).map((value, i) => Math.round(lerp(value, target[i], share)));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/** Towards warm light for an amount above 0, towards cold shadow below; -1 to 1. */
export const shade = (colour, amount) =>
  mix(colour, amount > 0 ? '#fff2d8' : '#070812', Math.abs(amount));
