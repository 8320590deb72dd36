/*
 * Checks what one post reaches when an observer changes the list of observers while it runs.
 */
#include <gtest/gtest.h>

#include "engine/system/Notifications.h"

namespace {

TEST(Notifications, ObserversHearTheirNameAndMayForgetDuringAPost) {
    eng::Notifications& n = eng::Notifications::shared();
    std::vector<std::string> heard;
    eng::Notifications::Id second = 0;
    n.observe(eng::kComeToForeground, [&] {
        heard.push_back("first");
        // The id is captured by reference because it is assigned only after this observer is
        // registered. The forgotten observer must stay silent in this same post, and the one added
        // next must not be called by it either.
        n.forget(second);
        n.observe(eng::kComeToForeground, [&] { heard.push_back("late"); });
    });
    second = n.observe(eng::kComeToForeground, [&] { heard.push_back("second"); });
    n.observe("other", [&] { heard.push_back("other"); });

    n.post(eng::kComeToForeground);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    n.post("other");
    EXPECT_EQ(heard, (std::vector<std::string>{"other"}));
}

}  // namespace
