// Turns pictures into pixels.
import { Resvg } from '@resvg/resvg-js';
import { FONT_FILES } from './fonts.js';
import { element } from './svg.js';

const rendered = new WeakMap();

function render(picture) {
  if (!rendered.has(picture)) {
    const fontFiles = picture.svg.includes('<text') ? Object.values(FONT_FILES) : [];
    const font = { loadSystemFonts: false, fontFiles };
    rendered.set(picture, new Resvg(picture.svg, { font }).render());
  }
  return rendered.get(picture);
}

export const toPng = (picture) => render(picture).asPng();

/** A finished picture as part of another, without drawing it a second time. */
export function embed(picture) {
  const href = `data:image/png;base64,${toPng(picture).toString('base64')}`;
  return element('image', { width: picture.width, height: picture.height, href });
}

/** The smallest box around the pixels whose alpha is above `faintest` (0 to 255). */
export function inkBounds(picture, faintest) {
  const { pixels, width, height } = render(picture);
  const box = { left: width, top: height, right: 0, bottom: 0 };
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (pixels[(y * width + x) * 4 + 3] <= faintest) continue;
      box.left = Math.min(box.left, x);
      box.top = Math.min(box.top, y);
      box.right = Math.max(box.right, x + 1);
      box.bottom = Math.max(box.bottom, y + 1);
    }
  }
  if (box.right === 0) throw new Error('the drawing is empty');
  return box;
}
