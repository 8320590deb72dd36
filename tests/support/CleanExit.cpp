// Every test program ends with an empty stage and an empty release pool, so that the leak
// checker sees only what a test really lost.
#include <gtest/gtest.h>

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

}  // namespace
