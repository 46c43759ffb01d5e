import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { bake } from '../../art/baker/bake_all.js';

const KIT = new URL('../../art/kit', import.meta.url);

/** A folder of sources of the test's own, and the means to change and bake them. */
function workshop(context) {
  const folder = mkdtempSync(join(tmpdir(), 'frostmere-baker-'));
  context.after(() => rmSync(folder, { recursive: true }));
  mkdirSync(join(folder, 'screens'));
  writeFileSync(join(folder, 'package.json'), '{"type": "module"}');
  return {
    write: (name, text) => writeFileSync(join(folder, 'screens', name), text),
    remove: (name) => rmSync(join(folder, 'screens', name)),
    has: (asset) => existsSync(join(folder, 'out', asset)),
    bake: () => bake({ root: pathToFileURL(`${folder}/`), out: join(folder, 'out') }),
  };
}

const caseHiding = (props, decoy) => `
import { crimeScene } from '${KIT}/crime_scene.js';
import { lay } from '${KIT}/props.js';
export default crimeScene({
  number: 1,
  title: 'Test',
  place: lay('${decoy}', 100, 100, 50),
  objects: ${JSON.stringify(props.split(' ').map((prop) => ({ prop, size: 50 })))},
});`;

test('only what a change reaches is baked again, and what has gone is removed', async (context) => {
  const art = workshop(context);
  art.write('words.js', `export const WORDS = 'one';`);
  art.write(
    'a.js',
    `import { WORDS } from './words.js';\nexport default { a: Buffer.from(WORDS) };`,
  );
  art.write('b.js', `export default { b: Buffer.from('b') };`);
  assert.equal((await art.bake()).baked.length, 2);
  assert.deepEqual((await art.bake()).baked, []);

  art.write('words.js', `export const WORDS = 'two';`);
  assert.deepEqual((await art.bake()).baked, ['screens/a.js']);

  art.remove('b.js');
  await art.bake();
  assert.deepEqual([art.has('a'), art.has('b')], [true, false]);
});

test('a source that is broken or unfair fails by name, and again the next time', async (context) => {
  const nine = 'owl cat dog axe bell drum kite pear rose';
  const cases = {
    'syntax.js': ['export default {', /SyntaxError/],
    'unknown.js': [caseHiding(`${nine} teapot`, 'no-such-thing'), /unknown prop "no-such-thing"/],
    'decoy.js': [caseHiding(`${nine} teapot`, 'teapot'), /"teapot" is in the scene twice/],
    'twins.js': [caseHiding(`${nine} owl`, 'teapot'), /"owl" is in the scene twice/],
    'tune.abc': ['X:1\nF:tune.mp3\nM:4/4\nL:1/4\nK:C\nCDEF|CDEFG|CDEF|\n', /score is broken/],
  };
  const art = workshop(context);
  for (const [name, [text]] of Object.entries(cases)) art.write(name, text);
  await art.bake();

  const { failures } = await art.bake();
  for (const [name, [, reason]] of Object.entries(cases)) {
    assert.match(failures.find(({ source }) => source.endsWith(name))?.reason ?? name, reason);
  }
});
