/*
 * Sends touches through the runtime and reads from a shared log who received them and in what
 * order. Listeners write a letter and a sign for each phase, while menu items write only their
 * letter, when they fire. The touch helper empties the log on return, so each expectation covers
 * just what was logged since the previous call, including anything written in between.
 */
#include <functional>

#include "engine/menu.h"
#include "support/fake_platform.h"
#include "support/is_at.h"

using namespace engine;
using enum TouchPhase;

namespace {

/// Claims every touch, and writes its name and a sign for each phase into a log.
struct Listener : Node {
    Listener(std::string& sharedLog, char letter, Listening listening)
        : log(sharedLog), name(letter) {
        listenForTouches(listening);
    }

    bool touchBegan(const Touch& /*touch*/) override {
        log += {name, '+'};
        if (onBegan) onBegan();
        return true;
    }
    void touchMoved(const Touch& /*touch*/) override { log += {name, '~'}; }
    void touchEnded(const Touch& /*touch*/) override { log += {name, '-'}; }
    void touchCancelled(const Touch& /*touch*/) override { log += {name, '!'}; }

    std::string& log;
    char name;
    std::function<void()> onBegan;
};

class Touches : public fake::PlatformTest {
protected:
    static constexpr Point kMiddle{512, 384};

    Listener* listener(char name, Listening listening = Listening::Sharing) {
        return create<Listener>(log, name, listening);
    }

    MenuItem* item(char name) {
        return create<MenuItem>("item", [this, name] { log += name; });
    }

    /// Returns what was logged.
    std::string touch(std::initializer_list<TouchPhase> phases, Point point = kMiddle,
                      int finger = 0) {
        for (const TouchPhase phase : phases) runtime.touch(phase, {finger, point});
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(Touches, GoFromFrontToBackOfTheWholeTreeUntilSwallowed) {
    scene->add(listener('a'));
    scene->add(listener('b', Listening::Swallowing))->add(listener('c'), 1000);
    scene->add(listener('d'));
    // The order is the reverse of drawing. Because b swallows the touch, a behind it hears
    // nothing, and a move after the end reaches nobody.
    EXPECT_EQ(touch({Began, Moved, Ended, Moved}), "d+c+b+d~c~b~d-c-b-");
}

TEST_F(Touches, AListenerAddedDuringDispatchMissesThatTouch) {
    // The new listener is placed behind, where the dispatch has yet to go, so only its lateness
    // keeps the touch from it.
    scene->add(listener('a'))->onBegan = [this] { scene->add(listener('b'), -1); };
    EXPECT_EQ(touch({Began, Ended}), "a+a-");
}

TEST_F(Touches, NoneArrivesFromTheRequestOfAReplacementToTheEndOfItsFade) {
    scene->add(listener('a'));
    Listener* leaver = scene->add(listener('b'));
    // Held before the replacement is asked for, to show that its later release reaches neither
    // scene.
    touch({Began}, kMiddle, 1);

    leaver->onBegan = [this] {
        auto* next = create<Scene>();
        next->add(listener('n'));
        director().replaceScene(next, 1.0f);
    };
    // The request comes in the middle of the dispatch and stops it there: a, behind b, gets no
    // beginning and b gets no move.
    EXPECT_EQ(touch({Began, Moved}), "b+");
    frames(59);
    EXPECT_EQ(touch({Began}, kMiddle, 2), "");
    frames(1);
    // All three fingers began before the new scene took over, so their releases are not its
    // business.
    for (const int heldFinger : {0, 1, 2}) EXPECT_EQ(touch({Ended}, kMiddle, heldFinger), "");
    EXPECT_EQ(touch({Began}), "n+");
}

TEST_F(Touches, TheBackgroundCancelsHeldOnesAndTakesNoNewOnes) {
    scene->add(listener('a'));
    touch({Began});
    runtime.enterBackground();
    // The cancel was logged on going to the background; the new touch adds nothing to it.
    EXPECT_EQ(touch({Began}, kMiddle, 1), "a!");
    runtime.enterForeground();
    EXPECT_EQ(touch({Ended}), "");
}

TEST_F(Touches, AMenuFiresItsTopmostVisibleItemOnReleaseOverIt) {
    scene->add(listener('a'));
    MenuItem* hidden = item('z');
    hidden->visible = false;
    scene->add(Menu::of({item('x'), item('y'), hidden}));

    // The menu takes the touch, so the listener behind it stays silent.
    EXPECT_EQ(touch({Began}), "");
    // The items lie on top of each other and the last visible one wins; the hidden one is passed
    // over.
    EXPECT_EQ(touch({Ended}), "y");
    touch({Began});
    EXPECT_EQ(touch({Moved, Ended}, {0, 0}), "") << "released elsewhere";
    EXPECT_EQ(touch({Began, Cancelled}), "");
    EXPECT_EQ(touch({Began, Ended}, {0, 0}), "a+a-") << "beside the items";

    scene->add(Menu::of({create<MenuItem>("blocker")}));
    EXPECT_EQ(touch({Began, Ended}), "") << "an item without a callback still blocks";
}

TEST_F(Touches, TwoFingersOnOneButtonFireItOnce) {
    scene->add(listener('a'));
    scene->add(Menu::of({item('x')}));
    touch({Began}, kMiddle, 1);
    // The second finger neither fires the held button nor falls through to the listener behind.
    EXPECT_EQ(touch({Began, Ended}, kMiddle, 2), "");
    EXPECT_EQ(touch({Ended}, kMiddle, 1), "x");
}

TEST_F(Touches, AColumnOfItemsIsCentredOnItsMenu) {
    MenuItem* tall = item('x');
    MenuItem* plain = item('y');
    tall->scale = {1, 2};
    Menu::of({tall, plain})->alignVertically(20);
    // The heights are 100 and 50 with a gap of 20, 170 in all, so the column starts at 85. The
    // centres are then 85 - 50 = 35 and 85 - 100 - 20 - 25 = -60.
    EXPECT_THAT(tall->position, IsAt(0, 35));
    EXPECT_THAT(plain->position, IsAt(0, -60));
}

}  // namespace
