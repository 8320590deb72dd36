/*
 * Turns the command line into typed options or into a message with an exit code. The parser fills
 * plain strings first, and parseOptions converts them afterwards. Help and version come back as
 * options with exitNow set, while an error leaves options empty and sets exit code 2.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace desktop {

std::optional<std::pair<int, int>> parseSize(const std::string& text) {
    auto x = text.find('x');
    // At least one character has to stand on each side of the x, so "x960" and "540x" fail here.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    try {
        std::size_t used = 0;
        int w = std::stoi(text.substr(0, x), &used);
        // stoi stops quietly at the first character that isn't a digit: "54a0x960" reads 54 with 2
        // characters used, but the x is at 4.
        if (used != x) return std::nullopt;
        std::string rest = text.substr(x + 1);
        int h = std::stoi(rest, &used);
        if (used != rest.size() || w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
        return std::make_pair(w, h);
    } catch (const std::exception&) {
        // stoi throws when there is no number or it overflows; both mean the text is no size.
        return std::nullopt;
    }
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/pomeldy";
    }
    // An empty variable counts as unset. With neither variable, the folder lies below the working
    // directory.
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pomeldy";
}

ParsedOptions parseOptions(const std::vector<std::string>& args, const std::string& version) {
    CLI::App app{"Pomeldy: run a little rice-bowl diner and rise to rank 10.", "pomeldy"};
    std::string lang;
    std::string dataDir;
    std::string size;
    bool showVersion = false;
    app.add_option("--lang", lang, "Language of the game: en or ja (default: from the locale)")
        ->check(CLI::IsMember({"en", "ja"}));
    app.add_option("--data-dir", dataDir, "Folder of the save and the settings")
        ->default_str(defaultDataDir());
    app.add_option("--size", size, "Window size in pixels, WxH (default: fit the display)");
    app.add_flag("--version", showVersion, "Print the version and exit");

    std::vector<const char*> argv;
    // The parser takes the first entry as the program's name. The other pointers lead into args,
    // which outlives the parse.
    argv.push_back("pomeldy");
    for (const std::string& arg : args) argv.push_back(arg.c_str());

    ParsedOptions result;
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // The library reports a help request by throwing. Its type derives from ParseError, so it
        // has to be caught first.
        result.message = app.help();
        result.options = Options{};
        result.options->exitNow = true;
        return result;
    } catch (const CLI::ParseError& e) {
        result.message = std::string("pomeldy: ") + e.what() + " (try --help)";
        result.exitCode = 2;
        return result;
    }
    if (showVersion) {
        result.message = "pomeldy " + version;
        result.options = Options{};
        result.options->exitNow = true;
        return result;
    }

    Options options;
    // The parser has already refused anything but en and ja; without the option, language stays
    // -1.
    if (!lang.empty()) options.language = lang == "ja" ? 9 : 0;
    options.dataDir = dataDir.empty() ? defaultDataDir() : dataDir;
    if (!size.empty()) {
        auto parsed = parseSize(size);
        if (!parsed) {
            result.message = "pomeldy: --size wants WxH with both above 0, like 540x960";
            result.exitCode = 2;
            return result;
        }
        options.width = parsed->first;
        options.height = parsed->second;
    }
    result.options = options;
    return result;
}

}  // namespace desktop
