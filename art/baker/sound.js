// Records a score in ABC notation as an MP3 file. Two fields of its header speak to the baker:
//
//   F:name.mp3                the file to make
//   N:loops after 96 beats    for music only; the beats are those of the tempo field, Q:
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const SOUND_FONT = '/usr/share/sounds/sf2/TimGM6mb.sf2';
const SAMPLE_RATE = 44100;

// Reverberance, damping and room size in percent: a hall for music, a small room for effects.
const HALL = ['reverb', 65, 50, 100];
const ROOM = ['reverb', 20, 60, 40];

// Levels are in decibels below full scale. Loudness is the RMS level of a sound's loudest moment,
// which unlike the average does not depend on how long it rings.
const EFFECT_LOUDNESS = -16;
const MUSIC_LOUDNESS = -20;
const HIGHEST_PEAK = -2;
const SILENCE = -48;

/** Runs a program in a folder and gives all that it printed. */
function run(folder, program, ...options) {
  const result = spawnSync(program, options.flat().map(String), { cwd: folder, encoding: 'utf8' });
  if (result.error) throw new Error(`cannot run ${program}: ${result.error.message}`);
  const printed = result.stdout + result.stderr;
  if (result.status !== 0) throw new Error(`${program} failed:\n${printed}`);
  return printed;
}

const sox = (folder, ...options) => run(folder, 'sox', '--no-dither', ...options);

function readHeader(file) {
  const score = readFileSync(file, 'utf8');
  const name = score.match(/^F: *(.+\.mp3) *$/m)?.[1];
  if (!name) throw new Error('the score has no F: field that names its MP3 file');
  const beats = score.match(/^N: *loops after (\d+) beats/m)?.[1];
  if (!beats) return { name };
  const tempo = score.match(/^Q:.*= *(\d+)/m)?.[1];
  if (!tempo) throw new Error('a score that loops needs a Q: field');
  return { name, loopSamples: Math.round((beats / tempo) * 60 * SAMPLE_RATE) };
}

/** Plays the score into `take`, with room at the end for the reverberation to die away. */
function perform(folder, file, take, reverb) {
  // Given a broken score or no instruments, these two only complain, and then report success.
  const remarks = run(folder, 'abc2midi', resolve(file), '-o', 'score.mid');
  if (/^(Error|Warning)/m.test(remarks)) throw new Error(`the score is broken:\n${remarks}`);
  if (!existsSync(SOUND_FONT)) throw new Error(`${SOUND_FONT} is missing`);

  const offline = ['-ni', '-F', 'dry.wav', '-O', 'float', '-r', SAMPLE_RATE];
  run(folder, 'fluidsynth', offline, '--reverb=0', '--chorus=0', SOUND_FONT, 'score.mid');
  sox(folder, 'dry.wav', take, 'highpass', 35, 'pad', 0, 3, reverb);
}

/** Lays what still rings after the end over the start, so that the seam cannot be heard. */
function foldIntoLoop(folder, take, loop, samples) {
  sox(folder, take, 'tail.wav', 'trim', `${samples}s`);
  sox(folder, '--combine', 'mix', take, 'tail.wav', loop, 'trim', 0, `${samples}s`);
}

/** The SoX effect that brings a take to a loudness, or as near as it gets without clipping. */
function gainTo(folder, take, loudness) {
  // The meter ignores the first quarter of a second, which is most of a short effect.
  const statistics = sox(folder, take, '--null', 'pad', 0.3, 'stats');
  const level = (label) => Number(statistics.match(new RegExp(`^${label} dB +(\\S+)`, 'm'))[1]);
  const gain = Math.min(loudness - level('RMS Pk'), HIGHEST_PEAK - level('Pk lev'));
  if (!Number.isFinite(gain)) throw new Error('the score is silent');
  return ['gain', gain.toFixed(2)];
}

function masterMusic(folder, take, master, loopSamples) {
  foldIntoLoop(folder, take, 'loop.wav', loopSamples);
  sox(folder, 'loop.wav', '--bits', 16, master, gainTo(folder, 'loop.wav', MUSIC_LOUDNESS));
}

function masterEffect(folder, take, master) {
  const trimTail = ['reverse', 'silence', 1, 0.005, `${SILENCE}d`, 'fade', 0.08, 'reverse'];
  sox(folder, take, '--bits', 16, master, gainTo(folder, take, EFFECT_LOUDNESS), trimTail);
}

/** Gives [[file name, bytes]] for the score in `file`. */
export function recordScore(file) {
  const { name, loopSamples } = readHeader(file);
  const folder = mkdtempSync(join(tmpdir(), 'frostmere-sound-'));
  try {
    perform(folder, file, 'take.wav', loopSamples ? HALL : ROOM);
    if (loopSamples) masterMusic(folder, 'take.wav', 'master.wav', loopSamples);
    else masterEffect(folder, 'take.wav', 'master.wav');
    run(folder, 'lame', '--quiet', '-V', 3, 'master.wav', 'sound.mp3');
    return [[name, readFileSync(join(folder, 'sound.mp3'))]];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
