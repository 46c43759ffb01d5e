/*
 * Loads pictures, lettering and particle effects, and puts a chequerboard in place of whatever
 * fails, so that a missing file is reported but the scene goes on. Pixels of every origin pass
 * through upload(), which makes a texture for the view's renderer. Pictures are shared for as long
 * as somebody holds them, fonts stay open until the end, and lettering is made anew on each call.
 */
#include "desktop/sdl_assets.h"

#include <SDL_image.h>

#include <algorithm>

#include "desktop/particle_file.h"
#include "desktop/sdl_picture.h"

namespace desktop {
namespace {

constexpr int kPlaceholderSide = 64;

/// A chequerboard that nobody could take for the game's art.
Surface placeholder(int width, int height) {
    constexpr int kCell = 8;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; y += kCell) {
        for (int x = 0; x < width; x += kCell) {
            const SDL_Rect cell{x, y, kCell, kCell};
            // Cells alternate along both axes: the one at (0, 0) is magenta, those at (8, 0) and
            // (0, 8) dark grey. Filling clips at the edge, so the sides need not be multiples of
            // 8.
            SDL_FillRect(surface.get(), &cell, (x + y) / kCell % 2 == 0 ? 0xffff00ff : 0xff202020);
        }
    }
    return surface;
}

}  // namespace

SdlAssets::SdlAssets(AssetFolder& folder, const SdlView& view) : folder_(folder), view_(view) {
    if (TTF_Init() != 0) throw sdlFailure("cannot start the font renderer");
}

SdlAssets::~SdlAssets() {
    // Fonts have to be closed while the library still runs, and the members would be destroyed
    // only after this body.
    fonts_.clear();
    TTF_Quit();
}

std::shared_ptr<const engine::Picture> SdlAssets::picture(const std::string& name) {
    // A new name gets an empty weak pointer here, whose lock is null just like that of a picture
    // already released.
    auto picture = pictures_[name].lock();
    if (picture) return picture;
    try {
        // A file that cannot be decoded gives a null surface, at which the picture's constructor
        // throws with SDL's reason.
        picture = upload(Surface(IMG_Load(folder_.pathOf(name).c_str())));
    } catch (const std::runtime_error& error) {
        folder_.reportMissing(name, error.what());
        picture = upload(placeholder(kPlaceholderSide, kPlaceholderSide));
    }
    // The placeholder is remembered as well, so the file is tried again only once nobody holds
    // that.
    pictures_[name] = picture;
    return picture;
}

std::shared_ptr<const engine::Picture> SdlAssets::lettering(const std::string& text,
                                                            const engine::Font& font) {
    if (TTF_Font* face = openFont(font)) {
        constexpr SDL_Color kWhite{255, 255, 255, SDL_ALPHA_OPAQUE};
        // The text is white because a tint multiplies the pixels, so white can take on any colour.
        // An empty string would have no width, which the library refuses, hence the space.
        Surface pixels(TTF_RenderUTF8_Blended(face, text.empty() ? " " : text.c_str(), kWhite));
        if (pixels) return upload(std::move(pixels));
        folder_.reportMissing(font.file, SDL_GetError());
    }
    // Half the font size per byte roughly matches the width of text: 5 bytes at size 20 give 50 by
    // 20. The minimum of 1 keeps an empty text from asking for no width.
    const int letters = std::max(1, static_cast<int>(text.size()));
    return upload(placeholder(letters * font.size / 2, font.size));
}

engine::ParticleEffect SdlAssets::particleEffect(const std::string& name) {
    ParticleFile file;
    try {
        file = readParticleFile(folder_.pathOf(name));
        file.effect.picture = picture(file.pictureName);
    } catch (const std::runtime_error& error) {
        folder_.reportMissing(name, error.what());
        // If reading threw, the effect still has its defaults, so it needs enough set here for the
        // placeholder to show at its full size.
        file.effect.picture = upload(placeholder(kPlaceholderSide, kPlaceholderSide));
        file.effect.rate = 1;
        file.effect.lifespan = {2, 2};
        file.effect.size = {kPlaceholderSide, kPlaceholderSide};
    }
    return file.effect;
}

TTF_Font* SdlAssets::openFont(const engine::Font& font) {
    // A failed font keeps its null entry, so it is opened once and not for each text. Every size
    // of a file is a face of its own.
    const auto [entry, isNew] = fonts_.try_emplace({font.file, font.size});
    if (isNew) {
        entry->second.reset(TTF_OpenFont(folder_.pathOf(font.file).c_str(), font.size));
        if (!entry->second) folder_.reportMissing(font.file, SDL_GetError());
    }
    return entry->second.get();
}

std::shared_ptr<const engine::Picture> SdlAssets::upload(Surface pixels) const {
    return std::make_shared<SdlPicture>(view_.renderer(), std::move(pixels));
}

}  // namespace desktop
