/*
 * Draws the engine's pictures, particles and shading with an SDL renderer. Callers give centres in
 * a space whose y grows upwards, and toRect() turns them into SDL's corner-based rectangles with y
 * growing downwards. Single pictures are copied one at a time, while all the specks of an effect
 * go out as one batch of triangles. Colour, opacity and blending are state that stays on the
 * texture or renderer, so each drawing method sets what it needs first.
 */
#include "desktop/sdl_view.h"

#include <cmath>
#include <iterator>

#include "desktop/sdl_picture.h"

namespace desktop {
namespace {

/// Where the corners of a quad's two triangles lie in it.
constexpr SDL_FPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

/// All pictures come from `SdlAssets`.
const SdlPicture& ours(const engine::Picture& picture) {
    // The cast is unchecked, so a picture of any other class would be undefined behaviour here.
    return static_cast<const SdlPicture&>(picture);
}

// Pictures are shared and a texture keeps its settings, so all three are set each time; otherwise
// one user's tint would show up in the next one's drawing.
SDL_Texture* prepare(const SdlPicture& picture, engine::Colour tint, Uint8 opacity,
                     SDL_BlendMode blend) {
    SDL_SetTextureColorMod(picture.texture(), tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(picture.texture(), opacity);
    SDL_SetTextureBlendMode(picture.texture(), blend);
    return picture.texture();
}

}  // namespace

SdlView::SdlView(engine::Size size) : size_(size) {
    // More than any of the game's effects has alive at once, so that no frame allocates.
    constexpr std::size_t kSpecks = 512;
    // Six corners for each of 512 specks make 3072 vertices. A larger effect still works, but the
    // vector then has to grow.
    vertices_.reserve(kSpecks * std::size(kCorners));
}

void SdlView::clear() {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
}

void SdlView::draw(const engine::Picture& picture, const engine::Quad& quad) {
    // Whole turns count as none, so 720 degrees still takes the plain copy.
    const bool isTurned = std::fmod(quad.rotation, 360.0f) != 0;
    // Blending can be left out only if every pixel of the target is fully covered. A turned
    // picture leaves the corners of its bounds open and has soft edges.
    const bool covers = ours(picture).isOpaque() && quad.opacity == engine::kOpaque && !isTurned;
    SDL_Texture* texture = prepare(ours(picture), quad.tint, quad.opacity,
                                   covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // Source and target are cut by the same share, so the picture is revealed from the left and
    // not squeezed: a quarter of a picture 200 wide takes 50 of its pixels. The target's left edge
    // comes from the full size and stays put as the share grows.
    const SDL_Rect source{0, 0, static_cast<int>(picture.size().width * quad.shownShare),
                          static_cast<int>(picture.size().height)};
    SDL_FRect target = toRect(quad.centre, quad.size);
    target.w *= quad.shownShare;
    // Between two pixels, lettering and fine lines would blur.
    target.x = std::round(target.x);
    target.y = std::round(target.y);

    if (isTurned) {
        SDL_RenderCopyExF(renderer(), texture, &source, &target, quad.rotation, nullptr,
                          SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer(), texture, &source, &target);
    }
}

void SdlView::draw(const engine::Picture& picture, std::span<const engine::Speck> specks,
                   engine::Colour tint, engine::Blend blend) {
    // Clearing keeps the capacity, so the reserved memory serves every frame.
    vertices_.clear();
    for (const engine::Speck& speck : specks) {
        const SDL_FRect rect = toRect(speck.centre, speck.size);
        const SDL_Color colour{tint.red, tint.green, tint.blue, speck.opacity};
        for (const SDL_FPoint corner : kCorners) {
            vertices_.push_back(
                {{rect.x + corner.x * rect.w, rect.y + corner.y * rect.h}, colour, corner});
        }
    }
    // Tint and opacity are already in the vertices, where SDL_RenderGeometry looks for them; it
    // ignores the texture's own.
    SDL_Texture* texture =
        prepare(ours(picture), {}, engine::kOpaque,
                blend == engine::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // Without an index list the vertices are taken in threes, which is why the two corners on the
    // diagonal appear twice in each speck.
    SDL_RenderGeometry(renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
}

void SdlView::darken(std::uint8_t opacity) {
    // In SDL's default mode the fill would replace the scene with black and not shade it.
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, opacity);
    SDL_RenderFillRect(renderer(), nullptr);
}

SDL_FRect SdlView::toRect(engine::Point centre, engine::Size size) const {
    // In a view 768 high, a centre of (100, 700) and a size of 40 by 20 give a left edge of 80 and
    // a top of 768 - 700 - 10 = 58.
    return {centre.x - size.width / 2, size_.height - centre.y - size.height / 2, size.width,
            size.height};
}

}  // namespace desktop
