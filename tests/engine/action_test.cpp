/*
 * Runs actions on a node frame by frame and checks where they have brought it, mostly halfway
 * through and at the end. Time is simulated at sixty frames a second, so 60 pixels in one second
 * is one pixel a frame. Actions advance only while their node is part of the running scene.
 */
#include "engine/action.h"

#include "support/fake_platform.h"
#include "support/is_at.h"

using namespace engine;

class Actions : public fake::PlatformTest {
protected:
    Node* node = scene->add(create<Node>());
};

TEST_F(Actions, EachStepStartsFromWhereTheNodeThenIsAndEndsExactlyOnItsTarget) {
    node->run(sequence(delay(0.5f), moveTo(1.0f, {0.1f, 700.3f})));
    // Moved after run was called, so the step must read its start when the delay ends: halfway
    // from 100.3 to 700.3 is 400.3.
    node->position = {0.1f, 100.3f};
    wait(1.0);
    EXPECT_THAT(node->position, IsAt(0.1, 400.3));
    wait(0.5);
    // Compared exactly, because adding up a start and a difference could miss the target by a
    // rounding error.
    EXPECT_EQ(node->position, (Point{0.1f, 700.3f}));
    EXPECT_EQ(node->runningActionCount(), 0U);
}

TEST_F(Actions, ALongFrameSkipsNoStepAndCarriesItsLeftover) {
    node->run(sequence(moveTo(0.05f, {100, 0}), moveTo(0, {100, 100}), scaleTo(0.05f, {2, 3}),
                       moveTo(0.2f, {300, 100})));
    // The first three steps use 0.1 of the 0.2 seconds, which leaves the last one halfway from 100
    // to 300.
    frameOf(fromSeconds(0.2));
    EXPECT_THAT(node->position, IsAt(200, 100));
    EXPECT_EQ(node->scale, (Scale{2, 3}));
}

TEST_F(Actions, RepeatsKeepTheirPhaseAcrossFramesOfAnyLength) {
    Node* counted = scene->add(create<Node>());
    node->run(repeatForever(rotateBy(0.04f, 10)));
    counted->run(repeat(5, rotateBy(0.04f, 10)));
    for (int frame = 0; frame < 10; ++frame) frameOf(fromSeconds(0.13));
    // 1.3 seconds hold 32.5 turns of 0.04 seconds, hence 325 degrees. The counted one stops after
    // five.
    EXPECT_NEAR(node->rotation, 325, 0.01);
    EXPECT_NEAR(counted->rotation, 50, 0.01);
    EXPECT_EQ(scene->runningActionCount(), 0U) << "a parent does not count its children's";
}

TEST_F(Actions, ASpawnLastsAsLongAsItsLongestPart) {
    node->run(sequence(spawn(moveTo(1.0f, {60, 0}), scaleTo(0.1f, {2, 2})), fadeOut(0)));
    frames(59);
    EXPECT_THAT(node->position, IsAt(59, 0));
    EXPECT_EQ(node->scale, (Scale{2, 2}));
    EXPECT_EQ(node->opacity, 255);
    frames(1);
    EXPECT_EQ(node->opacity, 0);
}

TEST_F(Actions, WaitUntilTheNodeRunsAndThenApplyInstantStepsBeforeAnyFrame) {
    // Held by a shared pointer because a node from create, if it has no parent, is released when
    // the frame ends.
    const auto waiting = std::make_shared<Node>();
    waiting->run(sequence(hide(), moveTo(1.0f, {60, 0})));
    wait(0.5);
    EXPECT_TRUE(waiting->visible);

    scene->add(waiting.get());
    EXPECT_FALSE(waiting->visible);
    EXPECT_THAT(waiting->position, IsAt(0, 0));
}

TEST_F(Actions, OfTwoMovesTheLaterWins) {
    node->run(moveTo(1.0f, {0, 100}));
    wait(0.5);
    node->run(moveTo(1.0f, {0, -50}));
    wait(0.5);
    // The second move began at 50, so halfway to -50 is 0; the first would have reached 100 by
    // now.
    EXPECT_THAT(node->position, IsAt(0, 0));
    wait(0.5);
    EXPECT_THAT(node->position, IsAt(0, -50));
}

TEST_F(Actions, JumpsAndEasingsAreWhereTheyShouldBeHalfway) {
    const std::pair<Action, float> cases[] = {
        {jumpTo(1.0f, {0, 0}, 30), 30},
        {moveTo(1.0f, {0, 100}, sineIn), 29.29f},
        {moveTo(1.0f, {0, 100}, backOut), 108.77f},
    };
    for (const auto& [action, height] : cases) {
        Node* moved = scene->add(create<Node>());
        moved->run(action);
        wait(0.5);
        EXPECT_THAT(moved->position, IsAt(0, height));
    }
}
