#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "engine/scene/Director.h"
#include "tools/drive/DriveSession.h"

namespace soak {

struct SoakOptions {
    drive::DriveOptions game;
    long long inputs = 2000;
    bool printClock = false;  // "clock N" after every frame: the second the save holds by then
    bool diskTrial = false;   // the full-disk trial in place of random play
    int start = 0;            // the moves differ from one start of the game to the next
    int step = -1;            // the tutorial step to store once the save is loaded; -1 leaves it
};

// Random play on every screen: taps on what is visible and anywhere, drags, a second finger,
// the back key, time passing in and out of the background, scene changes by the scene table's
// indices, the wall clock set a year either way, and host answers that nobody asked for. Every
// frame is drawn on the virtual clock; the run is the same for the same seed.
class Soak {
public:
    Soak(const SoakOptions& options, std::FILE* out);

    bool start(const char* argv0, std::string& error);
    // Plays the inputs, then makes for the floor by the player's own moves. The exit code:
    // 0 when the floor was reached, 3 when it wasn't.
    int play();
    // Lets the disk fail, changes the money and makes every kind of immediate write while it
    // fails, then lets it work again; what it says of them must be in the file afterwards. 0
    // when the game went on throughout.
    int diskTrial();

private:
    void frame();
    void frames(double seconds);
    void input();
    void tapSomethingSeen();
    void answerWrongly();
    void writeAtOnce();
    void sayWrittenAtOnce();
    bool loaded();
    bool atFloor();
    static bool ended() { return eng::Director::shared().hasEnded(); }
    bool reachFloor();
    void storeStepOnceLoaded();
    void say(const std::string& line);
    std::string status();
    int chance(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    SoakOptions m_options;
    std::FILE* m_out;
    drive::DriveSession m_session;
    std::mt19937_64 m_random;
    long long m_played = 0;
    bool m_stepStored = false;
    bool m_secondFinger = false;
    bool m_mayQuit = true;
};

}  // namespace soak
