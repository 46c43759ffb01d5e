// The real program in a real window, on the real clock. It follows the game by its debug lines,
// its sound and its pixels, and waits for what it expects rather than for a fixed time.
#include <SDL_image.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include "desktop/installation.h"
#include "desktop/sdl_handle.h"
#include "support/eventually.h"
#include "support/game_test.h"

using player::ChildProcess;

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

class RealWindow : public GameTest {
protected:
    void SetUp() override {
        const std::optional<std::string> number = server.readLine();
        ASSERT_TRUE(number) << server.errors();
        display = "DISPLAY=:" + *number;
    }

    void TearDown() override {
        program.reset();
        server.signal(SIGTERM);
        server.finish();
    }

    void start(const std::string& audioDriver) {
        // The display's libraries keep memory until the process ends; the driver's runs check ours.
        program.emplace(std::vector<std::string>{
            "env", "--default-signal", "-C", "/", display, "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=" + audioDriver, "SDL_DISKAUDIOFILE=" + soundFile.string(),
            "XDG_DATA_HOME=" + (scratch / "").string(), "ASAN_OPTIONS=detect_leaks=0", GAME_PROGRAM,
            "--verbose"});
    }

    /// Runs an xdotool command on the game's window, which it knows as %1.
    void xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", display, "xdotool", "search", "--sync",
                                         "--onlyvisible", "--name", "Frostmere"});
        ChildProcess tool(command);
        ASSERT_EQ(tool.finish(), 0) << tool.errors();
    }

    /// What a tool prints of the game's window.
    std::string describedBy(const std::string& tool) const {
        ChildProcess process({"env", display, tool, "-name", "Frostmere"});
        std::string description;
        while (const auto line = process.readLine()) description += *line + '\n';
        return description;
    }

    /// Where the window lies on the screen, without its frame.
    SDL_Rect place() const {
        const std::string description = describedBy("xwininfo");
        const auto numberAfter = [&](const std::string& label) {
            return std::stoi(description.substr(description.find(label) + label.size()));
        };
        return {numberAfter("Absolute upper-left X:"), numberAfter("Absolute upper-left Y:"),
                numberAfter("Width:"), numberAfter("Height:")};
    }

    /// Whether most of the window has the very colours of this picture, which is of its size.
    bool mostlyShows(const std::string& image) const {
        const desktop::Surface loaded(IMG_Load((desktop::defaultAssetFolder() / image).c_str()));
        const desktop::Surface picture(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
        const auto colourAt = [](const char* pixels, int width, int x, int y) {
            return std::string_view(pixels + 4L * (y * width + x), 3);
        };

        // The server keeps the screen in this file, after a header and in that same format.
        const std::string dump = readFile(scratch / "Xvfb_screen0");
        const char* screen = dump.data() + dump.size() - 4L * kScreenWidth * kScreenHeight;
        const SDL_Rect window = place();
        int alike = 0;
        for (int y = 0; y < picture->h; ++y) {
            for (int x = 0; x < picture->w; ++x) {
                alike += colourAt(screen, kScreenWidth, window.x + x, window.y + y) ==
                         colourAt(static_cast<const char*>(picture->pixels), picture->w, x, y);
            }
        }
        return alike > picture->w * picture->h * 3 / 4;
    }

    /// `x` and `y` are pixels from the window's top left.
    void click(int x, int y) {
        xdotool(
            {"mousemove", "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
    }

    bool hasLogged(const std::string& text) const {
        return program->errors().find(text) != std::string::npos;
    }

    bool logs(const std::string& text) const {
        return eventually([&] { return hasLogged(text); });
    }

    /// Drags over a harmless spot until the scene logs it, which it does only once its fade is
    /// over.
    bool takesTouches() {
        const std::size_t logged = program->errors().size();
        return eventually([&] {
            xdotool({"mousemove", "--window", "%1", "512", "10", "mousedown", "1",
                     "mousemove_relative", "3", "3", "mouseup", "1"});
            return program->errors().find("POSX", logged) != std::string::npos;
        });
    }

    /// Whether the last second that went to the sound device was all zeros.
    bool isSilent() const {
        constexpr std::size_t kSecond = 44'100UL * 2 * 2;
        const std::string sound = readFile(soundFile);
        return sound.size() > kSecond &&
               sound.find_first_not_of('\0', sound.size() - kSecond) == std::string::npos;
    }

    /// The signal should become the same event as a click on the window's close button.
    void expectCleanQuitOn(int signal) {
        program->signal(signal);
        EXPECT_EQ(program->finish(), 0) << program->errors();
    }

    ChildProcess server{{"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", scratch / "", "-screen",
                         "0", formatted("%dx%dx24", kScreenWidth, kScreenHeight)}};
    std::string display;
    std::filesystem::path soundFile = scratch / "sound.raw";
    std::optional<ChildProcess> program;
};

TEST_F(RealWindow, PlaysFromLaunchToTheFirstFindsWithMusicThatCanBeMuted) {
    const auto silence = [this] { return isSilent(); };
    const auto music = [this] { return !isSilent(); };
    start("disk");
    ASSERT_TRUE(logs("AdMob banner")) << program->errors();
    ASSERT_TRUE(takesTouches());
    ASSERT_TRUE(eventually(music));

    click(484, 705);
    ASSERT_TRUE(eventually(silence)) << "after muting";
    click(484, 705);
    ASSERT_TRUE(eventually(music));

    xdotool({"windowunmap", "%1"});
    ASSERT_TRUE(eventually(silence)) << "in the background";
    ChildProcess({"env", display, "xdotool", "search", "--name", "Frostmere", "windowmap"})
        .finish();
    ASSERT_TRUE(eventually(music));

    click(480, 480);
    ASSERT_TRUE(logs("AdMob full screen"));
    ASSERT_TRUE(takesTouches());
    EXPECT_TRUE(eventually([this] { return mostlyShows("Map_bg.png"); }));
    click(868, 551);
    click(303, 262);
    ASSERT_TRUE(takesTouches());
    click(412, 369);
    ASSERT_TRUE(logs("rightcount=1"));

    // At half the size, between bars of 344 pixels, object 5 lies at (344 + 646 / 2, 253 / 2).
    xdotool({"windowsize", "--sync", "%1", "1200", "384"});
    ASSERT_TRUE(takesTouches());
    click(667, 126);
    ASSERT_TRUE(logs("rightcount=2"));

    expectCleanQuitOn(SIGHUP);
    EXPECT_FALSE(hasLogged("frostmere: ")) << program->errors();
    EXPECT_EQ(json::parse(readFile(scratch / "frostmere/save.json"))["IS_Level_1_Score"], 20);
}

TEST_F(RealWindow, PlaysOnWithoutASoundDevice) {
    start("none");
    ASSERT_TRUE(logs("AdMob banner")) << program->errors();
    EXPECT_TRUE(hasLogged("no sound device"));
    expectCleanQuitOn(SIGTERM);
}

TEST_F(RealWindow, FitsASmallDesktopWithItsFrameAndLeavesTheCompositorOn) {
    constexpr int kPanelHeight = 40;
    writeFile(scratch / "openbox.xml",
              formatted(R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
                             <margins><bottom>%d</bottom></margins>
                           </openbox_config>)",
                        kPanelHeight));
    ChildProcess manager({"env", display, "XDG_CACHE_HOME=" + (scratch / "").string(), "openbox",
                          "--config-file", scratch / "openbox.xml", "--startup", "echo ready"});
    ASSERT_EQ(manager.readLine(), "ready") << manager.errors();
    start("dummy");
    ASSERT_TRUE(logs("WIDTH==1024.000000\nHEIGHT==768.000000")) << program->errors();

    const std::string properties = describedBy("xprop");
    EXPECT_THAT(properties, Not(HasSubstr("BYPASS_COMPOSITOR")));
    int top = 0;
    int bottom = 0;
    std::sscanf(properties.substr(properties.find("_NET_FRAME_EXTENTS")).c_str(),
                "%*s = %*d, %*d, %d, %d", &top, &bottom);
    ASSERT_GT(top, 0) << properties;

    const int room = kScreenHeight - kPanelHeight - top - bottom;
    const auto fits = FieldsAre(_, top, room * 4 / 3, room);
    EXPECT_TRUE(eventually([&] { return Value(place(), fits); })) << describedBy("xwininfo");
}

}  // namespace
