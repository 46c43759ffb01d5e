/*
 * Checks the settings between the game and its file: reads come from memory at once, and writes
 * reach the file only on a flush or on going to the background. The fake file can be made to fail,
 * and it counts the attempts to save and collects the faults reported.
 */
#include "support/fake_platform.h"

using namespace engine;
using namespace testing;

using Store = fake::PlatformTest;

TEST_F(Store, ReadsSeeUnflushedWritesAndOnlyAChangeIsSaved) {
    settings().setInteger("score", 10);
    EXPECT_EQ(settings().integer("score"), 10);
    EXPECT_EQ(file.saveAttempts, 0);

    settings().flush();
    // The same value again, so the second flush has nothing to save.
    settings().setInteger("score", 10);
    settings().flush();
    EXPECT_EQ(file.saveAttempts, 1);
}

TEST_F(Store, AFailedSaveIsTriedAgainAtTheNextFlushOrOnGoingToTheBackground) {
    file.isFull = true;
    settings().setBoolean("done", true);
    settings().flush();
    file.isFull = false;
    runtime.enterBackground();
    EXPECT_THAT(file.saved, ElementsAre(Pair("done", VariantWith<bool>(true))));
}

TEST_F(Store, AValueOfTheWrongTypeReadsAsAbsentAndIsReportedOnce) {
    file.saved = {{"flag", 1}, {"count", true}};
    Settings loaded(file);
    EXPECT_FALSE(loaded.boolean("flag"));
    EXPECT_FALSE(loaded.boolean("flag"));
    EXPECT_EQ(loaded.integer("count"), 0);
    EXPECT_EQ(loaded.integer("absent"), 0);
    EXPECT_THAT(file.faults, ElementsAre(HasSubstr("flag"), HasSubstr("count")));
}
