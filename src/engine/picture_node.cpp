/*
 * Draws the picture only if its box meets the screen and some of its width is shown.
 */
#include "engine/picture_node.h"

namespace engine {

void PictureNode::draw(View& view) const {
    const Box screen{0, 0, view.size().width, view.size().height};
    if (!box().intersects(screen) || shownShare() <= 0) return;
    view.draw(*picture_,
              {scenePosition(), contentSize() * scale, rotation, tint, opacity, shownShare()});
}

}  // namespace engine
