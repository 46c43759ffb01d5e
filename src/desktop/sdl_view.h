#pragma once

#include <vector>

#include "desktop/sdl_handle.h"
#include "engine/ports/view.h"

namespace desktop {

/// Draws with an SDL renderer. A subclass supplies the renderer when it is opened.
class SdlView : public engine::View {
public:
    explicit SdlView(engine::Size size);

    bool isOpen() const final { return renderer() != nullptr; }
    engine::Size size() const final { return size_; }

    void clear() override;
    void draw(const engine::Picture& picture, const engine::Quad& quad) override;
    void draw(const engine::Picture& picture, std::span<const engine::Speck> specks,
              engine::Colour tint, engine::Blend blend) override;
    void darken(std::uint8_t opacity) override;
    void present() override { SDL_RenderPresent(renderer()); }

    /// Null until the view is open.
    virtual SDL_Renderer* renderer() const = 0;

protected:
    int pixelWidth() const { return static_cast<int>(size_.width); }
    int pixelHeight() const { return static_cast<int>(size_.height); }

    /// SDL's y axis points down.
    SDL_FRect toRect(engine::Point centre, engine::Size size) const;

    /// Of the specks that were drawn last.
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

private:
    engine::Size size_;
    std::vector<SDL_Vertex> vertices_;  // Kept between draws for its capacity.
};

}  // namespace desktop
