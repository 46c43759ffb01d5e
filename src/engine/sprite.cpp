/*
 * Loads the named image through the runtime's assets and shows it.
 */
#include "engine/sprite.h"

#include "engine/runtime.h"

namespace engine {

void Sprite::setImage(const std::string& image) {
    image_ = image;
    setPicture(Runtime::current().ports().assets.picture(image));
}

}  // namespace engine
