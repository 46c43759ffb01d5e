/*
 * Describes a running scene as text and JSON for the driver's answers. Both functions walk the
 * nodes in drawing order: one looks for the first layer, the other flattens the tree into a list
 * in which contentOf decides what each node shows and whether it is listed.
 */
#include "drive/scene_report.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "desktop/sdl_handle.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

namespace drive {
namespace {

using nlohmann::json;

/// Null for a node that only holds others.
json contentOf(const engine::Node& node) {
    // The cast also matches classes derived from Sprite, so those are listed by their image too.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        return {{"image", sprite->image()}};
    }
    if (const auto* label = dynamic_cast<const engine::TextLabel*>(&node)) {
        return {{"text", label->text()}};
    }
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        return {{"particles", particles->file()}};
    }
    return nullptr;
}

}  // namespace

std::string layerClassOf(engine::Scene& scene) {
    const engine::Node* layer = nullptr;
    scene.inDrawingOrder([&](const engine::Node& node) {
        // The walk visits every node, so this check is what keeps the first layer from being
        // replaced by a later one.
        if (!layer) layer = dynamic_cast<const engine::Layer*>(&node);
    });
    if (!layer) return {};

    // The demangler allocates its result with malloc, so it must be released with free.
    const desktop::Handle<char, std::free> demangled(
        abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr));
    const std::string name = demangled.get();
    // For "game::Home_Screen" the last colon is at 5, and the name starts at 6. Without a colon,
    // npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

json describeNodes(engine::Scene& scene) {
    json nodes = json::array();
    scene.inDrawingOrder([&](const engine::Node& node) {
        json entry = contentOf(node);
        if (entry.is_null()) return;
        const engine::Box box = node.box();
        entry["x"] = node.scenePosition().x;
        entry["y"] = node.scenePosition().y;
        // Driver's parseNode reads these by index, so the order left, bottom, right, top must stay
        // the same on both sides.
        entry["box"] = {box.left, box.bottom, box.right, box.top};
        entry["opacity"] = node.opacity;
        entry["visible"] = node.isShown();
        nodes.push_back(std::move(entry));
    });
    return nodes;
}

}  // namespace drive
