import { crimeScene } from '../../kit/crime_scene.js';
import { signboard } from '../../kit/fittings.js';
import { barrel, block, crate, shelf, table } from '../../kit/furniture.js';
import { hangingLantern } from '../../kit/lanterns.js';
import { beam, glow } from '../../kit/light.js';
import { times } from '../../kit/maths.js';
import { roundPaint } from '../../kit/modelling.js';
import { icicles, moon, mountains, nightSky, snowfall } from '../../kit/outdoors.js';
import { CRIMSON, ICE, INK, NIGHT, OAK, PAPER, shade, WALNUT } from '../../kit/palette.js';
import { tobaccoPipe } from '../../kit/personal_effects.js';
import { chalkOutline, evidenceMarker, footprints } from '../../kit/police.js';
import { drawnProp, hang, lay, row, stand } from '../../kit/props.js';
import { rope, ropeCoil } from '../../kit/rope.js';
import { boardFloor, grained, moulding, plankWall, post } from '../../kit/surfaces.js';
import { at, blurred, circle, clipped, downward, ellipse, outline, path } from '../../kit/svg.js';
import { rect, shadowed, stroke, text } from '../../kit/svg.js';
import { buoy, fishingNet, lighthouse, lobsterPot, sea, starfish } from './waterfront.js';

const TIMBER = '#6b4c30';
const DOORWAY = 'M312 462V262Q330 172 512 168Q694 172 712 262V462';
const SLIP = 'M312 460H712L790 552H234Z';

const propeller = drawnProp(
  'propeller',
  times(3, (i) =>
    at(
      { x: 64, y: 68, turn: i * 120 },
      path('M-7-8C-40-40-18-66 6-62C32-56 22-24 7-8Z', roundPaint('#d9a441')),
    ),
  ),
  circle(64, 68, 14, '#b07c2a', outline('#f3d489', 2)),
  circle(64, 68, 5, INK),
);

const paintTin = (colour) =>
  drawnProp(
    'paint-tin',
    path('M20 24V112Q64 130 108 112V24Z', roundPaint('#9aa3ad')),
    path('M20 56Q64 72 108 56V96Q64 112 20 96Z', roundPaint(colour)),
    ellipse(64, 24, 43, 12, colour, outline('#c9d0d6', 4)),
    stroke('M44 34V52M58 36V44', colour, 8),
  );

/** An oar with the tip of its blade at (x, y), upright unless turned. */
const oar = (x, y, turn, blade) =>
  at(
    { x, y, turn },
    shadowed(
      { dx: 3, blur: 2 },
      rect(-3.5, -230, 7, 170, roundPaint('#b98a50'), { rx: 3 }),
      path('M-4-84Q-13-56-12-3Q0 3 12-3Q13-56 4-84Z', roundPaint(blade)),
      [rect(-11, -26, 22, 7, PAPER), rect(-5, -180, 10, 20, INK)],
    ),
  );

const shed = [
  plankWall({ height: 462, colour: '#4a6468', board: 38 }),
  moulding({ y: 444, height: 18, colour: shade(TIMBER, -0.3) }),
  boardFloor({ top: 460, colour: '#75604a', board: 104 }),
  chalkOutline(420, 596, { scale: 0.78, flip: true }),
  footprints([700, 622], [1010, 530], '#0c2038'),
];

const waterDoor = [
  clipped(
    [path(DOORWAY), path(SLIP)],
    nightSky({ x: 300, y: 150, width: 424, height: 170 }),
    moon(410, 226, 19),
    mountains({ x: 300, y: 320, width: 220, height: 62 }),
    sea({ x: 220, y: 318, width: 580, height: 240 }),
    glow(410, 360, 44, { colour: ICE, strength: 0.5, squash: 1.3 }),
    lighthouse(628, 330, 112),
    snowfall({ x: 312, y: 170, width: 400, height: 230, flakes: 70 }),
    icicles(330, 168, 370, 52),
    stroke('M314 460L236 552M710 460L788 552', '#1a1512', 22),
  ),
  grained(stroke('M712 460L790 552H234L312 460', OAK, 9)),
  shadowed({ blur: 5 }, grained(stroke(DOORWAY, TIMBER, 24, { strokeLinecap: 'butt' }))),
];

const rafters = [
  [232, 770].map((x) => post({ x, height: 466, colour: TIMBER })),
  grained(stroke('M246 214L330 136M778 214L694 136M-20 120L400-10M1044 120L624-10', TIMBER, 16)),
  moulding({ y: 122, height: 24, colour: TIMBER }),
];

const HULL = 'M282 432Q500 516 752 410Q742 500 676 526Q500 548 322 524Q288 490 282 432Z';
const HOLD = 'M282 432L318 412Q560 388 752 410Q500 516 282 432Z';
const strake = (i) => `M270 ${428 + i * 17}Q500 ${518 + i * 12} 764 ${404 + i * 23}`;

const rowingBoat = [
  blurred(5, ellipse(508, 530, 212, 15, NIGHT)),
  grained(
    clipped(
      path(HOLD),
      path(HOLD, downward('#8a5e36', '#2e1c12')),
      times(15, (i) => stroke(`M${320 + i * 28} 396q-5 30 4 76`, '#2e1c1288', 4)),
      path('M270 420H372L384 480H270ZM640 416H760L628 480Z', '#b0844e'),
      [436, 540].map((x) => block({ x, y: 476, width: 64, height: 6, depth: 0.18 })),
    ),
    clipped(
      path(HULL),
      path(HULL, downward('#e3dac0', '#8d98a0')),
      stroke(strake(0.5), CRIMSON, 22),
      times(4, (i) => stroke(strake(i + 1.3), '#1b243099', 2)),
      stroke(strake(5), '#1f3a4a', 20),
    ),
    stroke(HOLD, '#c79a5c', 7),
    stroke('M753 396Q748 496 678 526', WALNUT, 8),
  ),
  at({ x: 664, y: 486, turn: -14 }, text('PUFFIN', 0, 0, 17, '#22366b')),
  stroke('M300 526q40 10 80 9M470 542h90M620 536q50-2 84-14', ICE, 2, { opacity: 0.5 }),
  rope('M752 408Q770 480 786 500'),
  block({ x: 778, y: 490, width: 20, height: 44, depth: 0.02, colour: TIMBER }),
  [rope('M775 502h26M775 509h26'), rope('M392 464v12', 2)],
  lay(buoy('#2f6f9a'), 392, 496, 46),
  stand('basket', 408, 458, 46),
  stand('jar', 520, 462, 36),
  stand('cat', 718, 418, 52, { flip: true }),
  lay('socks', 616, 440, 38, { turn: 20 }),
];

const workbench = [
  shelf({ x: 10, y: 222, width: 206 }),
  row(220, [paintTin(CRIMSON), 38, 40], ['sailboat', 100, 66], ['trophy', 176, 48]),
  moulding({ x: 8, y: 268, width: 212, colour: OAK }),
  hang('carpentry-saw', 36, 274, 58, { turn: -40 }),
  hang('screwdriver', 88, 274, 44, { turn: 225 }),
  hang('clamp', 136, 274, 50),
  hang('wrench', 186, 274, 46, { turn: 45 }),
  table({ x: -14, y: 420, width: 226, height: 104, depth: 0.09 }),
  row(
    412,
    ['toolbox', 164, 54],
    [paintTin('#2f6f9a'), 22, 38],
    ['hot-beverage', 118, 30],
    ['sponge', 210, 34],
  ),
  row(516, ['oil-drum', 56, 64], ['wood', 140, 52]),
];

const tackle = [
  fishingNet('M800 150Q860 196 930 150Q936 270 902 330Q850 350 806 300Q792 220 800 150Z'),
  lay(starfish, 842, 222, 44, { turn: 14 }),
  lay(buoy('#d8842c'), 898, 232, 58, { turn: -8 }),
  lay('spiral-shell', 850, 292, 38),
  hang('fishing-pole', 782, 330, 66),
  shelf({ x: 940, y: 252, width: 100 }),
  signboard('BOATS FOR HIRE', 944, 176, { size: 14, turn: 3 }),
  [oar(962, 500, 4, '#2f6f9a'), oar(1002, 504, -3, CRIMSON)],
  barrel({ x: 862, y: 432, width: 84, height: 88 }),
  stand(lobsterPot, 962, 540, 88),
  hang('ring-buoy', 243, 300, 66),
];

const decking = [
  crate({ x: -8, y: 566, width: 96, height: 80, label: 'TAR' }),
  stand('rat', 46, 560, 50),
  stand(ropeCoil, 126, 628, 72),
  lay('paintbrush', 268, 606, 44, { turn: 30, squash: 0.8 }),
  stand('bucket', 708, 600, 50),
  lay('net-with-handle', 800, 600, 84, { turn: -30, squash: 0.7 }),
  stand('hiking-boot', 988, 626, 54),
  lay('broken-chain', 596, 614, 44, { turn: 35, squash: 0.8 }),
  [evidenceMarker(1, 552, 590), evidenceMarker(2, 836, 566)],
];

export default crimeScene({
  number: 7,
  title: 'The Boathouse',
  place: [shed, waterDoor, rafters, workbench, tackle, rowingBoat, decking],
  objects: [
    { prop: 'crab', size: 52, on: 578 },
    { prop: 'duck', size: 56, on: 434 },
    { prop: 'diving-mask', size: 52, on: 462 },
    { prop: propeller, size: 56, on: 413 },
    { prop: 'megaphone', size: 52, on: 250 },
    { prop: tobaccoPipe, size: 48, on: 444 },
    { prop: 'flashlight', size: 46, turn: -30, dy: -2 },
    { prop: 'ice-skate', size: 48, on: 462 },
    { prop: 'anchor', size: 74, turn: 24, squash: 0.85 },
    { prop: 'axe', size: 66, turn: -20, squash: 0.85 },
  ],
  front: [
    fishingNet(
      'M958 498Q930 500 924 544Q930 590 896 602q-26 8-16 22q30 12 60-4q14-30 36-46q-14-36 4-62Z',
    ),
    [hangingLantern(290, 232, 50), hangingLantern(742, 262, 80)],
  ],
  light: [
    glow(150, 360, 260, { strength: 0.2 }),
    glow(870, 480, 240, { strength: 0.2 }),
    beam('340,230 690,230 780,600 240,600', { colour: ICE, strength: 0.1 }),
  ],
});
