#pragma once

#include "desktop/sdl_handle.h"
#include "engine/ports/view.h"

namespace desktop {

class SdlPicture final : public engine::Picture {
public:
    /// Copies the pixels to the renderer, which must outlive the picture. Throws if it refuses
    /// them.
    SdlPicture(SDL_Renderer* renderer, Surface pixels);

    engine::Size size() const override { return size_; }
    SDL_Texture* texture() const { return texture_.get(); }

    /// Whether it can be drawn without blending.
    bool isOpaque() const { return isOpaque_; }

private:
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    engine::Size size_;
    bool isOpaque_ = false;
};

}  // namespace desktop
