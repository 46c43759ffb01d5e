/*
 * Draws its text as a picture, at construction and whenever the text changes.
 */
#include "engine/text_label.h"

#include "engine/runtime.h"

namespace engine {

TextLabel::TextLabel(std::string text, Font font) : text_(std::move(text)), font_(std::move(font)) {
    render();
}

void TextLabel::setText(std::string text) {
    // Equal text needs no new picture.
    if (text == text_) return;
    text_ = std::move(text);
    render();
}

void TextLabel::render() {
    setPicture(Runtime::current().ports().assets.lettering(text_, font_));
}

}  // namespace engine
