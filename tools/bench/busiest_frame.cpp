// The busiest frame of a search, against a bare SDL loop that draws the same quads.
#include <cmath>
#include <functional>
#include <vector>

#include "bench/stage.h"
#include "desktop/sdl_picture.h"
#include "game/search/all_phases.h"
#include "game/search/crime_scenes.h"
#include "game/shell/progress.h"

namespace bench {
namespace {

/// While it is recording, notes each draw as plain SDL calls with all their numbers worked out.
class RecordingView final : public drive::OffscreenView {
public:
    using OffscreenView::OffscreenView;

    // The base class draws first, so the frame comes out the same whether or not it is recorded.
    // The closure then takes the texture, the rectangle and the rotation by value, because the
    // picture and quad are only borrowed for this call and replay runs much later.
    void draw(const engine::Picture& picture, const engine::Quad& quad) override {
        OffscreenView::draw(picture, quad);
        if (!isRecording) return;
        SDL_FRect target = toRect(quad.centre, quad.size);
        // Only the position is rounded to whole pixels, so x = 10.6 becomes 11 while the width and
        // height stay as they are.
        target = {std::round(target.x), std::round(target.y), target.w, target.h};
        calls.emplace_back([=, this, texture = textureOf(picture)] {
            SDL_RenderCopyExF(renderer(), texture, nullptr, &target, quad.rotation, nullptr,
                              SDL_FLIP_NONE);
        });
    }

    void draw(const engine::Picture& picture, std::span<const engine::Speck> specks,
              engine::Colour tint, engine::Blend blend) override {
        OffscreenView::draw(picture, specks, tint, blend);
        if (!isRecording) return;
        SDL_BlendMode mode{};
        // The blend mode is state of the texture, and a later draw of the same picture may change
        // it. It is therefore read now and set again on every replay.
        SDL_GetTextureBlendMode(textureOf(picture), &mode);
        calls.emplace_back([this, mode, texture = textureOf(picture), all = vertices()] {
            SDL_SetTextureBlendMode(texture, mode);
            SDL_RenderGeometry(renderer(), texture, all.data(), static_cast<int>(all.size()),
                               nullptr, 0);
        });
    }

    void darken(std::uint8_t opacity) override {
        OffscreenView::darken(opacity);
        // The qualified call keeps replay out of this override, which while recording would append
        // to `calls` during the loop over it.
        if (isRecording) calls.emplace_back([this, opacity] { OffscreenView::darken(opacity); });
    }

    void replay() {
        clear();
        for (const auto& call : calls) call();
        present();
    }

    bool isRecording = false;
    std::vector<std::function<void()>> calls;

private:
    // The cast is unchecked, so every picture drawn on this view must be an SdlPicture.
    static SDL_Texture* textureOf(const engine::Picture& picture) {
        return static_cast<const desktop::SdlPicture&>(picture).texture();
    }
};

void busiestFrame(benchmark::State& state) {
    Stage<RecordingView> stage;
    game::Get_Level_No = 1;
    stage.show(game::All_Phases::createScene(), 1.5);
    stage.tap({965, 51});
    for (const engine::Point object : game::kCrimeScenes[0].objectPoints) stage.tap(object);
    // All ten are now spinning on their way to the panel. The clock stays here.
    stage.play(1.1);

    engine::Runtime& runtime = stage.game.runtime();
    stage.view.isRecording = true;
    runtime.draw();
    // Must be off before the timing starts, or every timed frame would add its own calls and the
    // baseline would keep growing.
    stage.view.isRecording = false;
    state.counters["draws"] = static_cast<double>(stage.view.calls.size());

    // Calls the runtime directly, as ScriptedGame::playFrames would also move the clock on and the
    // frame would drift away from the recorded one.
    const auto frame = [&] {
        runtime.advanceFrame();
        runtime.draw();
    };
    compare(state, frame, [&] { stage.view.replay(); });
}

BENCHMARK(busiestFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
