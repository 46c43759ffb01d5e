#include "desktop/sdl_picture.h"

#include <bit>
#include <cstddef>
#include <span>

namespace desktop {
namespace {

/// The one format that every renderer draws without converting it first.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

std::span<Uint32> rowOf(const SDL_Surface& surface, int y) {
    void* start = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return {static_cast<Uint32*>(start), static_cast<std::size_t>(surface.w)};
}

/// PNG files decode with red and blue the other way round. Swapping them in place spares the copy
/// that a general conversion makes.
void swapRedAndBlue(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (Uint32& pixel : rowOf(surface, y)) {
            pixel = (pixel & 0xff00ff00) | std::rotl(pixel & 0x00ff00ff, 16);
        }
    }
}

bool hasOnlyOpaquePixels(const SDL_Surface& surface) {
    Uint32 commonBits = ~Uint32{0};
    for (int y = 0; y < surface.h && commonBits >> 24 == SDL_ALPHA_OPAQUE; ++y) {
        for (const Uint32 pixel : rowOf(surface, y)) commonBits &= pixel;
    }
    return commonBits >> 24 == SDL_ALPHA_OPAQUE;
}

}  // namespace

SdlPicture::SdlPicture(SDL_Renderer* renderer, Surface pixels) {
    if (pixels && pixels->format->format == SDL_PIXELFORMAT_ABGR8888) {
        swapRedAndBlue(*pixels);
    } else if (pixels && pixels->format->format != kFormat) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), kFormat, 0));
    }
    if (!pixels) throw std::runtime_error(SDL_GetError());

    texture_.reset(
        SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    if (!texture_ || SDL_UpdateTexture(texture(), nullptr, pixels->pixels, pixels->pitch) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture(), SDL_ScaleModeLinear);
    size_ = {static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    isOpaque_ = hasOnlyOpaquePixels(*pixels);
}

}  // namespace desktop
