/*
 * Feeds drive::parseScript text from memory and checks both the commands it yields and the message
 * it gives for a line it refuses. Each command comes back as a variant with the number of its
 * source line, so the tests pick the alternative by type.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/drive/Script.h"

namespace {

using drive::Command;

TEST(Script, ReadsEveryCommand) {
    std::istringstream in(
        "# a comment\n"
        "tap 10 20.5\n"
        "tap floor_start.png\n"
        "\n"
        "drag 1 2 3 4\n"
        "  back  \n"
        "wait 2.5\n"
        "away 3600\n"
        "shot out/a.png\n"
        "tree\n"
        "calls\n");
    std::vector<drive::ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(drive::parseScript(in, lines, error)) << error;
    // Eleven lines go in; the comment and the blank one yield no command.
    ASSERT_EQ(lines.size(), 9u);
    auto tap = std::get<drive::Tap>(lines[0].command);
    EXPECT_EQ(tap.x, 10);
    EXPECT_EQ(tap.y, 20.5f);
    // A tap carries either a point or a name, and an empty name marks the point form.
    EXPECT_TRUE(tap.name.empty());
    EXPECT_EQ(std::get<drive::Tap>(lines[1].command).name, "floor_start.png");
    EXPECT_EQ(std::get<drive::Drag>(lines[2].command).y2, 4);
    EXPECT_TRUE(std::holds_alternative<drive::Back>(lines[3].command));
    EXPECT_EQ(lines[3].number, 6);
    EXPECT_EQ(std::get<drive::Wait>(lines[4].command).seconds, 2.5);
    EXPECT_EQ(std::get<drive::Away>(lines[5].command).seconds, 3600);
    EXPECT_EQ(std::get<drive::Shot>(lines[6].command).file, "out/a.png");
}

TEST(Script, NamesTheLineThatCannotBeRead) {
    // A lone number is not taken as a name to tap, and nan is refused though number parsers
    // commonly accept it.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"tap 1", "line 2: tap wants X Y, or the name of a picture or a text"},
        {"tap 1 2 3", "line 2: tap wants X Y, or the name of a picture or a text"},
        {"drag 1 2 3", "line 2: drag wants X1 Y1 X2 Y2"},
        {"wait -1", "line 2: wait wants a number of seconds, 0 or more"},
        {"wait soon", "line 2: wait wants a number of seconds, 0 or more"},
        {"away nan", "line 2: away wants a number of seconds, 0 or more"},
        {"shot picture.jpg", "line 2: shot wants one FILE.png"},
        {"back now", "line 2: back takes nothing after it"},
        {"jump 1 2", "line 2: unknown command \"jump\""},
        {"set weather 3", "line 2: set wants scene, step, money or rank, and a whole number"},
        {"set rank 2.5", "line 2: set wants scene, step, money or rank, and a whole number"},
        {"set money", "line 2: set wants scene, step, money or rank, and a whole number"},
    };
    for (const auto& c : cases) {
        std::istringstream in(std::string("wait 1\n") + c.text + "\n");
        std::vector<drive::ScriptLine> lines;
        std::string error;
        EXPECT_FALSE(drive::parseScript(in, lines, error)) << c.text;
        EXPECT_EQ(error, c.why);
    }
}

}  // namespace
