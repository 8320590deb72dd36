/*
 * Checks three separate helpers: how a stopwatch formats and measures time, how a factory passes
 * new objects to the release pool, and how text converts between UTF-8 and UTF-16.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/jni/KUtf16.h"
#include "framework/system/KCreateFunc.h"
#include "framework/system/KStopwatch.h"

namespace {

using namespace std::chrono_literals;

TEST(KStopwatch, WritesHoursMinutesSecondsMillisAndMicros) {
    constexpr std::int64_t kSecond = 1000000;
    EXPECT_EQ(KStopwatch::formatDuration(61 * kSecond + kSecond / 2), "0:01:01.500.000.");
    EXPECT_EQ(KStopwatch::formatDuration((3600 + 2 * 60 + 3) * kSecond + 4005), "1:02:03.004.005.");
    EXPECT_EQ(KStopwatch::formatDuration(0), "0:00:00.000.000.");
    // 61 hours reads as 1, so the hours field wraps instead of growing.
    EXPECT_EQ(KStopwatch::formatDuration(61 * 3600 * kSecond), "1:00:00.000.000.");
}

TEST(KStopwatch, SecondStartWhileRunningKeepsTheFirst) {
    KStopwatch watch;
    std::string text;
    watch.start();
    watch.getDuration(text);
    // Reading before stop() gives zero, even though the watch runs.
    EXPECT_EQ(text, "0:00:00.000.000.");
    std::this_thread::sleep_for(30ms);
    watch.start();
    watch.stop();
    watch.getDuration(text);
    // The fields are zero-padded, so comparing strings compares times. Had the second start
    // restarted the watch, far less than 30 ms would show.
    EXPECT_GE(text, "0:00:00.030.000.") << text;
    EXPECT_LT(text, "0:00:10.000.000.") << text;
}

struct Made : eng::Object {
    static inline int alive = 0;
    int value = 0;
    Made() { ++alive; }
    ~Made() override { --alive; }
    bool init(int v) {
        value = v;
        return v >= 0;
    }
};

TEST(KCreateFunc, HandsInitialisedObjectsToThePoolAndDropsFailures) {
    Made* made = KCreateFunc<Made>::create(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value, 3);
    EXPECT_EQ(KCreateFunc<Made>::create(-1), nullptr);
    // The failed object is already destroyed, while the first lives on until the pool is drained.
    EXPECT_EQ(Made::alive, 1);
    eng::ReleasePool::shared().drain();
    EXPECT_EQ(Made::alive, 0);
}

TEST(KUtf16, KeepsJapaneseAndCharactersBeyondTheBasicPlane) {
    const std::string text = "ご飯🍚 rice";
    const std::u16string utf16 = KUtf16::fromUtf8(text);
    EXPECT_EQ(utf16, u"ご飯🍚 rice");
    // 2 kana and kanji, 2 units for the bowl, 1 space and 4 letters make 9.
    EXPECT_EQ(utf16.size(), 9u);  // the bowl is a surrogate pair
    EXPECT_EQ(KUtf16::toUtf8(utf16), text);
}

TEST(KUtf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    // In these rows each bad byte gives one U+FFFD. The first literal is split because a hex
    // escape would take the b as another digit.
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xE3\x81", u"\uFFFD\uFFFD"},                      // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(KUtf16::fromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(KUtf16::toUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
    EXPECT_EQ(KUtf16::toUtf8(u"\xDC00z"), "\xEF\xBF\xBDz");
}

}  // namespace
