#pragma once

#include <memory>

#include "engine/node.h"

namespace engine {

/// A node that draws one picture, centred on its position.
class PictureNode : public Node {
public:
    Colour tint;

protected:
    void setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }

    /// How much of the width is drawn, from the left edge.
    virtual float shownShare() const { return 1; }

private:
    Size contentSize() const final { return picture_->size(); }
    void draw(View& view) const final;

    std::shared_ptr<const Picture> picture_;
};

}  // namespace engine
