/*
 * Turns one line of text into one action on the game and one JSON answer. The answer function
 * passes the line to carryOut, which picks the command by its first word, checks the arguments and
 * acts on the runtime. Bad commands travel back as exceptions and become an "error" entry. In
 * either case the scene, the fading flag and the new events are added afterwards, so they describe
 * the state the command left behind.
 */
#include "drive/interpreter.h"

#include <array>
#include <cmath>
#include <sstream>

#include "drive/scene_report.h"

namespace drive {
namespace {

using nlohmann::json;

constexpr float kLongestWait = 24 * 60 * 60;

/// The rest of the line, which must be exactly `count` numbers.
template <std::size_t count>
std::array<float, count> numbers(std::istream& arguments) {
    std::array<float, count> values{};
    for (float& value : values) arguments >> value;
    // Reaching the end of the line on the last number doesn't count as a failure, but a missing or
    // malformed number does. "tap 3" fails on the second read, and "tap 3 4 5" is refused for the
    // surplus "5". With a count of 0, any further word is refused.
    if (std::string surplus; !arguments || arguments >> surplus) {
        throw std::invalid_argument("this command takes " + std::to_string(count) + " number(s)");
    }
    return values;
}

}  // namespace

json Interpreter::answer(const std::string& line) {
    json answer;
    try {
        answer = carryOut(line);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    const engine::Director& director = game_.runtime().director();
    answer["scene"] = layerClassOf(*director.runningScene());
    answer["fading"] = director.isChangingScene();
    // Taking the events empties the list, so each is reported in one answer only, even if that
    // answer is an error.
    answer["events"] = game_.takeEvents();
    return answer;
}

json Interpreter::carryOut(const std::string& line) {
    using enum engine::TouchPhase;
    std::istringstream arguments(line);
    std::string command;
    arguments >> command;

    if (command == "wait") {
        const auto [seconds] = numbers<1>(arguments);
        if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("no such wait");
        // Rounds to the nearest whole frame. "wait 0" plays none and still gets a full answer,
        // which makes it a way to ask for the state.
        game_.playFrames(std::llround(seconds / engine::toSeconds(engine::kFrame)));
    } else if (command == "down") {
        touch({Began}, arguments);
    } else if (command == "move") {
        touch({Moved}, arguments);
    } else if (command == "up") {
        touch({Ended}, arguments);
    } else if (command == "tap") {
        touch({Began, Ended}, arguments);
    } else if (command == "background") {
        numbers<0>(arguments);
        game_.runtime().enterBackground();
    } else if (command == "foreground") {
        numbers<0>(arguments);
        game_.runtime().enterForeground();
    } else if (command == "nodes") {
        numbers<0>(arguments);
        return {{"nodes", describeNodes(*game_.runtime().director().runningScene())}};
    } else if (command == "shot") {
        takeShot(arguments);
    } else {
        throw std::invalid_argument("unknown command \"" + command + '"');
    }
    return json::object();
}

// The numbers are read before any touch is sent, so a bad line leaves the game untouched. A tap
// sends both phases and then plays a single frame.
void Interpreter::touch(std::initializer_list<engine::TouchPhase> phases, std::istream& arguments) {
    const auto [x, y] = numbers<2>(arguments);
    for (const engine::TouchPhase phase : phases) game_.runtime().touch(phase, {0, {x, y}});
    game_.playFrames(1);
}

void Interpreter::takeShot(std::istream& arguments) {
    std::string file;
    // The rest of the line is the name, so it may contain spaces.
    if (!std::getline(arguments >> std::ws, file)) throw std::invalid_argument("name a file");
    // Playing frames doesn't draw, so the picture has to be brought up to date before it is saved.
    game_.runtime().draw();
    view_.savePng(file);
}

}  // namespace drive
