// The two fonts that the game asks for by name.
import { readFileSync } from 'node:fs';
import { FONT_FILES } from '../kit/fonts.js';

export default {
  'American Typewriter.ttf': readFileSync(FONT_FILES.typewriter),
  'fonts/arial.ttf': readFileSync(FONT_FILES.sans),
};
