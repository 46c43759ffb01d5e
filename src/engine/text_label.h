#pragma once

#include <string>

#include "engine/picture_node.h"
#include "engine/ports/assets.h"

namespace engine {

/// One line of text, as large as its letters.
class TextLabel final : public PictureNode {
public:
    TextLabel(std::string text, Font font);

    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    void render();

    std::string text_;
    Font font_;
};

}  // namespace engine
