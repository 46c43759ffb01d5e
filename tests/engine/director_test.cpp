/*
 * Replaces the running scene, at once or through a fade, and checks which scene is drawn, which
 * ones still run and when the old one is released. A replacement is only noted when requested and
 * takes effect with the following frames. The fake assets keep weak pointers to their pictures, so
 * an expired one shows that the scene using it is gone.
 */
#include "engine/sprite.h"
#include "support/fake_platform.h"
#include "support/is_at.h"

using namespace engine;
using testing::ElementsAre;

class Scenes : public fake::PlatformTest {
protected:
    /// Adds a sprite that moves one pixel a frame.
    static Sprite* addRunner(Scene* parent, const char* image) {
        Sprite* runner = parent->add(create<Sprite>(image));
        runner->run(moveTo(10, {600, 0}));
        return runner;
    }
};

TEST_F(Scenes, TheLastReplacementOfAFrameWinsAndTheOthersAreReleased) {
    for (const char* image : {"first", "second"}) {
        auto* next = create<Scene>();
        addRunner(next, image);
        director().replaceScene(next);
    }
    // A null request must not displace the second scene.
    director().replaceScene(nullptr);
    EXPECT_EQ(director().runningScene(), scene) << "not before the next frame";

    frames(1);
    EXPECT_THAT(draw(), ElementsAre("second"));
    EXPECT_TRUE(assets.pictures.front().expired());
}

TEST_F(Scenes, AFadeRunsBothScenesAndChangesPictureHalfwayThroughBlack) {
    const Sprite* outgoing = addRunner(scene, "old");
    auto* next = create<Scene>();
    const Sprite* incoming = addRunner(next, "new");
    director().replaceScene(next, 1.0f);
    EXPECT_TRUE(director().isLeaving(*outgoing));

    frames(15);
    EXPECT_THAT(draw(), ElementsAre("old"));
    // The darkness climbs to 255 over the first 30 frames, so after 15 it is half of that.
    EXPECT_NEAR(view.darkness, 128, 1);
    EXPECT_FALSE(director().isLeaving(*incoming));

    frames(15);
    EXPECT_THAT(draw(), ElementsAre("new"));
    EXPECT_EQ(view.darkness, 255);
    EXPECT_THAT(outgoing->position, IsAt(30, 0));

    frames(29);
    EXPECT_EQ(director().runningScene(), scene);
    frames(1);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(director().isChangingScene());
    // Sixty pixels in sixty frames: the new scene ran from the start of the fade, even while it
    // could not be seen.
    EXPECT_THAT(incoming->position, IsAt(60, 0));
    EXPECT_TRUE(assets.pictures.front().expired()) << "the old scene took its pictures with it";
}

TEST_F(Scenes, AReleasedSceneTakesItsTimersWithIt) {
    struct Bomb : Node {
        void explode(float) { ADD_FAILURE() << "a timer of a released scene fired"; }
    };
    scene->add(create<Bomb>())->callOnceAfter(0.5f, &Bomb::explode);
    director().replaceScene(create<Scene>());
    // Goes well past the half second at which the timer would have fired.
    wait(1);
}
