// The town across its frozen mere: the backdrop of the loading and home screens.
import { glow, vignette } from '../kit/light.js';
import { every, seeded } from '../kit/maths.js';
import { cottage, moon, mountains, nightSky, pineTree, snowCap } from '../kit/outdoors.js';
import { snowfall, snowGround, streetLamp, treeLine } from '../kit/outdoors.js';
import { CRIMSON, DUSK, ICE, INK, LAMPLIGHT, shade, SNOW } from '../kit/palette.js';
import { chalkOutline, evidenceMarker, footprints } from '../kit/police.js';
import { contactShadow } from '../kit/props.js';
import { HEIGHT, WIDTH } from '../kit/stage.js';
import { across, at, blurred, circle, downward, ellipse, faded, outline } from '../kit/svg.js';
import { path, picture, rect, stroke } from '../kit/svg.js';

const SHORE = 535;
const NEAR_FIRS = [
  [916, 706, 190],
  [1000, 750, 310],
  [6, 716, 250],
];
const WALLS = ['#5a3f52', '#3b4a6b', '#6b4a3c', '#3f5560', '#4b3f66'];

/** A curtain of northern lights whose hem waves about height y. */
function aurora(y, phase, colour) {
  const random = seeded(y);
  const light = downward([0, colour, 0], [0.85, colour, 0.34], [1, colour, 0]);
  return every(8, 0, WIDTH, (x) => {
    const hem = y + 42 * Math.sin(x / 150 + phase) + 12 * Math.sin(x / 47);
    const height = random(105, 150);
    return rect(x, hem - height, 10, height, light);
  });
}

const sky = [
  nightSky({ height: SHORE, horizon: '#6f8cc4' }),
  blurred(4, aurora(125, 2.6, '#58e0b8'), aurora(240, 0.6, '#62b8e8')),
  vignette(0.4),
  moon(790, 48, 29),
  mountains({ x: -60, y: SHORE - 20, width: WIDTH + 120, height: 290, haze: 0.4 }),
  mountains({ y: SHORE - 10, height: 130, haze: 0.2 }),
];

const clockTower = (x, y) =>
  at(
    { x, y },
    rect(-17, -92, 34, 92, across('#66587a', '#3a3352')),
    path('M-22-90Q-6-104 0-134Q6-104 22-90Z', across(SNOW, '#8fa6d0')),
    snowCap(-21, -52, 42, 4),
    glow(0, -73, 44, { strength: 0.6 }),
    circle(0, -73, 12, '#fff0c4', outline(INK, 2)),
    stroke('M0-82v9l-5-4', INK, 1.8),
    path('M-5-22v-14a5 5 0 0 1 10 0v14Z', LAMPLIGHT),
  );

function houses(y, smallest, largest) {
  const random = seeded(y);
  return every(largest * 1.1, 20, WIDTH, (x) => {
    const width = random(smallest, largest);
    return [
      at(
        { x: x + random(-12, 12), y, squash: random(0.85, 1.35) },
        cottage(0, 0, width, random.pick(WALLS)),
      ),
      glow(x, y - width / 3, width, { strength: 0.2 }),
    ];
  });
}

const town = [
  treeLine({ y: SHORE - 24, height: 62, haze: 0.45 }),
  rect(0, SHORE - 24, WIDTH, 26, downward('#7f98c8', '#b4c8e6')),
  houses(SHORE - 19, 30, 42),
  clockTower(812, SHORE - 10),
  houses(SHORE - 2, 40, 62),
];

const mere = [
  rect(0, SHORE, WIDTH, HEIGHT - SHORE, downward('#5f82bd', DUSK, '#1b2f5e')),
  faded(0.4, blurred(2.5, at({ y: SHORE * 1.9, squash: -0.9 }, town))),
  snowCap(-10, SHORE + 2, WIDTH + 20, 6),
  stroke('M560 630l50 8 26-9 60 11M610 638l-14 13M330 640l44-7 38 9', ICE, 1.2, { opacity: 0.5 }),
];

const COAT = across('#c79a5c', '#7d5f45', '#3a3346');

/** Seen from behind, with his feet at the origin, holding up a lantern. */
const detective = (pose) =>
  at(
    pose,
    contactShadow(0, 0, 120),
    path('M-21-50h17L-5 0h-26q0-7 11-9ZM4-50h17L20-9q11 2 11 9H6Z', '#171626'),
    stroke('M22-140L50-116 76-134', '#5d4c44', 16),
    stroke('M-24-140L-40-106-26-88', '#b08650', 16),
    path('M-14-158Q-33-152-30-130L-23-98-38-40Q0-28 38-40L23-98 30-130Q33-152 14-158Z', COAT),
    stroke('M0-92V-35M-13-88l-6 48M13-88l7 48M-27-128Q0-118 27-128', '#2a1c1466', 1.6),
    rect(-24, -103, 48, 8, '#3a2a24', { rx: 2 }),
    ellipse(0, -172, 13, 15, downward('#2a1c14', '#b9835e')),
    path('M-17-165Q0-158 17-165L19-153Q0-146-19-153Z', CRIMSON),
    path('M-10-156Q-34-166-58-150l9 4-4 9Q-32-152-8-149Z', shade(CRIMSON, 0.1)),
    path('M-16-180l3-21q7-3 13 1 6-4 13-1l3 21Z', COAT),
    rect(-16, -186, 32, 6, INK),
    ellipse(0, -178, 30, 5.5, COAT),
    glow(84, -106, 110, { strength: 0.6 }),
    stroke('M76-120q8-28 16 0', INK, 2),
    circle(82, -137, 6.5, '#2a2230'),
    rect(75, -118, 18, 24, '#fff3cf', { rx: 3, ...outline(INK, 2.5) }),
    path('M72-117l12-8 12 8ZM72-95h24v4H72Z', INK),
  );

const nearBank = [
  snowGround({ top: 660, colour: '#9db4dc' }),
  glow(200, 720, 260, { squash: 0.3, strength: 0.55 }),
  footprints([560, 744], [900, 716], DUSK),
  chalkOutline(338, 726, { scale: 0.56, colour: DUSK }),
  [evidenceMarker(1, 392, 696), evidenceMarker(2, 596, 712)],
  NEAR_FIRS.map(([x, y, height]) => [contactShadow(x, y, height * 0.6), pineTree(x, y, height)]),
  [contactShadow(74, 741, 70), streetLamp(74, 742, 330)],
  detective({ x: 168, y: 756, scale: 0.78 }),
];

export default {
  'Main_Bg.png': picture(WIDTH, HEIGHT, sky, town, mere, nearBank, snowfall()),
};
