// pomeldy-drive: the game without a display, on a virtual clock at full speed, played from a
// script. For tests, screenshots and bug reports.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/drive/DriveOptions.h"
#include "tools/drive/DriveSession.h"
#include "tools/drive/Script.h"

namespace {

constexpr int kBadScript = 2;
constexpr int kCommandFailed = 1;

bool readScript(const std::string& name, std::vector<drive::ScriptLine>& lines,
                std::string& error) {
    if (name == "-") return drive::parseScript(std::cin, lines, error);
    std::ifstream file(name);
    if (!file) {
        error = "cannot read " + name;
        return false;
    }
    return drive::parseScript(file, lines, error);
}

}  // namespace

int main(int argc, char** argv) {
    drive::ParsedDriveOptions parsed =
        drive::parseDriveOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::FILE* to = parsed.exitCode == 0 ? stdout : stderr;
        std::fprintf(to, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }

    // The whole script is read before the game starts, so that a typo costs no run.
    std::vector<drive::ScriptLine> lines;
    std::string error;
    if (!readScript(parsed.options->script, lines, error)) {
        std::fprintf(stderr, "pomeldy-drive: %s\n", error.c_str());
        return kBadScript;
    }

    drive::DriveSession session(*parsed.options);
    if (!session.start(argv[0], error)) {
        std::fprintf(stderr, "pomeldy-drive: %s\n", error.c_str());
        return kCommandFailed;
    }
    if (!session.run(lines, stdout, error)) {
        std::fprintf(stderr, "pomeldy-drive: %s\n", error.c_str());
        return kCommandFailed;
    }
    return 0;
}
