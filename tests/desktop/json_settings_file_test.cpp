/*
 * Checks how a settings file on disk is saved, loaded, locked and rescued, using real files in a
 * scratch folder. Most tests first put something awkward in the way, such as a link, a folder or
 * broken JSON, then call load and save and look at what is left on disk. An object holds its path
 * while it lives, so tests that reopen a path let the earlier object go first.
 */
#include "desktop/json_settings_file.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using desktop::JsonSettingsFile;

class SaveFile : public testing::Test {
protected:
    ScratchFolder scratch;
    fs::path path = scratch / "save.json";
    engine::SettingValues values{{"flag", true}, {"low", std::numeric_limits<int>::min()}};
};

TEST_F(SaveFile, WritesThroughLinksEvenBeforeTheFileAndItsFolderAreThere) {
    fs::create_symlink("second link", path);
    // A relative target is resolved from the link's own folder, so the chain ends inside the
    // scratch folder.
    fs::create_symlink("new/folder/real.json", scratch / "second link");
    for (const engine::SettingValues& written : {values, {}}) {
        ASSERT_TRUE(JsonSettingsFile(path).save(written));
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(JsonSettingsFile(scratch / "new/folder/real.json").load(), written);
    }
}

TEST_F(SaveFile, HasOneHolderByAnyNameAndDoesNotHinderItsNeighbours) {
    fs::create_symlink(path, scratch / "link");
    JsonSettingsFile holder(path);
    ASSERT_TRUE(holder.save(values));
    EXPECT_THROW(JsonSettingsFile(scratch / "link"), std::runtime_error);
    EXPECT_TRUE(JsonSettingsFile(scratch / "other.json").save(values));
}

// A read-only folder would not stop a test that runs as root, but a folder in the lock's place
// does.
TEST_F(SaveFile, IsStillUsedWhereNoLockCanBeHad) {
    fs::create_directory(scratch / "save.json.lock");
    EXPECT_TRUE(JsonSettingsFile(path).save(values));
    EXPECT_EQ(JsonSettingsFile(path).load(), values);
}

TEST_F(SaveFile, EveryDifferentDamagedFileIsKeptOnce) {
    // The third round repeats the first one's bytes, so it must find them already kept and add no
    // third copy.
    for (const char* damaged : {"{first", "{second", "{first"}) {
        writeFile(path, damaged);
        JsonSettingsFile file(path);
        EXPECT_THAT(file.load(), testing::IsEmpty());
        EXPECT_TRUE(file.save(values));
    }
    EXPECT_EQ(readFile(scratch / "save.json.damaged-1"), "{first");
    EXPECT_EQ(readFile(scratch / "save.json.damaged-2"), "{second");
    EXPECT_FALSE(fs::exists(scratch / "save.json.damaged-3"));
}

TEST_F(SaveFile, ADamagedFileIsNotReplacedUntilItHasBeenKept) {
    const fs::path obstacle = scratch / "save.json.damaged-1.tmp";
    fs::create_directory(obstacle);
    writeFile(path, "{damaged");
    JsonSettingsFile file(path);
    file.load();
    // The copy cannot be written while a folder has its temporary name, so save has to give up
    // before it touches the original.
    EXPECT_FALSE(file.save(values));
    EXPECT_EQ(readFile(path), "{damaged");

    fs::remove(obstacle);
    EXPECT_TRUE(file.save(values));
    EXPECT_EQ(readFile(scratch / "save.json.damaged-1"), "{damaged");
}

// Permissions would not stop a test that runs as root, but a loop of links does.
TEST_F(SaveFile, OneThatCouldNotBeReadIsNeverWrittenEvenIfItRecovers) {
    fs::create_symlink(path, path);
    JsonSettingsFile file(path);
    EXPECT_THAT(file.load(), testing::IsEmpty());

    fs::remove(path);
    writeFile(path, R"({"precious": 1})");
    // The file is readable by now, but this object's load never saw its contents, so saving would
    // wipe them out.
    EXPECT_FALSE(file.save(values));
    EXPECT_EQ(readFile(path), R"({"precious": 1})");
}
