/*
 * Feeds hand-made SDL events to forwardEvent and watches what reaches the engine: which buttons
 * fire, and whether the director still animates. Mouse positions arrive in pixels and finger
 * positions as fractions of the picture, both measured from the top left, while the scene is 1024
 * by 768 and counts upwards from the bottom. SDL has to be running before the events are sent, so
 * the fixture starts it with the dummy driver and shuts it down after each test.
 */
#include "desktop/window_events.h"

#include "desktop/window.h"
#include "engine/menu.h"
#include "support/fake_platform.h"

using namespace engine;

class WindowEvents : public fake::PlatformTest {
protected:
    // SDL answers questions about touch devices only while it has a video driver.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    void addButton(char name, Point position) {
        scene->add(Menu::of({create<MenuItem>("button", [this, name] { fired += name; })}))
            ->position = position;
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        desktop::forwardEvent(event, runtime);
    }

    void click(Uint8 button, int x, int y) {
        // A button needs both a press and a release over it to fire.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
            desktop::forwardEvent(event, runtime);
        }
    }

    std::string fired;
};

TEST_F(WindowEvents, SeveralFingersPressSeveralButtonsAtOnce) {
    // A finger at 0.25, 0.25 lands here: 0.25 * 1024 = 256 and 768 - 0.25 * 768 = 576.
    addButton('a', {256, 576});
    addButton('b', {768, 192});
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.75f, 0.75f);
    finger(SDL_FINGERUP, 8, 0.75f, 0.75f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.25f);
    // The letters come in the order of release, not of pressing.
    EXPECT_EQ(fired, "ba");
}

TEST_F(WindowEvents, OnlyTheLeftButtonTouchesAndOnlyInsideThePicture) {
    addButton('a', {1024, 700});
    click(SDL_BUTTON_RIGHT, 1000, 68);
    // 1040 is only 16 from the button's centre, nearer than the click at 1000 that works, so it is
    // the picture's edge at 1024 that rules it out.
    click(SDL_BUTTON_LEFT, 1040, 68);
    EXPECT_EQ(fired, "");
    click(SDL_BUTTON_LEFT, 1000, 68);
    EXPECT_EQ(fired, "a");
}

TEST_F(WindowEvents, AFingerOnABlackBarPressesNothingButOneCanBeLiftedThere) {
    // Two corners, whose buttons reach every edge of the picture.
    addButton('a', {0, 768});
    addButton('b', {1024, 0});
    // A coordinate of exactly 0 or 1 counts as lying on a bar, even though a button reaches that
    // edge.
    for (const auto& [x, y] : {Point{0, 0.01f}, {0.01f, 0}, {1, 0.99f}, {0.99f, 1}}) {
        finger(SDL_FINGERDOWN, 7, x, y);
        finger(SDL_FINGERUP, 7, x, y);
    }
    EXPECT_EQ(fired, "");

    finger(SDL_FINGERDOWN, 7, 0.01f, 0.01f);
    // The release has to get through from the bar, or the button would stay pressed.
    finger(SDL_FINGERUP, 7, 0, 0.01f);
    EXPECT_EQ(fired, "a");
}

TEST_F(WindowEvents, TheGameIsInTheBackgroundOnlyWhileItsWindowCannotBeSeen) {
    struct Step {
        SDL_WindowEventID change;
        bool isHidden;
        bool isRunning;
    };
    // While the window is hidden, being maximized or restored does not resume the game; only being
    // shown does. Once it is merely minimized, either of the first two is enough.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false, true}, {SDL_WINDOWEVENT_MINIMIZED, false, false},
        {SDL_WINDOWEVENT_RESTORED, false, true},   {SDL_WINDOWEVENT_HIDDEN, true, false},
        {SDL_WINDOWEVENT_MAXIMIZED, true, false},  {SDL_WINDOWEVENT_RESTORED, true, false},
        {SDL_WINDOWEVENT_SHOWN, false, true},      {SDL_WINDOWEVENT_MINIMIZED, false, false},
        {SDL_WINDOWEVENT_MAXIMIZED, false, true},
    };
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 100, 100, 0);
    for (int number = 1; const auto& [change, isHidden, isRunning] : steps) {
        // Puts SDL's own record of the window in step with the event, for code that asks SDL about
        // it.
        SCOPED_TRACE(number++);
        (isHidden ? SDL_HideWindow : SDL_ShowWindow)(window);
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window);
        event.window.event = static_cast<Uint8>(change);
        desktop::forwardEvent(event, runtime);
        EXPECT_EQ(director().isAnimating(), isRunning);
    }
}

TEST(Window, LeavesTheScreenSaverToRun) {
    // SDL disables the screen saver by default when video starts, so the window has to allow it
    // again.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const desktop::Window window({100, 100});
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}
