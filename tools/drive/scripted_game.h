#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/asset_folder.h"
#include "desktop/program.h"
#include "desktop/sdl_assets.h"
#include "engine/runtime.h"

namespace drive {

/// The real game with its real assets, launched on a simulated clock and with no sound device.
class ScriptedGame {
public:
    /// Without a save in `options` the progress lives only in memory. With `fixedRandom` the random
    /// source always gives that number.
    ScriptedGame(engine::Application& game, desktop::SdlView& view, const desktop::Options& options,
                 std::optional<std::uint32_t> fixedRandom);

    engine::Runtime& runtime() { return runtime_; }

    /// Draws nothing: only a screenshot needs pixels.
    void playFrames(std::int64_t count);

    /// The sounds, ads and missing files since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

private:
    std::vector<std::string> events_;
    engine::Duration now_{};
    desktop::AssetFolder folder_;
    desktop::SdlAssets assets_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::Advertising> advertising_;
    std::unique_ptr<engine::SettingsFile> save_;
    engine::Runtime runtime_;
};

}  // namespace drive
