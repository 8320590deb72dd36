#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "framework/system/KLock.h"

namespace {

using namespace std::chrono_literals;

TEST(KLock, HolderMayTakeItAgainAndOthersWaitForTheLastUnlock) {
    KLock lock;
    ASSERT_TRUE(lock.lock());
    ASSERT_TRUE(lock.lock());
    std::atomic<bool> taken{false};
    std::thread other([&] {
        lock.lock();
        taken = true;
        lock.unlock();
    });
    ASSERT_TRUE(lock.unlock());
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(taken) << "one unlock of two let another thread in";
    ASSERT_TRUE(lock.unlock());
    other.join();
    EXPECT_TRUE(taken);
}

TEST(KSynchronized, KeepsThreadsOutOfEachOthersWayEvenWhenNested) {
    KLock lock;
    long counter = 0;  // deliberately not atomic
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                KSynchronized outer(lock);
                KSynchronized inner(lock);
                counter = counter + 1;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(counter, long(kThreads) * kRounds);
}

}  // namespace
