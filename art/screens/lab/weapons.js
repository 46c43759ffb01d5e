// Each weapon twice: as it lies in the lab's panel, and as the scanner sees it.
import { drawnProp, posed } from '../../kit/props.js';
import { at, centredPicture, dropShadow, element, filtered } from '../../kit/svg.js';
import { shadowed, text } from '../../kit/svg.js';
import { automatic, blunderbuss, derringer, flintlock, revolver, shotgun } from './guns.js';
import { bandage, cleaver, dagger, fireAxe, hammer, hatchet } from './hand_weapons.js';
import { huntingKnife, spoon } from './hand_weapons.js';
import { PHOSPHOR, SCAN_GLASS } from './scanner_layout.js';

// The caption, the drawing, and the ends of the panel picture's name and of the scan's.
const WEAPONS = [
  ['PISTOL', automatic, 'Gun1', 'Gun_1_6_10_17'],
  ['FLINTLOCK', flintlock, 'Gun2', '5'],
  ['REVOLVER', revolver, 'Gun3', '8_16_26'],
  ['SHOTGUN', shotgun, 'Gun4', '11_18_22'],
  ['POCKET PISTOL', derringer, 'Gun5', '13_29'],
  ['BLUNDERBUSS', blunderbuss, 'Gun6', '23'],
  ['HUNTING KNIFE', huntingKnife, 'knife1', 'Knife_2_21'],
  ['DAGGER', dagger, 'knife2', 'Knife_4'],
  // Case 14 pairs this scan with the hatchet, so its shape and caption must pass for either.
  ['HEAVY BLADE', cleaver, 'Knife3', '14_19_24_28'],
  ['HATCHET', hatchet, 'Axe1', 'Axe_3_14_25_27'],
  ['FIRE AXE', fireAxe, 'Axe2', '12'],
  ['HAMMER', hammer, 'Hammer1', '7_30'],
  ['BANDAGE', bandage, 'Banded', '9'],
  ['SILVER SPOON', spoon, 'Spoon', '20'],
];

// Brightness becomes shades of blue-green, with a halo.
const X_RAY = [
  element('feColorMatrix', {
    values: '.4 .5 .1 0 -.1 .35 .45 .1 0 .26 .25 .35 .1 0 .42 0 0 0 1 0',
  }),
  dropShadow({ dy: 0, blur: 5, colour: PHOSPHOR, opacity: 0.8 }),
];

/** The prop, turned, as large as fits in a box around the origin. */
function fitted(prop, width, height, turn) {
  const shape = posed(prop, width, { turn });
  return at({ scale: Math.min(width / shape.width, height / shape.height) }, shape.drawing);
}

const panelPicture = (prop) =>
  centredPicture(204, 92, shadowed({ dy: 2, blur: 1.5 }, fitted(prop, 190, 82, 4)));

const scanPicture = (prop) =>
  centredPicture(
    SCAN_GLASS.width,
    SCAN_GLASS.height,
    at({ y: -12 }, filtered({ primitives: X_RAY }, fitted(prop, 212, 150, 18))),
    text(prop.name, 0, 92, 17, PHOSPHOR, { letterSpacing: 1.5 }),
  );

export default Object.fromEntries(
  WEAPONS.flatMap(([caption, drawing, panelName, scanName]) => {
    const prop = drawnProp(caption, at({ x: 64, y: 64, scale: 0.22 }, drawing));
    return [
      [`Lab_Panal_${panelName}.png`, panelPicture(prop)],
      [`Lab_Scan_${scanName}.png`, scanPicture(prop)],
    ];
  }),
);
