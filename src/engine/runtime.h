#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/ports/advertising.h"
#include "engine/ports/assets.h"
#include "engine/ports/audio.h"
#include "engine/scheduler.h"
#include "engine/settings.h"
#include "engine/touch_dispatcher.h"

namespace engine {

/// All that the engine needs of a platform. What is referred to must outlive the runtime.
struct Ports {
    View& view;
    Assets& assets;
    Audio& audio;
    Advertising& advertising;
    SettingsFile& settingsFile;
    std::function<Duration()> clock;
    std::function<std::uint32_t()> random;
};

/// The engine as the platform sees it. Only one exists at a time, and all calls come from one
/// thread.
class Runtime {
public:
    Runtime(Application& application, Ports ports);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Saves the settings that have not been flushed.
    ~Runtime();

    static Runtime& current();

    /// Launches the application and puts its first scene on the stage. False if it declines.
    bool launch();

    /// Brings the game up to the clock's time.
    void advanceFrame();
    void draw() { director_.draw(); }
    void touch(TouchPhase phase, const Touch& touch);

    /// Also saves the settings, as a process in the background may be ended without notice.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return isInBackground_; }

    const Ports& ports() const { return ports_; }
    Director& director() { return director_; }
    Scheduler& scheduler() { return scheduler_; }
    Settings& settings() { return settings_; }
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { newNodes_.push_back(std::move(node)); }

private:
    void advance(Duration elapsed);

    Application& application_;
    Ports ports_;
    Settings settings_;
    Scheduler scheduler_;
    Director director_;
    TouchDispatcher touches_;
    std::vector<std::shared_ptr<Node>> newNodes_;
    Duration lastFrame_{};
    bool isInBackground_ = false;
};

}  // namespace engine
