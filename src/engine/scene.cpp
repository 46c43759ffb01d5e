/*
 * Walks the tree from back to front, advancing every node but drawing only those that can be seen.
 */
#include "engine/scene.h"

namespace engine {

void Scene::advanceAll(Duration elapsed) {
    inDrawingOrder([elapsed](Node& node) { node.advance(elapsed); });
}

void Scene::drawAll(View& view) {
    inDrawingOrder([&view](const Node& node) {
        const bool hasArea = node.scale.x != 0 && node.scale.y != 0;
        if (hasArea && node.opacity > 0 && node.isShown()) node.draw(view);
    });
}

}  // namespace engine
