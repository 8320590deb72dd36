// Every test program runs without a display or a sound card, finds the built assets, and ends
// with an empty stage and an empty release pool, so that the leak checker sees only what a test
// really lost.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Object.h"
#include "engine/scene/Director.h"

namespace {

class CleanExit : public ::testing::Environment {
public:
    void TearDown() override {
        eng::Director::shared().reset();
        eng::ReleasePool::shared().drain();
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new CleanExit);

// Runs before main, so before anything reads the environment; a value set outside wins.
const bool kEnvironment = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("POMELDY_ASSETS", POMELDY_TEST_ASSETS, 0);
    // The GL driver's shader cache writes from a thread of its own that may still run at exit,
    // where the leak checker's tracer then crashes; nor should tests fill the user's cache.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // The software driver would start a drawing thread per core in every test program, and
    // ctest runs one program per core: two each draw the tests' small frames as fast, leave
    // the machine to the tests, and give the leak checker's tracer fewer threads to stop.
    setenv("LP_NUM_THREADS", "2", 0);
    return true;
}();

}  // namespace
