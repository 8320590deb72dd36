#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the window was asked for on its command line.
struct Options {
    int language = -1;  // 9 Japanese, 0 English, -1 as the locale says
    std::string dataDir;
    int width = 0;  // 0: fit the display
    int height = 0;
    bool exitNow = false;  // --help or --version was answered
};

// The result of reading the command line: options, or the one line that says what is wrong.
struct ParsedOptions {
    std::optional<Options> options;
    std::string message;  // help or version text, or the error
    int exitCode = 0;
};

ParsedOptions parseOptions(const std::vector<std::string>& args, const std::string& version);

// $XDG_DATA_HOME/pomeldy, or ~/.local/share/pomeldy.
std::string defaultDataDir();

// "WxH" with both above 0; nullopt otherwise.
std::optional<std::pair<int, int>> parseSize(const std::string& text);

}  // namespace desktop
