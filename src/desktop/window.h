#pragma once

#include "desktop/sdl_view.h"

namespace desktop {

/// A view in a resizable window. The picture keeps its proportions, between black bars if need be.
class Window final : public SdlView {
public:
    /// Throws if there is no display.
    explicit Window(engine::Size size);
    ~Window() override;

    /// Applies the context attributes that the game has chosen, and opens at the visible size or as
    /// near it as the desktop has room for. Throws if no window can be had.
    void open(const std::string& name) override;

    SDL_Renderer* renderer() const override { return renderer_.get(); }

private:
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
};

}  // namespace desktop
