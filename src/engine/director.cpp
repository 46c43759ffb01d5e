/*
 * Takes the stage from one scene to the next. A request waits until `advance` finds no fade under
 * way, then becomes the fade, whose scene takes over when its time is up. Both scenes advance
 * meanwhile, but `draw` shows one at a time.
 */
#include "engine/director.h"

#include <cmath>
#include <utility>

#include "engine/log.h"

namespace engine {

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    requested_ = {std::static_pointer_cast<Scene>(scene->shared_from_this()),
                  running_ ? fromSeconds(fadeSeconds) : Duration::zero()};
}

bool Director::isLeaving(const Node& node) const {
    const Node* scene = &node.root();
    if (scene == running_.get()) return isChangingScene();
    // A scene still fading in is already leaving if another request waits behind it.
    return fade_ && scene == fade_->incoming.get() && requested_;
}

void Director::advance(Duration elapsed) {
    if (showsStatistics_) countFrame(elapsed);

    if (requested_ && !fade_) {
        fade_ = std::exchange(requested_, std::nullopt);
        fade_->incoming->enter();
    }
    if (fade_) {
        fade_->played += elapsed;
        // A change of zero length ends here at once, so `draw` never divides by it.
        if (fade_->played >= fade_->length) running_ = std::exchange(fade_, std::nullopt)->incoming;
    }

    if (running_) running_->advanceAll(elapsed);
    if (fade_) fade_->incoming->advanceAll(elapsed);
}

void Director::draw() {
    view_.clear();
    if (fade_) {
        const float progress = toSeconds(fade_->played) / toSeconds(fade_->length);
        (progress < 0.5f ? running_ : fade_->incoming)->drawAll(view_);
        // Progress of 0.25 gives half darkness, and 0.5 full black, which hides the switch of
        // scenes.
        view_.darken(opacityOf(1 - std::abs(2 * progress - 1)));
    } else if (running_) {
        running_->drawAll(view_);
    }
    view_.present();
}

void Director::countFrame(Duration elapsed) {
    ++framesCounted_;
    timeCounted_ += elapsed;
    if (timeCounted_ < fromSeconds(1)) return;
    logDebug("%d frames in %.2f s", framesCounted_, toSeconds(timeCounted_));
    framesCounted_ = 0;
    timeCounted_ = {};
}

}  // namespace engine
