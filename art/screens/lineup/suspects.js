// The suspects' police photographs. Each is opaque, as it must hide the touch target behind it.
import { sheet } from '../../kit/interface.js';
import { glow } from '../../kit/light.js';
import { every } from '../../kit/maths.js';
import { INK, LAMPLIGHT, NIGHT, PAPER } from '../../kit/palette.js';
import { at, clipped, downward, outline, picture, rect } from '../../kit/svg.js';
import { shadowed, stroke, text } from '../../kit/svg.js';
import { head, neck } from './face.js';
import { PEOPLE } from './people.js';
import { pin } from './pin.js';

const photo = (fill, more) => rect(14, 9, 212, 198, fill, more);

const heightChart = [
  photo(downward('#6f8db4', '#4a638c')),
  glow(110, 100, 150, { colour: PAPER, strength: 0.6 }),
  every(28, 24, 200, (y) =>
    stroke(`M14 ${y}H226M14 ${y + 14}h10M216 ${y + 14}h10`, '#24355255', 1.5),
  ),
];

const figure = (person) => [
  person.behind,
  neck(person.skin, person.neckWidth ?? 18),
  person.clothes,
  head(person),
  person.front,
];

const placard = ({ name, height, hand }) => [
  rect(14, 207, 212, 40, '#171a26'),
  text(name, 120, 223, 17, PAPER),
  text(height, 21, 241, 18, LAMPLIGHT, { textAnchor: 'start' }),
  text(`${hand}-handed`, 219, 241, 18, LAMPLIGHT, { textAnchor: 'end' }),
];

// The canvas's last rows stay empty: the clue panel reaches over those of the lowest photograph.
const mugshot = (person) =>
  picture(
    240,
    280,
    shadowed({ dx: 1, blur: 2, opacity: 0.7 }, sheet({ x: 6, y: 1, width: 228, height: 251 })),
    clipped(
      photo(),
      heightChart,
      at({ x: 120, y: 110 }, shadowed({ dx: 6, colour: NIGHT, opacity: 0.35 }, figure(person))),
    ),
    photo('none', outline(INK, 1.2)),
    placard(person),
    [pin(20, 8), pin(220, 8)],
  );

export default Object.fromEntries(
  PEOPLE.map((person, i) => [`Criminal_${i + 1}.png`, mugshot(person)]),
);
