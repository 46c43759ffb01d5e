// The font files, where Debian's packages put them.
export const FONT_FILES = {
  typewriter: '/usr/share/fonts/opentype/courier-prime/Courier Prime Bold.otf',
  serif: '/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf',
  sans: '/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf',
};
