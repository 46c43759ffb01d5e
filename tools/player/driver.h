#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "player/child_process.h"

namespace player {

using engine::Box;
using engine::Point;

/// A node as the driver reports it.
struct SeenNode {
    enum class Kind { Image, Text, Particles };

    Kind kind;
    std::string name;  ///< Its file or its text.
    Point position;
    Box box;
    int opacity;
    bool visible;

    float width() const { return box.right - box.left; }
};

/// One run of the `drive` program. Anything unexpected throws, with what it wrote to stderr.
class Driver {
public:
    explicit Driver(const std::vector<std::string>& options = {}, engine::Size size = {1024, 768});

    /// Returns the answer, even if that is an error.
    nlohmann::json ask(const std::string& command);

    void send(const std::string& command);
    void wait(double seconds);

    /// `phase` is "down", "move" or "up".
    void touch(const std::string& phase, Point point);
    void tap(Point point) { touch("tap", point); }
    void tap(const std::string& name) { tap(node(name).position); }
    void drag(Point from, Point to);

    const std::string& scene() const { return scene_; }
    bool isFading() const { return isFading_; }

    /// The events since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    std::vector<SeenNode> nodes();

    /// Those with this file or text, in drawing order.
    std::vector<SeenNode> nodes(const std::string& name);

    /// The last drawn with this file or text.
    SeenNode node(const std::string& name);

    /// How many with this file or text can be seen on the screen.
    int countShown(const std::string& name);
    bool shows(const std::string& name) { return countShown(name) > 0; }
    bool isShown(const SeenNode& node) const;

    Point design(Point point) const;
    ChildProcess& process() { return process_; }

private:
    ChildProcess process_;
    engine::Size size_;
    std::string scene_;
    bool isFading_ = false;
    std::vector<std::string> events_;
    std::vector<SeenNode> nodes_;  // As last reported, until the next command.
};

}  // namespace player
