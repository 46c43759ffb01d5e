#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log.h"
#include "player/player.h"
#include "support/is_at.h"
#include "support/scratch_folder.h"

using engine::formatted;
using nlohmann::json;
using player::Point;
using player::SeenNode;
using namespace testing;

inline constexpr engine::Size kDesignSize{1024, 768};
inline constexpr engine::Size kWideSize{2340, 1080};

inline const std::string kButtonSound = "effect other button.mp3";

/// The save of someone who has solved the first `solved` cases, each with full marks.
json saveAfter(int solved);

/// Plays the real game through the driver. Every run must end cleanly, which under the sanitizers
/// also means with no leak, and with nothing on stderr unless the test took it.
class GameTest : public Test {
protected:
    void TearDown() override { quit(); }

    /// Ends any run before, and starts one on whatever is in the save file.
    void launch(const std::vector<std::string>& options = {}, engine::Size size = kDesignSize);

    /// Launches on this save and goes to the map.
    void launchToMap(const json& save, const std::vector<std::string>& options = {},
                     engine::Size size = kDesignSize);

    /// Launches with `level` as the next case, and starts it.
    void launchToSearch(int level, engine::Size size = kDesignSize);

    void quit();

    /// Ends the run and returns what it wrote to stderr.
    std::string quitWithErrors();

    json saved() const { return json::parse(readFile(saveFile)); }

    ScratchFolder scratch;
    std::filesystem::path saveFile = scratch / "save.json";
    std::unique_ptr<player::Player> game;
};

/// The same, once for each number of a range.
class NumberedGameTest : public GameTest, public WithParamInterface<int> {};
