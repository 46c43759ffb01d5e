/*
 * Plays the game from outside by sending commands to the drive program and keeping what it
 * answers. Every command goes through ask, which updates the scene, the fading flag and the
 * pending events; send adds a throw if the answer holds an error. The touch and wait calls build
 * on send, and the questions about what is on screen build on nodes, which caches the last report
 * until the next command.
 */
#include "player/driver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"

namespace player {
namespace {

using engine::formatted;
using nlohmann::json;

// The size goes before the caller's options, as in "--size 1024x768".
std::vector<std::string> commandFor(const std::vector<std::string>& options, engine::Size size) {
    std::vector<std::string> command{DRIVE_PROGRAM, "--size",
                                     formatted("%.0fx%.0f", size.width, size.height)};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

SeenNode parseNode(const json& node) {
    using enum SeenNode::Kind;
    // Whichever key is present tells the kind, matching what the driver's contentOf writes. A
    // missing field makes at() throw.
    const auto [kind, key] = node.contains("image")  ? std::pair{Image, "image"}
                             : node.contains("text") ? std::pair{Text, "text"}
                                                     : std::pair{Particles, "particles"};
    const json& box = node.at("box");
    return {.kind = kind,
            .name = node.at(key),
            .position = {node.at("x"), node.at("y")},
            .box = {box.at(0), box.at(1), box.at(2), box.at(3)},
            .opacity = node.at("opacity"),
            .visible = node.at("visible")};
}

}  // namespace

Driver::Driver(const std::vector<std::string>& options, engine::Size size)
    : process_(commandFor(options, size)), size_(size) {
    // Plays no frames, but its answer fills in the first scene, and a program that failed to start
    // shows up here as a throw.
    wait(0);
}

json Driver::ask(const std::string& command) {
    // Any command may change the scene, so the cached nodes are dropped before it is sent.
    nodes_.clear();
    process_.writeLine(command);
    const auto line = process_.readLine();
    if (!line) throw std::runtime_error("no answer to \"" + command + "\": " + process_.errors());

    json answer = json::parse(*line);
    scene_ = answer.at("scene");
    isFading_ = answer.at("fading");
    for (const json& event : answer.at("events")) events_.push_back(event);
    return answer;
}

void Driver::send(const std::string& command) {
    const json answer = ask(command);
    if (answer.contains("error")) throw std::runtime_error(command + ": " + answer["error"].dump());
}

void Driver::wait(double seconds) {
    send(formatted("wait %f", seconds));
}

void Driver::touch(const std::string& phase, Point point) {
    // Nine significant digits are enough to carry any float over exactly.
    send(formatted("%s %.9g %.9g", phase.c_str(), point.x, point.y));
}

// Each of the three commands plays a frame, so a drag takes three frames in all.
void Driver::drag(Point from, Point to) {
    touch("down", from);
    touch("move", to);
    touch("up", to);
}

std::vector<SeenNode> Driver::nodes() {
    if (nodes_.empty()) {
        const json answer = ask("nodes");
        // ask has just cleared the cache, so this fills it from empty. A scene without any nodes
        // is asked about again each time.
        for (const json& node : answer.at("nodes")) nodes_.push_back(parseNode(node));
    }
    return nodes_;
}

std::vector<SeenNode> Driver::nodes(const std::string& name) {
    std::vector<SeenNode> named = nodes();
    std::erase_if(named, [&](const SeenNode& node) { return node.name != name; });
    return named;
}

SeenNode Driver::node(const std::string& name) {
    const std::vector<SeenNode> named = nodes(name);
    if (named.empty()) throw std::runtime_error("there is no \"" + name + "\" in " + scene_);
    // The list is in drawing order, so the last one lies on top of the others with that name.
    return named.back();
}

int Driver::countShown(const std::string& name) {
    return static_cast<int>(
        std::ranges::count_if(nodes(name), [this](const SeenNode& node) { return isShown(node); }));
}

bool Driver::isShown(const SeenNode& node) const {
    // Particle systems are let through without regard to their width, while an image or text must
    // have some. Being covered by another node is not considered.
    const bool hasArea = node.kind == SeenNode::Kind::Particles || node.width() > 0;
    return node.visible && node.opacity > 0 && hasArea &&
           node.box.intersects({0, 0, size_.width, size_.height});
}

// Converts from a 1024 by 768 layout to the size in use: at 2048 by 1536, the point (965, 51)
// becomes (1930, 102).
Point Driver::design(Point point) const {
    return point * engine::Scale{size_.width / 1024, size_.height / 768};
}

}  // namespace player
