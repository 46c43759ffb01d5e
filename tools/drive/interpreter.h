#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "drive/offscreen_view.h"
#include "drive/scripted_game.h"

namespace drive {

/// Carries out the driver's commands, which docs/architecture.md lists.
class Interpreter {
public:
    Interpreter(ScriptedGame& game, const OffscreenView& view) : game_(game), view_(view) {}

    /// A line that is no command changes nothing, and its answer has an "error".
    nlohmann::json answer(const std::string& line);

private:
    /// Returns what the command adds to the answer. Throws for a bad one.
    nlohmann::json carryOut(const std::string& line);
    void touch(std::initializer_list<engine::TouchPhase> phases, std::istream& arguments);
    void takeShot(std::istream& arguments);

    ScriptedGame& game_;
    const OffscreenView& view_;
};

}  // namespace drive
