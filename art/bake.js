// Bakes the game's assets from the sources beside this file.
//
//   node art/bake.js --out DIR [TEXT...]
//
// Only sources that changed since the last run are baked. With TEXT, only those whose path
// contains it are looked at.
import { parseArgs } from 'node:util';
import { bake } from './baker/bake_all.js';

const { values, positionals } = parseArgs({
  options: { out: { type: 'string' } },
  allowPositionals: true,
});
if (!values.out) {
  console.error('usage: node art/bake.js --out DIR [TEXT...]');
  process.exit(2);
}

const root = new URL('.', import.meta.url);
const { baked, failures } = await bake({ root, out: values.out, only: positionals });
for (const { source, reason } of failures) console.error(`art/${source}: ${reason}`);
if (baked.length > 0) console.log(`Baked ${baked.length} sources into ${values.out}`);
process.exitCode = failures.length > 0 ? 1 : 0;
