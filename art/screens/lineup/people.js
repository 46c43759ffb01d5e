// The ten suspects, in the order of their pictures. Eye colour, sex, belongings, height and hand
// are what the clue cards point at: changing one can make a line-up unsolvable.
// `behind`, `clothes` and `front` are drawn under the neck, under the head and over the head.
import { every } from '../../kit/maths.js';
import { BRASS, CRIMSON, INK, SNOW } from '../../kit/palette.js';
import { at, circle, clipped, ellipse, outline, path, rect, stroke } from '../../kit/svg.js';
import { anchorTattoo, brokenSpectacles, butterflyTattoo, goggles } from './belongings.js';
import { GOLD, hand, rose, ruby, wand, winterCap } from './belongings.js';
import { fist, form, lines, paired, shoulders, tufts } from './face.js';

const LINEN = '#f4eee0';
const SKIN = {
  pale: '#f8dcc4',
  fair: '#f3c7a0',
  ruddy: '#eeb08c',
  tanned: '#dda06e',
  olive: '#d39a68',
  brown: '#a96c44',
  dark: '#96603e',
};
const HAIR = {
  black: '#2b2230',
  brown: '#57341f',
  chestnut: '#8a5230',
  ginger: '#d9622a',
  straw: '#ecc25a',
  grey: '#a9a6b8',
  white: '#ecebe8',
};

const jacket = (colour, half) => [
  paired(form(`M0 110L26 59 ${half - 36} 70Q${half - 4} 74 ${half} 110Z`, colour)),
  paired(form('M4 110L26 58 46 70 38 80 46 86 26 110Z', colour)),
];
const shirtFront = [form('M-28 58H28V110H-28Z', LINEN), paired(form('M0 76L24 56 22 88Z', LINEN))];
const bowTie = (colour) => [
  paired(form('M0 84L22 74Q26 85 22 96Z', colour)),
  form('M-5 79H5V90H-5Z', colour),
];
const stripedTop = (half, colour, stripes) => [
  form(shoulders(half), colour),
  clipped(path(shoulders(half)), stripes),
];

const sailor = {
  name: 'Bosun Grigg',
  height: `6'0"`,
  hand: 'Left',
  eyes: 'Brown',
  skin: SKIN.tanned,
  skull: { cheeks: 51, jaw: 56, chin: 70 },
  brows: { colour: HAIR.black, weight: 7, tilts: [-14, -14] },
  nose: 'broad',
  mouth: 'frown',
  lid: 0.3,
  neckWidth: 36,
  behind: stripedTop(
    108,
    LINEN,
    every(14, 68, 110, (y) => stroke(`M-110 ${y + 6}Q0 ${y - 6} 110 ${y + 6}`, '#24407a', 7)),
  ),
  front: [
    form(
      'M-52 10Q-60 78 0 84Q60 78 52 10Q46 44 28 52Q20 62 0 60Q-20 62-28 52Q-46 44-52 10Z',
      HAIR.black,
    ),
    paired(lines('M42 48l-3 10M30 62l-3 9M14 68l-1 9', HAIR.black, 0.25)),
    at({ y: -42, scale: 0.92 }, anchorTattoo),
    stroke('M-12 46L-44 60', INK, 4.5),
    form('M-62 44H-42V62Q-52 74-62 62Z', '#8a4a22'),
    stroke('M-54 38q-14-8-12-20t-8-22', SNOW, 3, { opacity: 0.6 }),
  ],
};

const professor = {
  name: 'Professor Quill',
  height: `5'7"`,
  hand: 'Right',
  eyes: 'Blue',
  skin: SKIN.fair,
  skull: { cheeks: 47, jaw: 26, chin: 68 },
  brows: { colour: HAIR.white, weight: 8, tilts: [16, 4] },
  nose: 'bulbous',
  mouth: 'frown',
  lid: 0,
  behind: paired(
    form(
      'M30-54Q50-76 68-68L60-56Q78-60 86-46L70-40Q88-32 86-16L72-20Q78-2 68 8L44-2Z',
      HAIR.white,
    ),
    lines('M44-50L58-62M50-38L72-48M52-24L74-28M54-12L68-2', HAIR.white),
  ),
  clothes: [shirtFront, jacket('#7a6238', 84), bowTie('#2f7a5a')],
  front: [
    lines('M-22-40q22-7 44 0M-15-48q15-5 30 0', SKIN.fair, -0.2),
    stroke('M-4-63q-6-14 4-20M4-63q2-12 12-13', HAIR.white, 2),
    paired(form('M0 33Q24 26 33 54Q12 56 0 44Z', HAIR.white), lines('M8 37l7 10', HAIR.white)),
    brokenSpectacles,
  ],
};

const dancer = {
  name: 'Carmen Vale',
  height: `5'6"`,
  hand: 'Right',
  eyes: 'Brown',
  isWoman: true,
  skin: SKIN.olive,
  skull: { cheeks: 45, jaw: 20, chin: 66 },
  brows: { colour: HAIR.black, weight: 3, tilts: [-10, -4] },
  nose: 'button',
  mouth: 'lips',
  lipstick: '#b8142e',
  gaze: -2,
  behind: [
    form(
      'M0-76C50-78 66-40 62 0Q80 26 68 46Q86 74 60 96H-60Q-86 74-68 46Q-80 26-62 0' +
        'C-66-40-50-78 0-76Z',
      HAIR.black,
    ),
    paired(lines('M56 14Q68 30 58 46Q54 56 62 66', HAIR.black, 0.22)),
    form(shoulders(80), '#d9a02c'),
  ],
  clothes: paired(tufts('#e8b840', [58, 84, 10], [44, 82, 11], [32, 92, 11], [14, 103, 12])),
  front: [
    form('M-50 14C-62-60-30-72-8-70C40-80 62-40 50 14Q44-30-12-48Q-40-34-50 14Z', HAIR.black),
    lines('M-6-60Q34-54 46-22M-18-60Q-40-50-47-22', HAIR.black, 0.25),
    paired(circle(49, 27, 5, LINEN, outline('#8a7a60', 1))),
    circle(21, 37, 1.6, INK),
    at({ x: 46, y: -38, turn: 28, scale: 1.05 }, clipped(rect(-40, -60, 80, 86), rose)),
  ],
};

const pilot = {
  name: 'Captain Hawke',
  height: `6'0"`,
  hand: 'Left',
  eyes: 'Green',
  skin: SKIN.fair,
  skull: { cheeks: 46, jaw: 42, chin: 72 },
  brows: { colour: HAIR.brown, weight: 5, tilts: [-12, 4] },
  nose: 'pointed',
  mouth: 'smirk',
  lid: 0.3,
  gaze: 2,
  behind: form(shoulders(102), '#6a3d22'),
  clothes: [
    paired(tufts('#e6d2a4', [62, 76, 12], [46, 68, 13], [54, 90, 12], [40, 100, 12])),
    form('M-32 56Q0 74 32 56L35 84Q0 116-35 84Z', LINEN),
    lines('M-26 76Q0 92 28 72M-18 88Q4 96 28 82', LINEN),
  ],
  front: [
    form(
      'M-56 36C-76-108 76-108 56 36Q48 46 43 34L42-22Q0-46-42-22L-43 34Q-48 46-56 36Z',
      '#7c4826',
    ),
    paired(lines('M14-70Q22-56 22-40', '#7c4826'), circle(50, 26, 3, BRASS)),
    paired(form('M1 35Q14 32 24 39Q10 42 1 39Z', HAIR.brown)),
    lines('M0 64v5', SKIN.fair),
    at({ y: -47, scale: 1.05 }, goggles),
  ],
};

const librarian = {
  name: 'Miss Thimble',
  height: `5'3"`,
  hand: 'Right',
  eyes: 'Green',
  isWoman: true,
  skin: SKIN.pale,
  skull: { cheeks: 45, jaw: 16, chin: 67 },
  brows: { colour: '#6d6878', weight: 2.5, tilts: [6, 6] },
  nose: 'pointed',
  mouth: 'pursed',
  lipstick: '#b8405e',
  lid: 0.15,
  behind: [
    stroke('M-36-90L34-70', BRASS, 3.5),
    tufts(HAIR.grey, [0, -75, 21]),
    paired(tufts(HAIR.grey, [46, -12, 15])),
    form(shoulders(76), '#6a3f7c'),
  ],
  clothes: [
    paired(tufts(LINEN, [34, 78, 9], [24, 89, 9], [9, 96, 10])),
    form('M-21 54H21L24 82Q0 94-24 82Z', LINEN),
    ellipse(0, 84, 8, 10, '#d9848a', outline(BRASS, 3)),
  ],
  front: [
    paired(
      form('M0-68C36-72 58-44 49-6Q36-40 0-46Z', HAIR.grey),
      lines('M6-61Q36-60 47-28M6-53Q26-52 38-38', HAIR.grey),
      lines('M13 31q6 5 6 13', SKIN.pale, -0.18),
      circle(48, 25, 4, '#b06ad0', outline(BRASS, 1.5)),
    ),
    brokenSpectacles,
  ],
};

const acrobat = {
  name: 'Poppy Flint',
  height: `5'4"`,
  hand: 'Left',
  eyes: 'Green',
  isWoman: true,
  skin: SKIN.pale,
  skull: { cheeks: 49, jaw: 30, chin: 64 },
  brows: { colour: '#a8441a', weight: 3, tilts: [4, -10] },
  nose: 'button',
  mouth: 'pursed',
  lipstick: '#e0504a',
  lid: 0.05,
  gaze: 2,
  behind: [
    stripedTop(
      76,
      '#1f8a8a',
      every(22, -77, 80, (x) => path(`M${x} 74l11 18-11 18-11-18Z`, '#f0cc5c')),
    ),
    paired(
      tufts(HAIR.ginger, [48, 48, 16], [64, 26, 18], [66, -4, 20], [58, -36, 21], [30, -60, 22]),
    ),
  ],
  front: [
    tufts(HAIR.ginger, [-47, -26, 12], [47, -26, 12], [0, -68, 20], [-33, -45, 15], [33, -45, 15]),
    tufts(HAIR.ginger, [-11, -49, 15], [12, -51, 14]),
    stroke('M-34 20h.1M-27 24h.1M-21 19h.1M-36 28h.1M-19 27h.1M-28 31h.1', '#c9784a', 2.4),
    at({ x: 29, y: 28, turn: 14, scale: 0.9 }, butterflyTattoo),
  ],
};

const woodsman = {
  name: 'Anders Birch',
  height: `5'9"`,
  hand: 'Left',
  eyes: 'Blue',
  skin: SKIN.ruddy,
  skull: { cheeks: 50, jaw: 46, chin: 68 },
  brows: { colour: HAIR.chestnut, weight: 7, tilts: [6, 6] },
  nose: 'bulbous',
  mouth: 'frown',
  lid: 0.2,
  behind: stripedTop(106, '#35704a', [
    every(26, -104, 104, (x) => rect(x, 50, 11, 60, '#0b201866')),
    every(22, 72, 110, (y) => rect(-110, y, 220, 10, '#0b201866')),
  ]),
  front: [
    form(
      'M-51 2Q-68 36-54 56L-50 52Q-50 78-32 86L-30 80Q-20 98 0 101Q20 98 30 80L32 86' +
        'Q50 78 50 52L54 56Q68 36 51 2Q44 32 20 34L12 54H-12L-20 34Q-44 32-51 2Z',
      HAIR.chestnut,
    ),
    paired(
      lines('M48 34q2 10-2 18M36 54q0 12-6 20M20 64q0 12-6 22M6 66v14', HAIR.chestnut),
      form('M0 34Q20 26 36 46Q14 54 0 41Z', '#a5683c'),
    ),
    at({ y: -47, scale: 0.96 }, winterCap),
  ],
};

const mechanic = {
  name: 'Sid Sprocket',
  height: `5'5"`,
  hand: 'Right',
  eyes: 'Blue',
  skin: SKIN.fair,
  skull: { cheeks: 45, jaw: 28, chin: 70 },
  brows: { colour: '#b0842c', weight: 4.5, tilts: [10, 10] },
  nose: 'button',
  mouth: 'grin',
  lid: 0,
  gaze: -2,
  ears: 1.4,
  behind: form(shoulders(84), '#c9622c'),
  clothes: [
    form('M-40 96H40V110H-40Z', '#3a5a8c'),
    paired(form('M34 63L48 68 42 104H28Z', '#3a5a8c'), circle(36, 94, 4, BRASS)),
  ],
  front: [
    form(
      'M-46-4L-52-34-68-44-52-52-60-74-36-70-32-92-14-78 2-97 14-78 36-90 37-70 62-72 53-52' +
        ' 68-40 52-34 46-4 38-34H-38Z',
      HAIR.straw,
    ),
    lines('M-26-76l6 12M2-84V-66M28-76l-7 12', HAIR.straw),
    stroke('M-38 24l13-3M-36 30l9-2', '#4a3a3a', 3.5, { opacity: 0.35 }),
    at({ y: -46, turn: -5 }, goggles),
  ],
};

const magician = {
  name: 'Madame Zora',
  height: `5'8"`,
  hand: 'Left',
  eyes: 'Blue',
  isWoman: true,
  skin: SKIN.brown,
  skull: { cheeks: 44, jaw: 20, chin: 66 },
  brows: { colour: HAIR.black, weight: 3, tilts: [-12, -12] },
  nose: 'button',
  mouth: 'lips',
  lipstick: '#8e1448',
  lid: 0.25,
  gaze: 2,
  behind: [
    paired(form('M20 80L58 72Q60 40 82 22Q40 24 20 50Z', CRIMSON)),
    form('M-46-40L46-48Q70 10 58 44Q44 60 26 48H-26Q-44 60-58 44Q-70 10-46-40Z', '#e4def0'),
    paired(lines('M54-10Q60 20 50 44', '#e4def0')),
    form(shoulders(84), '#40286e'),
  ],
  clothes: [stroke('M-18 70Q0 80 18 70', INK, 6), circle(0, 80, 6, '#ffd23c', outline(INK, 1))],
  front: [
    paired(form('M0-52L46-42Q54-16 46 10Q40-30 0-42Z', '#e4def0')),
    at(
      { x: -3, y: -46, turn: -7 },
      form('M-36 0L-41-46Q0-54 41-46L36 0Z', '#2c2440'),
      form('M-37-18Q0-12 37-18L36 0H-36Z', '#a03a9c'),
      form('M-64-8Q0 2 64-8Q62 8 0 10Q-62 8-64-8Z', '#2c2440'),
    ),
    at({ x: 76, y: 30, turn: 6, scale: 1.1 }, wand),
    at({ x: 75, y: 72, turn: 6, scale: 0.85 }, fist(LINEN, '#40286e')),
  ],
};

const banker = {
  name: 'Lord Ashby',
  height: `5'10"`,
  hand: 'Left',
  eyes: 'Green',
  skin: SKIN.dark,
  skull: { cheeks: 48, jaw: 54, chin: 68 },
  brows: { colour: HAIR.black, weight: 5, tilts: [8, -12] },
  nose: 'broad',
  mouth: 'smirk',
  lid: 0.35,
  neckWidth: 30,
  clothes: [shirtFront, jacket('#2a3552', 106), bowTie(CRIMSON)],
  front: [
    form('M-49 0C-62-92 62-92 49 0L42-8Q44-40 26-46Q0-38-26-46Q-44-40-42-8Z', HAIR.black),
    paired(
      stroke('M46-8Q49-20 46-30', HAIR.grey, 5),
      form('M0 34Q12 28 24 36Q34 40 36 28Q44 44 26 46Q10 46 0 40Z', HAIR.black),
    ),
    lines('M-30-56Q0-68 30-56', HAIR.black, 0.25),
    at(
      { x: -72, y: 64, turn: 4, scale: 1.1, flip: true },
      [hand(SKIN.dark), form('M-16 26H16L18 44H-18Z', LINEN)],
      at({ x: 9, y: -6, turn: 12, scale: 0.85 }, ruby),
      stroke('M3-8Q8-3 14-6', GOLD, 5),
    ),
  ],
};

export const PEOPLE = [
  sailor,
  professor,
  dancer,
  pilot,
  librarian,
  acrobat,
  woodsman,
  mechanic,
  magician,
  banker,
];
