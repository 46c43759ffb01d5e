/*
 * Checks when timers call back, by letting each call add a letter to a string. The order and
 * number of letters then show how a frame was divided up. Timers are driven by simulated frames,
 * of ordinary length or longer, and some tests change the timers from inside a callback.
 */
#include <functional>

#include "support/fake_platform.h"

using namespace engine;

namespace {

/// Writes a letter for each call.
struct Caller : Node {
    void a(float) {
        calls += 'a';
        // Runs inside the timer's own call, so a test can cancel or ask again in the middle of a
        // frame.
        if (onA) onA();
    }
    void b(float) { calls += 'b'; }

    std::string calls;
    std::function<void()> onA;
};

class Timers : public fake::PlatformTest {
protected:
    Caller* node = scene->add(create<Caller>());
};

TEST_F(Timers, SixFramesAreExactlyATenthForEver) {
    node->callEvery(0.1f, &Caller::a);
    // One frame short of a thousand tenths; any rounding that built up would shift the last call.
    frames(6 * 1000 - 1);
    EXPECT_EQ(node->calls.size(), 999U);
    frames(1);
    EXPECT_EQ(node->calls.size(), 1000U);
}

TEST_F(Timers, CatchUpInOrderOfTimeAndThenOfRequest) {
    node->callEvery(0.1f, &Caller::b);
    node->callEvery(0.05f, &Caller::a);
    frameOf(fromSeconds(0.24));
    // The calls fall at 0.05, 0.1, 0.15 and 0.2 seconds. Where both are due, b goes first because
    // it was asked for first.
    EXPECT_EQ(node->calls, "abaaba");
    frameOf(fromSeconds(0.01));
    EXPECT_EQ(node->calls, "abaabaa") << "the remainder is carried";
}

TEST_F(Timers, ACancelStopsTheCatchingUp) {
    node->onA = [this] { node->stopCalling(&Caller::a); };
    node->callEvery(0.05f, &Caller::a);
    frameOf(fromSeconds(0.25));
    EXPECT_EQ(node->calls, "a");
}

TEST_F(Timers, AskingAgainKeepsTheDueTimeButCancellingFirstResetsIt) {
    node->callOnceAfter(1.0f, &Caller::a);
    node->callEvery(1.0f, &Caller::b);
    wait(0.5);
    // The timer is already waiting, so the shorter delay is ignored and it still fires at one
    // second.
    node->callOnceAfter(0.1f, &Caller::a);
    node->callEvery(1.0f, &Caller::b);
    frames(29);
    EXPECT_EQ(node->calls, "");
    frames(1);
    EXPECT_EQ(node->calls, "ab");

    wait(0.5);
    node->stopCalling(&Caller::b);
    node->callEvery(1.0f, &Caller::b);
    // Counted from the new request at 1.5 seconds; the old timer would have fired at 2.
    frames(59);
    EXPECT_EQ(node->calls, "ab");
    frames(1);
    EXPECT_EQ(node->calls, "abb");
}

TEST_F(Timers, ANewTimerIsNotChargedTheFrameThatMadeIt) {
    node->onA = [this] { node->callOnceAfter(0, &Caller::a); };
    node->callOnceAfter(0, &Caller::a);
    frames(3);
    // One call a frame. If a new timer could fire in the frame that made it, this would never end.
    EXPECT_EQ(node->calls, "aaa");
}

TEST_F(Timers, CountOnlyFromWhenTheNodeRuns) {
    const auto late = std::make_shared<Caller>();
    late->callOnceAfter(1.0f, &Caller::a);
    wait(5);
    scene->add(late.get());
    frames(59);
    EXPECT_EQ(late->calls, "");
    frames(1);
    EXPECT_EQ(late->calls, "a");
}

TEST_F(Timers, AStallCountsAsAQuarterSecondAndTheBackgroundAsNothing) {
    node->callEvery(0.05f, &Caller::a);
    frameOf(fromSeconds(10));
    EXPECT_EQ(node->calls.size(), 5U);

    runtime.enterBackground();
    wait(1);
    now += fromSeconds(100);
    runtime.enterForeground();
    // Two frames are shorter than 0.05 seconds, so a call here would mean that time away was
    // counted.
    frames(2);
    EXPECT_EQ(node->calls.size(), 5U);
}

}  // namespace
