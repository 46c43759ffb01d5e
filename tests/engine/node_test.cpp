/*
 * Builds small trees of nodes in the running scene and checks what is drawn and in which order,
 * how boxes are worked out, and how long nodes and their pictures live. The fake view notes the
 * name of each picture drawn, and the fake pictures are 100 wide and 50 high, which the expected
 * edges rely on.
 */
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "support/fake_platform.h"
#include "support/is_at.h"

using namespace engine;
using namespace testing;

using Nodes = fake::PlatformTest;

TEST_F(Nodes, DrawByZThenInTheOrderAddedAndANewZGoesLast) {
    Sprite* parent = scene->add(create<Sprite>("parent"));
    parent->add(create<Sprite>("high child"), 1000);
    parent->add(create<Sprite>("low child"), -1);
    Sprite* raised = scene->add(create<Sprite>("raised"));
    scene->add(create<Sprite>("top"), 5);
    scene->add(create<Sprite>("sibling"));
    // Z ranks a node only among its siblings: the child at 1000 still comes before "raised", which
    // follows its parent. A negative z puts a child behind its parent.
    EXPECT_THAT(draw(),
                ElementsAre("low child", "parent", "high child", "raised", "sibling", "top"));

    raised->run(moveTo(1.0f, {60, 0}));
    raised->setZ(5);
    frames(1);
    EXPECT_EQ(draw().back(), "raised");
    // Changing the z must not disturb an action that is under way.
    EXPECT_THAT(raised->position, IsAt(1, 0));
}

TEST_F(Nodes, WhatCannotBeSeenIsNotDrawn) {
    scene->add(create<Sprite>("parked"))->position = {100000, 100000};
    scene->add(create<Sprite>("transparent"))->opacity = 0;
    scene->add(create<Sprite>("shrunk"))->scale = {0, 0};
    Node* hidden = scene->add(create<Node>());
    hidden->visible = false;
    hidden->add(create<Sprite>("child of the hidden"));
    // Half the width is 50, so a single pixel of it still reaches into the view.
    scene->add(create<Sprite>("on the edge"))->position = {-49, 0};
    EXPECT_THAT(draw(), ElementsAre("on the edge"));
}

TEST_F(Nodes, ABoxIncludesItsEdgesAndFollowsParentScaleAndRotation) {
    Node* parent = scene->add(create<Node>());
    parent->position = {200, 100};
    Sprite* sprite = parent->add(create<Sprite>("sprite"));
    sprite->visible = false;
    sprite->scale = {2, 1};
    // Doubled in width, the box runs from 100 to 300 and from 75 to 125, so this is its corner.
    EXPECT_TRUE(sprite->box().contains({300, 75}));
    EXPECT_FALSE(sprite->box().contains({300.1f, 75}));

    sprite->rotation = 90;
    // The quarter turn swaps the half sizes: 200 + 25 and 100 + 100.
    EXPECT_THAT((Point{sprite->box().right, sprite->box().top}), IsAt(225, 200));

    sprite->scale = {0, 0};
    EXPECT_TRUE(sprite->box().contains({200, 100}));
    EXPECT_FALSE(sprite->box().contains({200, 100.1f}));
}

TEST_F(Nodes, OneWithoutAParentLivesUntilTheFrameEnds) {
    // Weak pointers, so that the test itself keeps neither node alive.
    const std::weak_ptr<Node> orphan = create<Node>()->weak_from_this();
    const std::weak_ptr<Node> child = scene->add(create<Node>())->weak_from_this();
    EXPECT_FALSE(orphan.expired());
    frames(1);
    EXPECT_TRUE(orphan.expired());
    EXPECT_FALSE(child.expired());
}

TEST_F(Nodes, ALabelIsRenderedOnlyWhenItsTextChanges) {
    TextLabel* label = scene->add(create<TextLabel>("1", Font{}));
    for (const char* text : {"1", "2", "2"}) label->setText(text);
    EXPECT_THAT(draw(), ElementsAre("2"));
    // One picture from creation and one for the first "2"; the repeated texts add none.
    EXPECT_EQ(assets.pictures.size(), 2U);
}

TEST_F(Nodes, ParticlesTrailBehindTheirSystemInOneDrawAndDieOut) {
    scene->add(create<ParticleSystem>("trail"))->run(moveTo(1.0f, {100, 0}));
    wait(0.5);
    EXPECT_THAT(draw(), ElementsAre("trail"));
    ASSERT_THAT(view.specks, SizeIs(6));
    // The oldest speck comes first and has stayed where it was emitted, while the newest is at the
    // system's present place.
    EXPECT_THAT(view.specks.front().centre, IsAt(0, 0));
    EXPECT_THAT(view.specks.back().centre, IsAt(50, 0));

    wait(1.5);
    EXPECT_THAT(draw(), IsEmpty());
}
