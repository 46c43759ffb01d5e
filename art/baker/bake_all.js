// Decides what needs baking and spreads it over the processors.
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { findSources, fingerprint } from './sources.js';

const BAKE_ONE = fileURLToPath(new URL('./bake_one.js', import.meta.url));
const LOCKFILE = fileURLToPath(new URL('../package-lock.json', import.meta.url));

/** The record of the last run: for each source, its fingerprint and the files that it made. */
function readLedger(file) {
  try {
    return JSON.parse(readFileSync(file, 'utf8'));
  } catch {
    return {};
  }
}

/** Each source gets a process, so that even a crash of the renderer is pinned on its file. */
async function bakeOne(file, out) {
  const { stdout } = await promisify(execFile)(process.execPath, [BAKE_ONE, file, out]);
  return JSON.parse(stdout);
}

async function inParallel(jobs, work) {
  const queue = jobs.values();
  const lane = async () => {
    for (const job of queue) await work(job);
  };
  await Promise.all(Array.from({ length: availableParallelism() }, lane));
}

/** Brings `out` up to date with the sources under the folder URL `root`. */
export async function bake({ root, out, only = [] }) {
  const folder = fileURLToPath(root);
  const ledgerFile = join(out, '.ledger.json');
  const ledger = readLedger(ledgerFile);
  const sources = findSources(folder);
  const printOf = (source) => fingerprint([join(folder, source), BAKE_ONE, LOCKFILE]);

  const isWanted = (source) => only.length === 0 || only.some((part) => source.includes(part));
  const isFresh = (source) =>
    ledger[source]?.print === printOf(source) &&
    ledger[source].made.every((name) => existsSync(join(out, name)));
  const stale = sources.filter((source) => isWanted(source) && !isFresh(source));
  const gone = Object.keys(ledger).filter((source) => !sources.includes(source));
  const result = { baked: [], failures: [] };
  if (stale.length === 0 && gone.length === 0) return result;

  for (const source of [...stale, ...gone]) {
    ledger[source]?.made.forEach((name) => rmSync(join(out, name), { force: true }));
    delete ledger[source];
  }
  mkdirSync(out, { recursive: true });
  await inParallel(stale, async (source) => {
    try {
      ledger[source] = { print: printOf(source), made: await bakeOne(join(folder, source), out) };
      result.baked.push(source);
    } catch (error) {
      result.failures.push({ source, reason: error.stderr?.trim() || error.message });
    }
  });
  writeFileSync(ledgerFile, JSON.stringify(Object.fromEntries(Object.entries(ledger).sort())));
  return result;
}
