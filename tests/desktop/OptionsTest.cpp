/*
 * Checks how the command line is read and how the data folder is found and claimed. Parsing ends
 * in options or, when it fails, in an exit code and a message to print; opening a folder gives
 * true or leaves its reason in error().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "desktop/DataFolder.h"
#include "desktop/Options.h"
#include "engine/TempFolder.h"

namespace {

TEST(Options, ReadsWhatTheWindowIsAskedFor) {
    auto parsed =
        desktop::parseOptions({"--lang", "ja", "--data-dir", "/x/y", "--size", "540x960"}, "1.2.3");
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->language, 9);
    EXPECT_EQ(parsed.options->dataDir, "/x/y");
    EXPECT_EQ(parsed.options->width, 540);
    EXPECT_EQ(parsed.options->height, 960);
    EXPECT_FALSE(parsed.options->exitNow);

    // English is language 0, so a missing --lang has to be -1 to be told apart from it. A missing
    // --size likewise leaves a width of 0, which a given size cannot have, as 0x960 is refused.
    auto english = desktop::parseOptions({"--lang", "en"}, "1");
    EXPECT_EQ(english.options->language, 0);
    auto fromLocale = desktop::parseOptions({}, "1");
    EXPECT_EQ(fromLocale.options->language, -1);
    EXPECT_EQ(fromLocale.options->width, 0);
}

TEST(Options, DefaultDataFolderFollowsXdg) {
    // The last argument 1 overwrites a value already set on the machine, so the result does not
    // depend on who runs the test.
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/data/home/pomeldy");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/cook", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/home/cook/.local/share/pomeldy");
}

TEST(Options, HelpAndVersionAnswerAndStop) {
    auto version = desktop::parseOptions({"--version"}, "1.2.3");
    ASSERT_TRUE(version.options);
    EXPECT_TRUE(version.options->exitNow);
    EXPECT_EQ(version.message, "pomeldy 1.2.3");
    auto help = desktop::parseOptions({"--help"}, "1");
    EXPECT_TRUE(help.options->exitNow);
    EXPECT_NE(help.message.find("--data-dir"), std::string::npos);
}

TEST(Options, EveryBadOptionGivesOneLineAndAnExitCode) {
    const std::vector<std::vector<std::string>> bad = {
        {"--lang", "fr"},   {"--size", "0x960"}, {"--size", "540"}, {"--size", "540x960x2"},
        {"--size", "wide"}, {"--colour"},        {"--lang"},
    };
    for (const auto& args : bad) {
        auto parsed = desktop::parseOptions(args, "1");
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        // rfind() with position 0 can match only at the very start, which makes this a test for
        // the prefix.
        EXPECT_EQ(parsed.message.rfind("pomeldy: ", 0), 0u) << parsed.message;
    }
}

TEST(DataFolder, OneCopyOfTheGameAtATime) {
    // Declared first and so destroyed last, after both data folders have let go of the path inside
    // it. The first folder stays open while the second tries.
    testutil::TempFolder temp;
    const std::string path = temp.file("save");
    desktop::DataFolder first;
    ASSERT_TRUE(first.open(path)) << first.error();
    desktop::DataFolder second;
    EXPECT_FALSE(second.open(path));
    EXPECT_EQ(second.error(), "another copy of Pomeldy is already using " + path);
}

TEST(DataFolder, AFolderThatCannotBeMadeIsRefused) {
    testutil::TempFolder temp;
    // A plain file stands where a parent folder is needed, so making file/save fails whatever
    // rights the user has.
    temp.write("file", "not a folder");
    desktop::DataFolder folder;
    EXPECT_FALSE(folder.open(temp.file("file/save")));
    EXPECT_EQ(folder.error().rfind("cannot make the data folder ", 0), 0u) << folder.error();
}

}  // namespace
