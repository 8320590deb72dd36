#include <gtest/gtest.h>

#include "engine/base/Object.h"

namespace {

// A test case is a frame that never ended: what it queued for release goes when the program
// ends, as after the last frame of the game, so that the leak checker sees only real leaks.
class DrainAtExit : public ::testing::Environment {
public:
    void TearDown() override { eng::ReleasePool::shared().drain(); }
};

const auto* const kDrainAtExit = ::testing::AddGlobalTestEnvironment(new DrainAtExit);

}  // namespace
