/*
 * Stores values through one Settings object and reads them back through another on the same path,
 * each test in a temporary folder of its own. Setters change what is held in memory, flush writes
 * it to the file, and constructing or reloading reads the file again. The later tests cover what
 * happens when the file cannot be written or read: a failed flush keeps the values, and an
 * unreadable file is renamed before a new one takes its place.
 */
#include "engine/system/Settings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "TempFolder.h"
#include "engine/system/Files.h"

namespace {

using eng::Settings;
using testutil::LogCapture;
using testutil::TempFolder;

TEST(Settings, ValuesReadBackExactlyAfterAFlush) {
    TempFolder folder;
    // Values that suffer from careless printing: 0.1 and 1/3 have no exact binary form, FLT_MAX is
    // the largest float and FLT_MIN / 4 is subnormal.
    constexpr float kFloats[] = {0.7f, 0.8f, 0.1f, 1.0f / 3, 1e-8f, FLT_MAX, FLT_MIN / 4, -2.5f};
    {
        Settings settings(folder.file("settings.json"));
        settings.setInt("key_score_tutorial", -1);
        settings.setInt("int_max", INT_MAX);
        settings.setInt("int_min", INT_MIN);
        settings.setBool("system_menu_new_menu", true);
        settings.setString("name", "エミ \"quoted\"\n");
        for (std::size_t i = 0; i < std::size(kFloats); ++i) {
            settings.setFloat("float" + std::to_string(i), kFloats[i]);
        }
        ASSERT_TRUE(settings.flush());
    }
    // A fresh object, made after the writer is gone, so the values can come from the file alone.
    Settings settings(folder.file("settings.json"));
    // The default of 7 differs from the stored -1, so a lost key cannot pass for a found one.
    EXPECT_EQ(settings.getInt("key_score_tutorial", 7), -1);
    EXPECT_EQ(settings.getInt("int_max"), INT_MAX);
    EXPECT_EQ(settings.getInt("int_min"), INT_MIN);
    EXPECT_TRUE(settings.getBool("system_menu_new_menu"));
    EXPECT_EQ(settings.getString("name"), "エミ \"quoted\"\n");
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        float back = settings.getFloat("float" + std::to_string(i), -1);
        // Comparing bits lets no rounding through, not even in the last place.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(kFloats[i]))
            << kFloats[i];
    }
}

TEST(Settings, AbsentOrMistypedKeysGiveTheDefault) {
    TempFolder folder;
    // The defaults below differ from what a loose conversion would give: flag would read true,
    // count 2, and big, which is 2^32, would wrap to 0.
    folder.write("settings.json",
                 R"({"flag": 1, "count": 2.5, "text": 3, "big": 4294967296, "vol": 1})");
    Settings settings(folder.file("settings.json"));
    EXPECT_EQ(settings.getInt("absent", -1), -1);
    EXPECT_FLOAT_EQ(settings.getFloat("absent", 0.8f), 0.8f);
    EXPECT_FALSE(settings.getBool("flag", false));          // a number is not a bool
    EXPECT_EQ(settings.getInt("count", 9), 9);              // nor a fraction an int
    EXPECT_EQ(settings.getString("text", "d"), "d");        // nor a number a string
    EXPECT_EQ(settings.getInt("big", 5), 5);                // out of an int's range
    EXPECT_FLOAT_EQ(settings.getFloat("vol", 0.8f), 1.0f);  // an integer is a fine float
}

TEST(Settings, FlushReplacesTheFileAndKeepsNothingElse) {
    TempFolder folder;
    std::string path = folder.file("settings.json");
    Settings settings(path);
    settings.setInt("a", 1);
    ASSERT_TRUE(settings.flush());
    settings.setInt("a", 2);
    settings.setString("bad", "\xff\xfe");  // not UTF-8: written replaced, not a failure
    // Removing a key that was never set must not upset the flush that follows.
    settings.remove("absent");
    ASSERT_TRUE(settings.flush());

    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    // One entry means the second flush left no temporary or backup file beside settings.json.
    EXPECT_EQ(entries, 1);
    Settings again(path);
    EXPECT_EQ(again.getInt("a"), 2);
    EXPECT_TRUE(again.contains("bad"));

    // Unflushed changes are gone after a reload.
    again.setInt("a", 3);
    // Drops the 3 held in memory and takes the flushed 2 from the file again.
    again.reload();
    EXPECT_EQ(again.getInt("a"), 2);
}

TEST(Settings, FailedFlushSaysSo) {
    TempFolder folder;
    LogCapture log;
    // The folder "gone" is never created, so the flush has nowhere to write. The log is already
    // being captured here, so the single line expected below also means that opening a path
    // without a file does not name it in the log.
    Settings settings(folder.file("gone/settings.json"));
    settings.setBool("x", true);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(LogCapture::count("gone/settings.json"), 1);
    EXPECT_TRUE(settings.getBool("x"));  // still held, for a later flush
}

TEST(Settings, BrokenFileIsSetAsideNeverOverwritten) {
    // Cut-off JSON, valid JSON whose top level is not an object, binary data, and an object
    // holding a byte that is not UTF-8. The binary one gives its length because it contains zero
    // bytes, at which a plain literal would end.
    const std::string kBroken[] = {
        "",
        "{\"key_score_tutorial\": 4,",
        "[1, 2, 3]",
        "null",
        std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16),
        "{\"s\": \"\xff\"}",
    };
    for (const std::string& content : kBroken) {
        // A new folder for each content, so that the name ending in broken-1 is free every time.
        TempFolder folder;
        LogCapture log;
        folder.write("settings.json", content);
        Settings settings(folder.file("settings.json"));
        // Nothing is salvaged: the cut-off content does hold a 4 under this key, yet the default
        // comes back.
        EXPECT_EQ(settings.getInt("key_score_tutorial", -1), -1);
        EXPECT_EQ(LogCapture::lines().size(), 1u);
        EXPECT_EQ(LogCapture::count(folder.file("settings.json")), 1);
        EXPECT_EQ(folder.read("settings.json.broken-1"), content);

        settings.setInt("key_score_tutorial", 5);
        ASSERT_TRUE(settings.flush());
        // The flush wrote a new settings.json and left the renamed one byte for byte as it was.
        EXPECT_EQ(folder.read("settings.json.broken-1"), content);
        EXPECT_EQ(Settings(folder.file("settings.json")).getInt("key_score_tutorial"), 5);
    }
}

TEST(Settings, SecondBrokenFileGetsItsOwnName) {
    TempFolder folder;
    LogCapture log;
    folder.write("settings.json.broken-1", "first");
    // With broken-1 taken, the directory must move to broken-2 and leave the older file alone.
    std::filesystem::create_directory(folder.file("settings.json"));  // not even a file
    Settings settings(folder.file("settings.json"));
    EXPECT_EQ(folder.read("settings.json.broken-1"), "first");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("settings.json.broken-2")));
    EXPECT_EQ(LogCapture::lines().size(), 1u);
    settings.setInt("a", 1);
    // Succeeds because the directory was moved away, which freed the path for a file.
    EXPECT_TRUE(settings.flush());
}

TEST(Settings, SharedStoreLivesInTheWritableFolder) {
    TempFolder folder;
    // Set before Settings::shared() is called below, so that the store finds its file in this
    // folder.
    eng::Files::setWritablePath(folder.path());
    Settings::shared().setFloat("vornakest_music_volume_4729586013", 0.7f);
    ASSERT_TRUE(Settings::shared().flush());
    EXPECT_EQ(Settings(folder.file("settings.json")).getFloat("vornakest_music_volume_4729586013"),
              0.7f);
}

}  // namespace
