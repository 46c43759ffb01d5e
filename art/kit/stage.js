// The screen that all art is drawn for, and the tables of points that it shares with the game.
import { readFileSync } from 'node:fs';

export const WIDTH = 1024;
export const HEIGHT = 768;

/** The game's y axis points up and a drawing's points down. */
export const fromDesign = ([x, y]) => [x, HEIGHT - y];

/** Reads one of the game's tables: rows of C++ braces, which are arrays in all but spelling. */
export function readTable(url) {
  const rows = readFileSync(url, 'utf8')
    .replace(/\/\/.*/g, '')
    .replace(/(\.\d+)f/g, '$1')
    .replace(/,\s*$/, '');
  return JSON.parse(`[${rows.replaceAll('{', '[').replaceAll('}', ']')}]`);
}
