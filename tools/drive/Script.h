#pragma once

#include <istream>
#include <string>
#include <variant>
#include <vector>

namespace drive {

// One line of a driver script. Coordinates are window pixels from the top left.
struct Tap {
    float x = 0, y = 0;
    std::string name;  // when set: the centre of the visible picture of that frame or file
};
struct Drag {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct Back {};
struct Wait {
    double seconds = 0;
};
struct Away {
    double seconds = 0;
};
struct Shot {
    std::string file;
};
struct Tree {};
struct Calls {};
// Puts the game where a look at one screen starts: "set scene N", "set step N" (the tutorial's
// stored step), "set money N", "set rank N" (experience enough for that rank). For looking at
// screens while making them; the playing scripts use only the player's own moves.
struct Set {
    std::string what;
    int value = 0;
};

using Command = std::variant<Tap, Drag, Back, Wait, Away, Shot, Tree, Calls, Set>;

struct ScriptLine {
    int number = 0;
    std::string text;
    Command command;
};

// Reads a whole script; blank lines and lines starting with # are skipped. On the first line
// that can't be read, answers false with "line N: why" in error.
bool parseScript(std::istream& in, std::vector<ScriptLine>& out, std::string& error);
bool parseLine(const std::string& text, Command& out, std::string& error);

}  // namespace drive
