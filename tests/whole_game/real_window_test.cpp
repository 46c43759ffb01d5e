// The real program in a real window, on the real clock. It follows the game by its debug lines and
// by its sound, and waits for what it expects rather than for a fixed time.
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include "support/game_test.h"

using player::ChildProcess;
using namespace std::chrono_literals;

namespace {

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
            "env", "-C", "/", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=" + audioDriver,
            "SDL_DISKAUDIOFILE=" + soundFile.string(), "XDG_DATA_HOME=" + (scratch / "").string(),
            "ASAN_OPTIONS=detect_leaks=0", GAME_PROGRAM, "--verbose"});
    }

    /// Runs an xdotool command on the game's window, which it knows as %1.
    void xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", display, "xdotool", "search", "--sync",
                                         "--onlyvisible", "--name", "Frostmere"});
        ChildProcess tool(command);
        ASSERT_EQ(tool.finish(), 0) << tool.errors();
    }

    /// `x` and `y` are pixels from the window's top left.
    void click(int x, int y) {
        xdotool(
            {"mousemove", "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
    }

    static bool eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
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

    void expectCleanQuit() {
        // SDL turns this signal into the same event as a click on the window's close button.
        program->signal(SIGTERM);
        EXPECT_EQ(program->finish(), 0) << program->errors();
    }

    ChildProcess server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1400x900x24"}};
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

    expectCleanQuit();
    EXPECT_FALSE(hasLogged("frostmere: ")) << program->errors();
    EXPECT_EQ(json::parse(readFile(scratch / "frostmere/save.json"))["IS_Level_1_Score"], 20);
}

TEST_F(RealWindow, PlaysOnWithoutASoundDevice) {
    start("none");
    ASSERT_TRUE(logs("AdMob banner")) << program->errors();
    EXPECT_TRUE(hasLogged("no sound device"));
    expectCleanQuit();
}

}  // namespace
