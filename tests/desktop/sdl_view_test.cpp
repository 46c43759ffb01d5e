// From a PNG file to the pixels on the screen.
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "desktop/sdl_assets.h"
#include "drive/offscreen_view.h"
#include "support/scratch_folder.h"

using namespace engine;
using namespace testing;

namespace {

// Members are built in order, so the assets receive the folder and a view that is opened only
// afterwards, in the constructor's body.
class Pixels : public Test {
protected:
    Pixels() { view.open(""); }

    std::shared_ptr<const Picture> plainPicture(const std::string& name, SDL_Color colour) {
        const desktop::Surface pixels(
            SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        // Filling stores the alpha as it is, without blending, so the PNG holds exactly this
        // colour.
        SDL_FillRect(pixels.get(), nullptr,
                     SDL_MapRGBA(pixels->format, colour.r, colour.g, colour.b, colour.a));
        IMG_SavePNG(pixels.get(), (scratch / name).c_str());
        return assets.picture(name);
    }

    std::array<Uint8, 3> colourAt(Point point) const {
        // Points count upwards from the bottom and SDL's rows downwards from the top: in a view
        // 100 high, a y of 75 is row 25.
        const SDL_Rect pixel{static_cast<int>(point.x),
                             static_cast<int>(view.size().height - point.y), 1, 1};
        std::array<Uint8, 3> colour{};
        SDL_RenderReadPixels(view.renderer(), &pixel, SDL_PIXELFORMAT_RGB24, colour.data(), 3);
        return colour;
    }

    ScratchFolder scratch;
    desktop::AssetFolder folder{scratch / ""};
    drive::OffscreenView view{{100, 100}};
    desktop::SdlAssets assets{folder, view};
};

/// Blending may round either way.
auto isAbout(Colour colour) {
    // An expected 110 accepts 107 to 113.
    const auto near = [](int value) { return AllOf(Ge(value - 3), Le(value + 3)); };
    return ElementsAre(near(colour.red), near(colour.green), near(colour.blue));
}

TEST_F(Pixels, EachWayOfDrawingGivesItsColourInItsPlace) {
    constexpr Colour kGround{20, 40, 100};
    const auto ground = plainPicture("ground.png", {20, 40, 100, 255});
    const auto orange = plainPicture("orange.png", {200, 100, 0, 255});
    const auto veil = plainPicture("veil.png", {200, 100, 0, 128});

    constexpr Point kSpot{25, 75};
    constexpr Size kSize{20, 20};
    // The spot is second in the list, so drawing only the first speck would fail. Added light sums
    // by channel: 20 + 200, 40 + 100 and 100 + 0 give 220, 140, 100.
    const Speck specks[] = {{{75, 25}, kSize}, {kSpot, kSize}};
    struct Case {
        const char* name;
        std::function<void()> draw;
        Colour atSpot;
    };
    const Case cases[] = {
        {"opaque",
         [&] {
             view.draw(*orange, {kSpot, kSize, 0, {}});
         },
         {200, 100, 0}},
        {"see-through",
         [&] {
             // An alpha of 128 is about half: red is (200 * 128 + 20 * 127) / 255, or about 110.
             view.draw(*veil, {kSpot, kSize, 0, {}});
         },
         {110, 70, 50}},
        {"faint",
         [&] {
             view.draw(*orange, {kSpot, kSize, 0, {}, 128});
         },
         {110, 70, 50}},
        {"tinted",
         [&] {
             // The tint multiplies each channel, so only the green 100 is left.
             view.draw(*orange, {kSpot, kSize, 0, {0, 255, 0}});
         },
         {0, 100, 0}},
        {"turned",
         [&] {
             // Unturned, the bar covers heights 45 to 55 and misses the spot. Only a clockwise
             // turn brings it to the upper left, where the spot is.
             view.draw(*orange, {{50, 50}, {90, 10}, 45, {}});
         },
         {200, 100, 0}},
        {"in part",
         [&] {
             // The spot is the picture's centre, 10 from each side, and a quarter of the picture
             // reaches only 5.
             view.draw(*orange, {kSpot, kSize, 0, {}, 255, 0.25f});
         },
         kGround},
        {"specks", [&] { view.draw(*orange, specks, {}, Blend::Cover); }, {200, 100, 0}},
        {"sparks", [&] { view.draw(*orange, specks, {}, Blend::Add); }, {220, 140, 100}},
        {"fading", [&] { view.darken(128); }, {10, 20, 50}},
        {"cleared", [&] { view.clear(); }, {0, 0, 0}},
    };
    for (const auto& [name, draw, atSpot] : cases) {
        // Covers the whole view, so no case sees what the one before it drew.
        view.draw(*ground, {{50, 50}, view.size(), 0, {}});
        draw();
        EXPECT_THAT(colourAt(kSpot), isAbout(atSpot)) << name;
    }
}

}  // namespace
