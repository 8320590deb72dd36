#pragma once

#include <string>
#include <vector>

namespace playthrough {

// When a life of the game ends by the player quitting, so that the next starts from the save.
enum class Quit {
    Never,
    AtEachStep,  // whenever the stored tutorial step has moved on
    AtEachRank,  // whenever the rank has risen, and once the tutorial is done
};

// One run of the game from its start, in a process of its own, so that the next run is a true
// restart: nothing but the save and the settings carry over.
struct LifePlan {
    std::string dataDir;
    int language = 0;  // 9 Japanese, 0 English
    double wall = 0;   // the wall clock at the start, seconds since the epoch
    unsigned seed = 1;
    Quit quit = Quit::Never;
    double seconds = 0;         // of play at most, on the game's clock
    bool tutorialOnly = false;  // finished once the tutorial is, back on the floor
    int rank = 0;               // finished a round after reaching this rank (0: the end roll)
};

struct LifeReport {
    enum class Outcome {
        Finished,  // through the end roll (or as far as planned), back on the floor
        Quit,      // by the plan, to start again
        Stuck,     // nothing moved on for too long: why says where
        Unbuilt,   // the game asked for a screen it doesn't have yet
        OutOfTime,
        Crashed,
    } outcome = Outcome::Crashed;
    double wall = 0;          // where the clock stood at the end
    std::vector<int> scenes;  // entered, in order
    std::vector<std::string> findings;
    std::string why;
};

const char* outcomeName(LifeReport::Outcome outcome);

// Forks, plays the life in the child and reads its report.
LifeReport live(const LifePlan& plan);

}  // namespace playthrough
