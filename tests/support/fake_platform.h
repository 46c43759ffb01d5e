#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/services.h"

namespace fake {

using namespace engine;

/// Every picture is 100 x 50.
struct NamedPicture final : Picture {
    explicit NamedPicture(std::string pictureName) : name(std::move(pictureName)) {}
    Size size() const override { return {100, 50}; }

    std::string name;
};

/// Remembers what the last frame drew.
struct RecordingView final : View {
    bool isOpen() const override { return true; }
    void open(const std::string& /*name*/) override {}
    Size size() const override { return {1024, 768}; }

    void clear() override {
        // Empties the record, which would otherwise go on growing from frame to frame.
        drawn.clear();
        specks.clear();
        darkness = 0;
    }
    void draw(const Picture& picture, const Quad& /*quad*/) override {
        // The cast is unchecked, so each picture drawn here must be a NamedPicture, as those from
        // NamedAssets are.
        drawn.push_back(static_cast<const NamedPicture&>(picture).name);
    }
    void draw(const Picture& picture, std::span<const Speck> all, Colour /*tint*/,
              Blend /*blend*/) override {
        // A whole batch of specks adds one name. The specks themselves replace those of an earlier
        // batch, so only the last batch of a frame can be read.
        draw(picture, {});
        specks.assign(all.begin(), all.end());
    }
    void darken(std::uint8_t opacity) override { darkness = opacity; }
    void present() override {}

    std::vector<std::string> drawn;
    std::vector<Speck> specks;
    int darkness = 0;
};

struct NamedAssets final : Assets {
    std::shared_ptr<const Picture> picture(const std::string& name) override {
        // Nothing is cached: asking twice for a name makes two pictures and two entries in the
        // list.
        const auto made = std::make_shared<NamedPicture>(name);
        pictures.push_back(made);
        return made;
    }
    std::shared_ptr<const Picture> lettering(const std::string& text,
                                             const Font& /*font*/) override {
        // The text becomes the picture's name, so a label can be looked up among the drawn names.
        return picture(text);
    }

    /// Ten particles a second for one second, each of which stands still for a second.
    ParticleEffect particleEffect(const std::string& name) override {
        ParticleEffect effect;
        effect.picture = picture(name);
        effect.rate = 10;
        effect.duration = 1;
        effect.lifespan = {1, 1};
        return effect;
    }

    // Weak pointers keep no picture alive, so a test can tell whether anything still holds one.
    std::vector<std::weak_ptr<const Picture>> pictures;  ///< All that were ever asked for.
};

struct MockAudio : Audio {
    MOCK_METHOD(void, playMusic, (const std::string&), (override));
    MOCK_METHOD(void, pauseMusic, (), (override));
    MOCK_METHOD(void, resumeMusic, (), (override));
    MOCK_METHOD(void, setMusicVolume, (float), (override));
    MOCK_METHOD(void, playEffect, (const std::string&), (override));
    MOCK_METHOD(void, stopAllEffects, (), (override));
};

struct NoAdvertising final : Advertising {
    void showAdMobBanner(int /*positionCode*/) override {}
    void showAdMobFullScreen() override {}
    void showChartboostFullScreen() override {}
};

struct MemoryFile final : SettingsFile {
    SettingValues load() override { return saved; }
    bool save(const SettingValues& values) override {
        // Refused attempts count too. While isFull is set, saved keeps its former values and the
        // caller gets false.
        ++saveAttempts;
        if (!isFull) saved = values;
        return !isFull;
    }
    void keepDamaged(const std::string& fault) override { faults.push_back(fault); }

    SettingValues saved;
    int saveAttempts = 0;
    bool isFull = false;
    std::vector<std::string> faults;
};

struct IdleApplication final : Application {
    void chooseContextAttributes() override {}
    bool launch() override { return true; }
    void enterBackground() override { director().stopAnimation(); }
    void enterForeground() override { director().resume(); }
};

/// A runtime on fake ports, with an empty scene on the stage.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        // The scene is put on the stage before the launch, so the runtime has one from the start.
        director().replaceScene(scene);
        runtime.launch();
    }

    void frameOf(Duration length) {
        // The clock moves first, so the frame already sees the new time.
        now += length;
        runtime.advanceFrame();
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) frameOf(kFrame);
    }

    // Runs whole frames only; a remainder shorter than a frame is dropped.
    void wait(double seconds) { frames(static_cast<int>(fromSeconds(seconds) / kFrame)); }

    const std::vector<std::string>& draw() {
        // Returns the view's own list, which the next draw changes; copy it to compare two frames.
        runtime.draw();
        return view.drawn;
    }

    RecordingView view;
    NamedAssets assets;
    // NiceMock lets calls without an expectation pass silently.
    testing::NiceMock<MockAudio> audio;
    NoAdvertising advertising;
    MemoryFile file;
    Duration now{};
    IdleApplication application;
    // Holds references to the members above, so it must be declared after them: it is then built
    // last and destroyed first. The clock reads now through this, and the last function yields 0
    // on each call, which keeps runs repeatable.
    Runtime runtime{
        application,
        {view, assets, audio, advertising, file, [this] { return now; }, [] { return 0U; }}};
    // Declared after the runtime, so it is created when the runtime already exists.
    Scene* scene = create<Scene>();
};

}  // namespace fake
