/*
 * Turns the command line into DriveOptions with CLI11. The parser writes most values straight into
 * a local DriveOptions, while language and size arrive as text and are converted after the parse.
 * The result holds options only when everything was accepted, else a message and an exit code.
 */
#include "tools/drive/DriveOptions.h"

#include <CLI/CLI.hpp>

#include "desktop/Options.h"
#include "engine/system/Clock.h"

namespace drive {

ParsedDriveOptions parseDriveOptions(const std::vector<std::string>& args) {
    CLI::App app{
        "Plays Pomeldy without a display, on a virtual clock at full speed, from a "
        "script: one command a line (tap X Y, tap NAME, drag X1 Y1 X2 Y2, back, "
        "wait SECONDS, away SECONDS, shot FILE.png, tree, calls, set scene|step|money|rank "
        "N), in window pixels from the top left.",
        "pomeldy-drive"};
    DriveOptions options;
    // Has to be set before --time is added, because capture_default_str() takes the value of that
    // moment for the help text.
    options.time = eng::VirtualClock::kDefaultWall;
    std::string lang = "en";
    std::string size;
    app.add_option("script", options.script, "The script file, or - for standard input")
        ->required();
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the save and the settings (default: a fresh one, removed after)");
    app.add_option("--lang", lang, "Language of the game: en or ja")
        ->check(CLI::IsMember({"en", "ja"}))
        ->capture_default_str();
    app.add_option("--size", size, "Window size in pixels, WxH (default: 540x960)");
    app.add_option("--seed", options.seed, "Seed of the game's random numbers")
        ->capture_default_str();
    app.add_option("--time", options.time, "Wall clock at the start, seconds since the epoch")
        ->check(CLI::Range(0.0, 253402300799.0))
        ->capture_default_str();
    app.add_option("--banner", options.banner, "Height of the ad banner in pixels (default: 0)")
        ->check(CLI::Range(0.0f, 4096.0f));

    // CLI11 takes the first entry as the program's name, so args must come without it. The
    // pointers borrow the strings in args, which outlive the parse.
    std::vector<const char*> argv{"pomeldy-drive"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    ParsedDriveOptions result;
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // Help is no error: the exit code stays 0, but options stays empty, so there is nothing to
        // play.
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.message = std::string("pomeldy-drive: ") + e.what() + " (try --help)";
        result.exitCode = 2;
        return result;
    }
    // IsMember has let only en and ja through, so whatever is not ja is en.
    options.language = lang == "ja" ? 9 : 0;
    if (!size.empty()) {
        auto parsed = desktop::parseSize(size);
        if (!parsed) {
            result.message = "pomeldy-drive: --size wants WxH with both above 0, like 540x960";
            result.exitCode = 2;
            return result;
        }
        options.width = parsed->first;
        options.height = parsed->second;
    }
    result.options = options;
    return result;
}

}  // namespace drive
