/*
 * Turns the text of a driver script into commands without carrying any out. parseScript() takes
 * the stream line by line, drops blank lines and comments, trims the rest and hands each to
 * parseLine(). That one splits the line at whitespace, takes the first word as the verb and checks
 * the words after it. A command is written only when the whole line is good; otherwise the error
 * says what the verb wants.
 */
#include "tools/drive/Script.h"

#include <cmath>
#include <sstream>

namespace drive {

namespace {

// The whole word has to be a finite number: "12px" is refused because only 2 of its 4 characters
// were used, and a number too large for a double throws and is caught. On false, value may still
// have been changed.
bool toNumber(const std::string& word, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(word, &used);
        return used == word.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

bool toNumbers(const std::vector<std::string>& words, std::size_t count, double* values) {
    // The extra one is the verb: "tap 10 20" has three words for a count of 2.
    if (words.size() != count + 1) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!toNumber(words[i + 1], values[i])) return false;
    }
    return true;
}

}  // namespace

bool parseLine(const std::string& text, Command& out, std::string& error) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    const std::string verb = words.empty() ? std::string() : words[0];
    double v[4] = {};
    if (verb == "tap") {
        if (toNumbers(words, 2, v)) {
            // A position leaves the name empty, which is how Player::run() tells the two kinds of
            // tap apart.
            out = Tap{float(v[0]), float(v[1]), {}};
        } else if (words.size() >= 2 && !toNumber(words[1], v[0])) {
            // A name may be a text of several words: "tap Keep playing".
            std::string name = words[1];
            // Words are joined by single spaces, however many the script had between them.
            for (std::size_t i = 2; i < words.size(); ++i) name += " " + words[i];
            out = Tap{0, 0, name};
        } else {
            // Reached when the first word is a number but the count is wrong, as in "tap 10" or
            // "tap 10 20 30".
            error = "tap wants X Y, or the name of a picture or a text";
            return false;
        }
        return true;
    }
    if (verb == "drag") {
        if (!toNumbers(words, 4, v)) {
            error = "drag wants X1 Y1 X2 Y2";
            return false;
        }
        out = Drag{float(v[0]), float(v[1]), float(v[2]), float(v[3])};
        return true;
    }
    if (verb == "back" || verb == "tree" || verb == "calls") {
        if (words.size() != 1) {
            error = verb + " takes nothing after it";
            return false;
        }
        if (verb == "back") out = Back{};
        if (verb == "tree") out = Tree{};
        if (verb == "calls") out = Calls{};
        return true;
    }
    if (verb == "wait" || verb == "away") {
        if (!toNumbers(words, 1, v) || v[0] < 0) {
            error = verb + " wants a number of seconds, 0 or more";
            return false;
        }
        if (verb == "wait") out = Wait{v[0]};
        if (verb == "away") out = Away{v[0]};
        return true;
    }
    if (verb == "set") {
        static const char* const kWhats[] = {"scene", "step", "money", "rank"};
        bool known = false;
        if (words.size() == 3) {
            for (const char* what : kWhats) known = known || words[1] == what;
        }
        // known is true only with three words, so words[2] exists when it is read. The limit keeps
        // the later cast within an int; "3.0" passes as whole, "2.5" doesn't.
        if (!known || !toNumber(words[2], v[0]) || v[0] != std::floor(v[0]) ||
            std::abs(v[0]) > 999'999'999) {
            error = "set wants scene, step, money or rank, and a whole number";
            return false;
        }
        out = Set{words[1], int(v[0])};
        return true;
    }
    if (verb == "shot") {
        const std::string file = words.size() == 2 ? words[1] : std::string();
        // Five characters are the least, as in "a.png"; testing the size first also keeps the
        // subtraction from wrapping below zero.
        if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0) {
            error = "shot wants one FILE.png";
            return false;
        }
        out = Shot{file};
        return true;
    }
    error = verb.empty() ? "empty command" : "unknown command \"" + verb + "\"";
    return false;
}

bool parseScript(std::istream& in, std::vector<ScriptLine>& out, std::string& error) {
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counted before blanks and comments are skipped, so that the number matches the line in
        // the script.
        ++number;
        std::size_t start = text.find_first_not_of(" \t\r");
        if (start == std::string::npos || text[start] == '#') continue;
        std::size_t end = text.find_last_not_of(" \t\r");
        text = text.substr(start, end - start + 1);
        // Back only fills the place until parseLine() sets the real command.
        ScriptLine line{number, text, Back{}};
        std::string why;
        if (!parseLine(text, line.command, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        out.push_back(std::move(line));
    }
    return true;
}

}  // namespace drive
