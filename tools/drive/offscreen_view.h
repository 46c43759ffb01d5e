#pragma once

#include <SDL_image.h>

#include "desktop/sdl_view.h"

namespace drive {

/// A view that draws into memory, and so needs no display.
class OffscreenView : public desktop::SdlView {
public:
    using SdlView::SdlView;

    void open(const std::string& /*name*/) override {
        pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelWidth(), pixelHeight(), 32,
                                                     SDL_PIXELFORMAT_RGB888));
        if (pixels_) renderer_.reset(SDL_CreateSoftwareRenderer(pixels_.get()));
        if (!renderer_) throw desktop::sdlFailure("cannot draw off screen");
    }

    SDL_Renderer* renderer() const override { return renderer_.get(); }

    /// Writes what was last drawn. Throws if it can't.
    void savePng(const std::string& file) const {
        if (IMG_SavePNG(pixels_.get(), file.c_str()) != 0) {
            throw desktop::sdlFailure("cannot write " + file);
        }
    }

private:
    desktop::Surface pixels_;
    desktop::Renderer renderer_;
};

}  // namespace drive
