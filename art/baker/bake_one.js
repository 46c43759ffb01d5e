// Bakes one source into a folder and prints the names of the files that it made, as JSON.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { toPng } from '../kit/raster.js';
import { recordScore } from './sound.js';

/** A module's default export maps file names to pictures, or to ready bytes. */
async function bakeModule(file) {
  const assets = Object.entries((await import(pathToFileURL(file))).default);
  return assets.map(([name, asset]) => [name, Buffer.isBuffer(asset) ? asset : toPng(asset)]);
}

// Each gives a list of [file name, bytes].
const BAKERS = {
  '.js': bakeModule,
  '.abc': recordScore,
  '.plist': (file) => [[basename(file), readFileSync(file)]],
};

const [file, out] = process.argv.slice(2);
const baker = BAKERS[extname(file)];
if (!baker) throw new Error(`nothing bakes a ${extname(file)} file`);

const assets = await baker(file);
for (const [name, bytes] of assets) {
  mkdirSync(dirname(join(out, name)), { recursive: true });
  writeFileSync(join(out, name), bytes);
}
console.log(JSON.stringify(assets.map(([name]) => name)));
