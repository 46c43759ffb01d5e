#include "desktop/json_settings_file.h"

#include <gmock/gmock.h>

#include <limits>
#include <thread>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using desktop::JsonSettingsFile;

class SaveFile : public testing::Test {
protected:
    ScratchFolder scratch;
    fs::path path = scratch / "save.json";
    engine::SettingValues values{{"flag", true}, {"low", std::numeric_limits<int>::min()}};
};

TEST_F(SaveFile, MakesItsFolderAndWritesThroughALink) {
    const fs::path real = scratch / "new/folder/real.json";
    ASSERT_TRUE(JsonSettingsFile(real).save({}));
    fs::create_symlink(real, path);
    ASSERT_TRUE(JsonSettingsFile(path).save(values));
    EXPECT_EQ(JsonSettingsFile(real).load(), values);
}

TEST_F(SaveFile, TwoWritersAtOnceNeverSpoilEachOthersSaves) {
    const auto saveOften = [this](const engine::SettingValues& own) {
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(JsonSettingsFile(path).save(own));
    };
    const std::jthread other(saveOften, engine::SettingValues{});
    saveOften(values);
}

TEST_F(SaveFile, EveryDifferentDamagedFileIsKeptOnce) {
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
    EXPECT_FALSE(file.save(values));
    EXPECT_EQ(readFile(path), R"({"precious": 1})");
}
