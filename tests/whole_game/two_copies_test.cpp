/*
 * Checks how the game deals with locks held by others: a second copy on the same save must refuse,
 * and a lock on the folder must not hold up a launch.
 */
#include "support/game_test.h"

using player::ChildProcess;
using TwoCopies = GameTest;

TEST_F(TwoCopies, TheSecondOnASaveSaysSoAndLeavesItAlone) {
    launchToSearch(2);
    // Any run that read and wrote this would leave its mark.
    writeFile(saveFile, "{}");

    for (const char* program : {GAME_PROGRAM, DRIVE_PROGRAM}) {
        ChildProcess second({"env", "-i", program, "--save", saveFile});
        EXPECT_EQ(second.finish(), 1);
        EXPECT_EQ(second.errors(), "frostmere: another copy of the game is using the save " +
                                       saveFile.string() + '\n');
        EXPECT_EQ(readFile(saveFile), "{}");
    }
}

TEST_F(TwoCopies, ALockOnTheSavesFolderIsNotWaitedFor) {
    // Keeps the lock for up to 60 seconds after printing its line.
    ChildProcess holder({"flock", scratch / "", "-c", "echo locked; timeout 60 cat"});
    // Waiting for this line makes sure that the lock is held before the game starts.
    ASSERT_EQ(holder.readLine(), "locked");
    launch();
    EXPECT_EQ(saved(), saveAfter(0));

    // With `--nonblock`, flock exits with 1 if the lock is taken, which proves that the holder
    // still had it after the launch.
    ChildProcess probe({"flock", "--nonblock", scratch / "", "true"});
    EXPECT_EQ(probe.finish(), 1) << "the game waited until the lock was given up";
}
