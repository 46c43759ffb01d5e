#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/duration.h"
#include "engine/ports/view.h"
#include "engine/scene.h"

namespace engine {

/// Decides which scene is on the stage.
class Director {
public:
    explicit Director(View& view) : view_(view) {}

    bool hasView() const { return view_.isOpen(); }
    void createView(const std::string& name) { view_.open(name); }

    Size visibleSize() const { return view_.size(); }

    /// In the scenes' pixels. A resized window scales its picture, so all of it is visible.
    Size windowSize() const { return view_.size(); }

    /// Whether the frame rate goes to the debug log once a second.
    void showStatistics(bool shown) { showsStatistics_ = shown; }

    /// Puts `scene` on the stage when the next frame begins, under a fade through black if
    /// `fadeSeconds` is above 0. The last request wins, and one for a null scene is ignored.
    void replaceScene(Scene* scene, float fadeSeconds = 0);

    /// The outgoing one during a fade; null before the first frame.
    Scene* runningScene() const { return running_.get(); }

    /// True from the request of a replacement to the end of its fade.
    bool isChangingScene() const { return requested_ || fade_; }

    /// Whether the scene that holds `node` is on its way out.
    bool isLeaving(const Node& node) const;

    /// While the animation is stopped no time passes in any scene.
    void stopAnimation() { isAnimating_ = false; }
    void resume() { isAnimating_ = true; }
    bool isAnimating() const { return isAnimating_; }

    void advance(Duration elapsed);
    void draw();

private:
    struct Change {
        std::shared_ptr<Scene> incoming;
        Duration length;
        Duration played{};
    };

    void countFrame(Duration elapsed);

    View& view_;
    std::shared_ptr<Scene> running_;
    std::optional<Change> requested_;
    std::optional<Change> fade_;
    bool isAnimating_ = true;

    bool showsStatistics_ = true;
    int framesCounted_ = 0;
    Duration timeCounted_{};
};

}  // namespace engine
