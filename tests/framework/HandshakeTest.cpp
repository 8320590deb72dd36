/*
 * Checks a meeting of two threads in KConnector: initializedOnGameLayer() blocks until
 * completeInitializeFromMainThread() is called, and the other way round, whichever comes first. A
 * lost wake-up would show as a hang and not as a wrong value, so every test runs under a deadline.
 * The tests go from one slow meeting in each order to thousands of quick ones on the same
 * connector.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>
#include <thread>

#include "RecordingHost.h"
#include "framework/connector/KConnector.h"

namespace {

using namespace std::chrono_literals;

// Runs body on its own thread; a hand-shake that hangs ends the test program instead of
// leaving ctest to time out.
template <class Body>
void withDeadline(std::chrono::seconds deadline, Body body) {
    // The task stores an exception thrown by body in the future, where it would otherwise end the
    // program on the runner thread. The get() at the end throws it again in the test.
    std::packaged_task<void()> task(body);
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    // A hung thread can't be joined, and destroying a joinable std::thread calls std::terminate.
    // Leaving through _Exit avoids both and runs no destructors that might wait as well.
    if (done.wait_for(deadline) != std::future_status::ready) {
        std::fprintf(stderr, "hand-shake hung: a wake-up was lost\n");
        std::_Exit(EXIT_FAILURE);
    }
    runner.join();
    done.get();
}

class Handshake : public testing::Test {
protected:
    void SetUp() override { connector.setCustomEventListener(&host); }

    KConnector connector;
    RecordingHost host;
};

TEST_F(Handshake, GameThreadWaitsUntilThePlatformCompletes) {
    withDeadline(10s, [&] {
        std::atomic<bool> released{false};
        std::thread game([&] {
            connector.initializedOnGameLayer();
            released = true;
        });
        // Gives the game thread time to reach its wait. On a slow machine the check below may pass
        // without proving much, but it never fails a correct connector.
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(released);
        connector.completeInitializeFromMainThread();
        game.join();
        EXPECT_TRUE(released);
    });
    EXPECT_EQ(host.take(), std::vector<std::string>{"onInitializedOnGameLayer()"});
}

TEST_F(Handshake, PlatformWaitsForTheGameWhenItComesFirst) {
    withDeadline(10s, [&] {
        std::atomic<bool> completed{false};
        std::thread platform([&] {
            connector.completeInitializeFromMainThread();
            completed = true;
        });
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(completed);
        connector.initializedOnGameLayer();
        platform.join();
        EXPECT_TRUE(completed);
    });
}

TEST_F(Handshake, ManyRoundsInAnyOrderLoseNoWakeUp) {
    constexpr int kRounds = 2000;
    // The fixed seed gives the same orders and pauses on every run, though the real interleaving
    // still varies.
    std::mt19937 chance(7);
    withDeadline(60s, [&] {
        for (int round = 0; round < kRounds; ++round) {
            const bool gameFirst = chance() % 2 == 0;
            const int pause = static_cast<int>(chance() % 3);  // none, a yield, a short sleep
            auto wait = [pause] {
                if (pause == 1) std::this_thread::yield();
                if (pause == 2) std::this_thread::sleep_for(10us);
            };
            std::thread first([&] {
                if (gameFirst) {
                    connector.initializedOnGameLayer();
                } else {
                    connector.completeInitializeFromMainThread();
                }
            });
            wait();
            std::thread second([&] {
                if (gameFirst) {
                    connector.completeInitializeFromMainThread();
                } else {
                    connector.initializedOnGameLayer();
                }
            });
            // Both threads are joined before the next round, so rounds never overlap, and the
            // captured locals outlive the threads that use them.
            first.join();
            second.join();
        }
    });
    // Only the game side is logged, once a round, so 2000 rounds give 2000 entries.
    EXPECT_EQ(host.take().size(), std::size_t(kRounds));
}

TEST_F(Handshake, EachCompletionReleasesOneAnnouncement) {
    withDeadline(20s, [&] {
        constexpr int kRounds = 200;
        // Neither side pauses between rounds, so one may come back before the other has left. If a
        // completion released two announcements, or none, the two loops of 200 would fall out of
        // step and one side would wait forever.
        std::thread platform([&] {
            for (int i = 0; i < kRounds; ++i) connector.completeInitializeFromMainThread();
        });
        for (int i = 0; i < kRounds; ++i) connector.initializedOnGameLayer();
        platform.join();
    });
}

}  // namespace
