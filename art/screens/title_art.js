// What the loading screen, the home screen and the panels have in common.
import { SERIF } from '../kit/interface.js';
import { ICE, NIGHT, SNOW } from '../kit/palette.js';
import { fromDesign } from '../kit/stage.js';
import { at, centredPicture, downward, outline, shadowed, text } from '../kit/svg.js';

const FROST = downward([0.25, '#fff'], [0.5, SNOW], [0.58, ICE], [0.85, '#6f9fd8']);

/** The part of a drawing in the screen's coordinates that the game places at a design point. */
export function cutOut(designPoint, [width, height], ...drawing) {
  const [x, y] = fromDesign(designPoint);
  return centredPicture(width, height, at({ x: -x, y: -y }, drawing));
}

/** Raised lettering centred on x, with its baseline at y. */
export function titleWord(word, x, y, size, paint = FROST) {
  const layer = (drop, fill, edge) => text(word, x, y + drop, size, fill, { ...SERIF, ...edge });
  return [
    shadowed({ dy: size / 30, blur: size / 30 }, layer(size / 40, NIGHT, outline(NIGHT, size / 9))),
    layer(size / 32, '#3a5a9a', outline('#3a5a9a', size / 60)),
    layer(0, paint, outline(paint, size / 60)),
  ];
}
