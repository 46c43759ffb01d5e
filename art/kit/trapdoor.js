// A way down through the floor.
import { ladder } from './equipment.js';
import { OAK, shade } from './palette.js';
import { WIDTH } from './stage.js';
import { recede } from './surfaces.js';
import { clipped, outline, polygon, rect, shadowed, stroke } from './svg.js';

/** An open hatch with a ladder in it. (x, y) is its near left corner; `below` paints the hole. */
export function trapdoor({ x, y, width, below }) {
  const far = (corner) => recede(corner, 0.12);
  const [lip, hinge] = [
    [x, y],
    [x + width, y],
  ];
  const acrossLid = (share) => [x + width + 36 * share, y - 66 * share];
  const seam = (share) => `M${acrossLid(share)}L${far(acrossLid(share))}`;
  const lid = [hinge, acrossLid(1), far(acrossLid(1)), far(hinge)];
  const [rail, rim] = far([x + width / 2 - 12, y]);
  return [
    polygon([hinge, far(hinge), far(lip), lip], below, outline(shade(OAK, -0.25), 7)),
    clipped(rect(0, 0, WIDTH, y - 3), ladder([rail, rim - 14], [rail, y + 20])),
    shadowed({}, polygon(lid, OAK, outline(shade(OAK, -0.6), 3))),
    stroke([0.25, 0.5, 0.75].map(seam).join(''), shade(OAK, -0.45), 2),
  ];
}
