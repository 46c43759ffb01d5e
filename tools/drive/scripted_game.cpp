#include "drive/scripted_game.h"

#include <cstdlib>

#include "desktop/json_settings_file.h"
#include "desktop/logged_advertising.h"
#include "desktop/sdl_audio.h"

namespace drive {
namespace {

using Events = std::vector<std::string>;

/// Really plays, so that a missing or damaged sound is noticed.
class RecordedAudio final : public desktop::SdlAudio {
public:
    // The clock is held by reference, so the audio sees the simulated time as it is at each call.
    // Both the clock and the event list must outlive this object.
    RecordedAudio(desktop::AssetFolder& folder, const engine::Duration& now, Events& events)
        : SdlAudio(folder, [&now] { return now; }), events_(events) {}

    void playMusic(const std::string& name) override {
        // Noted before the sound is played, so if playing it reports a missing file, that event
        // comes after this one.
        events_.push_back("music " + name);
        SdlAudio::playMusic(name);
    }

    void playEffect(const std::string& name) override {
        events_.push_back("effect " + name);
        SdlAudio::playEffect(name);
    }

private:
    Events& events_;
};

// Notes each request for an ad and then passes it on. The banner's position is not part of the
// event.
class RecordedAdvertising final : public desktop::LoggedAdvertising {
public:
    explicit RecordedAdvertising(Events& events) : events_(events) {}

    void showAdMobBanner(int positionCode) override {
        events_.emplace_back("ad banner");
        LoggedAdvertising::showAdMobBanner(positionCode);
    }

    void showAdMobFullScreen() override {
        events_.emplace_back("ad admob");
        LoggedAdvertising::showAdMobFullScreen();
    }

    void showChartboostFullScreen() override {
        events_.emplace_back("ad chartboost");
        LoggedAdvertising::showChartboostFullScreen();
    }

private:
    Events& events_;
};

class NoSettingsFile final : public engine::SettingsFile {
public:
    engine::SettingValues load() override { return {}; }
    // Reports success although nothing is written, so the game carries on as if its progress were
    // saved.
    bool save(const engine::SettingValues& /*values*/) override { return true; }
    void keepDamaged(const std::string& /*fault*/) override {}
};

std::unique_ptr<engine::Audio> unheardAudio(desktop::AssetFolder& folder,
                                            const engine::Duration& now, Events& events) {
    // Must be set before the audio is created below. The override priority makes it win over a
    // driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must leave Ctrl-C alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<RecordedAudio>(folder, now, events);
}

std::unique_ptr<engine::SettingsFile> settingsFileAt(const std::filesystem::path& path) {
    if (path.empty()) return std::make_unique<NoSettingsFile>();
    return std::make_unique<desktop::JsonSettingsFile>(path);
}

}  // namespace

// Members are built in the order the header declares them, and later ones refer to earlier ones:
// the folder writes to events_, and the audio reads now_. Keep runtime_ last, as it uses all the
// services and so has to be destroyed first. The random source copies fixedRandom because the
// parameter is gone once the constructor returns.
ScriptedGame::ScriptedGame(engine::Application& game, desktop::SdlView& view,
                           const desktop::Options& options,
                           std::optional<std::uint32_t> fixedRandom)
    : folder_(options.assets,
              [this](const std::string& name) { events_.push_back("missing " + name); }),
      assets_(folder_, view),
      audio_(unheardAudio(folder_, now_, events_)),
      advertising_(std::make_unique<RecordedAdvertising>(events_)),
      save_(settingsFileAt(options.save)),
      runtime_(game, {view, assets_, *audio_, *advertising_, *save_, [this] { return now_; },
                      [fixedRandom] { return fixedRandom ? *fixedRandom : arc4random(); }}) {
    if (!runtime_.launch()) throw std::runtime_error("the game did not launch");
}

void ScriptedGame::playFrames(std::int64_t count) {
    for (std::int64_t frame = 0; frame < count; ++frame) {
        // The clock moves first, so each frame runs at its own time. Stepping frame by frame, and
        // not in one jump, lets the game see every moment in between.
        now_ += engine::kFrame;
        runtime_.advanceFrame();
    }
}

}  // namespace drive
