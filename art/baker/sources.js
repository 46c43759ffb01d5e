// Finds the sources of the assets, and tells when one has changed.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';

const SOURCE_FOLDERS = ['cases', 'particles', 'screens', 'sounds'];
const RELATIVE_REFERENCE = /(?:from |new URL\(\s*)'(\.[^']*\.\w+)'/g;

function filesUnder(root, folder) {
  if (!existsSync(join(root, folder))) return [];
  return readdirSync(join(root, folder), { withFileTypes: true }).flatMap((entry) => {
    const name = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(root, name) : [name];
  });
}

/** A module without a default export only lends drawings to other modules. */
const makesAssets = (file) =>
  !file.endsWith('.js') || /^export default/m.test(readFileSync(file, 'utf8'));

/** The paths of all sources, relative to `root`. */
export const findSources = (root) =>
  SOURCE_FOLDERS.flatMap((folder) => filesUnder(root, folder))
    .filter((source) => makesAssets(join(root, source)))
    .sort();

/** A digest of some files and of every module and table that they refer to. */
export function fingerprint(files) {
  const hash = createHash('sha1');
  const reached = new Set(files);
  for (const file of reached) {
    const contents = existsSync(file) ? readFileSync(file, 'utf8') : '';
    hash.update(contents);
    for (const [, reference] of contents.matchAll(RELATIVE_REFERENCE)) {
      reached.add(resolve(dirname(file), reference));
    }
  }
  return hash.digest('hex');
}
