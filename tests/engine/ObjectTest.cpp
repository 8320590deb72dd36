/*
 * Checks, through a count of living objects, that draining the pool frees an object unless a Ref
 * still holds it.
 */
#include <gtest/gtest.h>

#include "engine/base/Object.h"

namespace {

struct Counted : eng::Object {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};

TEST(Object, PoolReleasesWhatNobodyKept) {
    Counted* kept = eng::create<Counted>();
    eng::create<Counted>();
    eng::Ref<Counted> ref = kept;
    EXPECT_EQ(Counted::alive, 2);
    eng::ReleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 1);
    // With the pool's count gone, this was the last one.
    ref = nullptr;
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
