// pomeldy-soak: the game without a display played at random, for the tests that show nothing is
// lost: killed at any moment, on a failing disk, from a damaged save, with the clock jumping.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "engine/system/Clock.h"
#include "tools/soak/Soak.h"

// A failure that nothing below caught ends the run with its message, not with an abort.
int main(int argc, char** argv) try {
    soak::SoakOptions options;
    options.game.time = eng::VirtualClock::kDefaultWall;
    // Nothing is looked at: frames are played without drawing, a few hundred times faster.
    options.game.draw = false;
    std::string language = "en";
    CLI::App app("Plays the game at random on a virtual clock.", "pomeldy-soak");
    app.add_option("--data-dir", options.game.dataDir, "Folder of the save (default: a fresh one)");
    app.add_option("--seed", options.game.seed, "Seed of the game and of the moves");
    app.add_option("--inputs", options.inputs, "How many moves to make");
    app.add_option("--time", options.game.time, "Wall clock at the start, seconds since the epoch")
        ->take_last();
    app.add_option("--lang", language, "en or ja")->check(CLI::IsMember({"en", "ja"}));
    app.add_option("--start", options.start, "Which start of the game on this save this is");
    app.add_option("--step", options.step, "Tutorial step to store once the save is loaded");
    app.add_flag("--clock", options.printClock, "Print the game's clock after every frame");
    app.add_flag("--disk-trial", options.diskTrial, "Play on a disk that fails for a while");
    CLI11_PARSE(app, argc, argv);
    options.game.language = language == "ja" ? 9 : 0;

    soak::Soak soak(options, stdout);
    std::string error;
    if (!soak.start(argv[0], error)) {
        std::fprintf(stderr, "pomeldy-soak: %s\n", error.c_str());
        return 1;
    }
    return options.diskTrial ? soak.diskTrial() : soak.play();
} catch (const std::exception& failure) {
    std::fprintf(stderr, "pomeldy-soak: %s\n", failure.what());
    return 1;
}
