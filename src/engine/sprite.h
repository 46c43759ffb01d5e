#pragma once

#include <string>

#include "engine/picture_node.h"

namespace engine {

/// Shows an image file.
class Sprite : public PictureNode {
public:
    explicit Sprite(const std::string& image) { setImage(image); }

    const std::string& image() const { return image_; }
    void setImage(const std::string& image);

private:
    std::string image_;
};

/// A sprite that fills from its left edge.
class ProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    float percentage = 0;

private:
    float shownShare() const override { return percentage / 100; }
};

}  // namespace engine
