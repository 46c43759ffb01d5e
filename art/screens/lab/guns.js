// Firearms, all pointing left.
import { every } from '../../kit/maths.js';
import { at } from '../../kit/svg.js';
import { ash, brass, gleam, groove, gunmetal, ivory, screw, steel, walnut } from './materials.js';

/** A trigger in its guard, which hangs from (x, y). */
const trigger = (x, y, metal, scale = 1) =>
  at(
    { x, y, scale },
    steel('M6-4Q10 22-12 36Q22 30 22-4Z'),
    metal('M-46-4C-52 72 52 72 48-4H38C40 58-42 58-36-4Z'),
  );

/** A hammer that turns on (x, y). */
const cock = (x, y, scale = 1) =>
  at({ x, y, scale }, steel('M-20 10L-22-26Q-6-40 8-36L30-54Q42-52 38-42L16-20 20 10Z'));

export const revolver = [
  trigger(16, -48, brass),
  cock(72, -114),
  brass('M-236-132Q-232-154-208-152L-202-132Z'),
  gunmetal('M-196-100H-70V-80H-188Q-198-82-196-100Z'),
  steel('M-244-134H-70V-98H-244Z'),
  steel('M-252-138H-238V-94H-252Z'),
  gleam('M-228-124H-92'),
  gunmetal(
    'M-80-142Q-78-152-66-152H36Q52-150 60-128Q80-96 122-72' +
      'L132-40 76-20Q68-42 50-42H-46Q-80-48-80-80Z',
  ),
  steel('M-52-138H22Q30-138 30-128V-74Q30-64 22-64H-52Q-60-64-60-74V-128Q-60-138-52-138Z'),
  [-122, -101, -80].map((y) => groove(`M-50 ${y}H-4`, 10)),
  groove('M14-136V-66'),
  groove('M46-104q18-2 16 14q-2 10-11 5M66-84q16-2 24 14', 2),
  [screw(52, -60), screw(-44, -53, 4)],
  brass('M104 124L192 108Q200 130 184 136L118 148Q102 146 104 124Z'),
  walnut('M74-26Q84-62 122-70C164-40 186 40 192 112L104 128C112 70 100 10 74-26Z'),
  every(15, 0, 90, (drop) => groove(`M${112 + drop / 9} ${36 + drop * 0.8}l52-16`, 2)),
  gleam('M128-52Q154-24 166 20', 3),
  screw(126, -8, 10),
];

export const automatic = [
  trigger(10, -46, gunmetal, 1.1),
  cock(168, -84, 0.8),
  steel('M-206-108H-180V-78H-206Z'),
  gunmetal('M-178-120l6-14h16v14ZM124-120v-14h18v14Z'),
  gunmetal(
    'M-150-70H166Q176-52 196-44Q156-40 152-16L192 130Q192 142 178 142H88Q74 142 72 128' +
      'L46-14Q42-38 20-40H-136Q-150-42-150-70Z',
  ),
  steel('M-190-122H150Q168-118 168-68H-180Q-190-70-190-80Z'),
  every(11, 92, 150, (x) => groove(`M${x}-112l-5 36`)),
  gunmetal('M-20-122H50V-98H-20Z'),
  gleam('M-176-110H-36'),
  walnut('M70-34H132L172 122H96Z'),
  every(16, 0, 90, (drop) => groove(`M${90 + drop / 5} ${12 + drop}l44-10`, 2)),
  [screw(104, -16), screw(134, 106), screw(-6, -54, 5)],
];

export const flintlock = [
  trigger(56, -2, brass, 0.85),
  cock(104, -52, 1.1),
  steel('M36-50Q24-80 36-104L48-100Q42-76 56-50Z'),
  ash('M-226-32H-100V-22H-226Z'),
  gunmetal('M-244-62L80-68V-34H-244Z'),
  brass('M-254-68H-236V-30H-254Z'),
  walnut(
    'M-170-44H70L84-64C170-56 226 10 240 84L180 104C168 44 140 6 96 4H0L-160-14Q-174-20-170-44Z',
  ),
  brass('M-130-66H-112V-8H-130ZM-40-68H-22V2H-40Z'),
  brass('M172 94L240 72C268 126 190 152 172 94Z'),
  steel('M24-38H110Q140-30 146-14H40Q22-18 24-38Z'),
  [screw(48, -26, 5), screw(108, -26, 5), gleam('M150-34Q200 2 218 56', 3)],
];

export const derringer = [
  steel('M20 6Q26 50 0 70Q46 60 48 6Z'),
  cock(78, -70, 1.2),
  gunmetal('M-176-102l6-16h14v16Z'),
  [-102, -60].map((y) => [
    steel(`M-180 ${y}H10v42H-180q-10-21 0-42Z`),
    gleam(`M-166 ${y + 11}H-20`),
  ]),
  brass('M0-106H40Q56-70 96-58L130-20 70 28Q56 14 30 14H-70Q-90 10-92-18H0Z'),
  ivory('M62 14Q70-36 108-46C176-10 204 70 176 120C150 150 96 140 100 106Q104 52 62 14Z'),
  groove('M22-76q26 4 18 26q-10 12-16-2M-60-2q20-12 40 0t40 0M128 70q14 16 6 40', 2.5),
  [screw(126, 30, 10), screw(50, -20)],
];

export const shotgun = [
  trigger(76, 8, gunmetal, 0.6),
  cock(84, -22, 0.55),
  [-34, -16].map((y) => gunmetal(`M-274 ${y}H30v18H-274Z`)),
  gleam('M-264-29H10', 3),
  walnut('M-140-6H24V18H-110Q-138 14-140-6Z'),
  walnut('M90-26Q130-12 150-6L170-14 266-4V82L150 30Q124 34 120 22L90 14Z'),
  steel('M20-36H72Q100-32 102-16V16H20Z'),
  brass('M264-6H276V86L264 82Z'),
  groove('M172 6L250 18M176 22L250 46M52-14q16-10 30 4', 2),
  screw(38, 0, 5),
];

export const blunderbuss = [
  trigger(76, 14, brass, 0.65),
  cock(92, -20, 0.8),
  brass('M-256-66Q-210-34-130-32H70V2H-130Q-210 4-256 36Z'),
  brass('M-258-70C-276-60-276 30-258 40C-244 30-244-60-258-70Z'),
  groove('M-260-52V22', 9),
  ash(
    'M-130-10H60L72-28Q130-16 152-2L176-10 262 6Q250 50 256 98L146 36 100 20H-100Q-130 16-130-10Z',
  ),
  gunmetal('M-92-35H-76V22H-92ZM-14-35H2V22H-14ZM34-10H104L124 10H40Z'),
  groove('M176 12L240 30M178 30L238 62', 2),
  [screw(54, 0, 5), gleam('M-228-38Q-190-22-110-22')],
];
