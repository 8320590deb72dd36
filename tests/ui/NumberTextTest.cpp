/*
 * Checks the two functions that turn a sum of money and a duration into text, by tables of values
 * and expected strings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ui/text/MyNumberText.h"

namespace {

TEST(NumberText, MoneyIsGroupedByThousands) {
    // -999 shows that the sign isn't counted as a digit, and INT_MIN has no positive int to negate
    // into.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {1000005, "1,000,005"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {999999999, "999,999,999"},
        {INT_MIN, "-2,147,483,648"},
        {INT_MAX, "2,147,483,647"},
    };
    for (const auto& c : cases) {
        // Text already in the string must be replaced, not added to.
        std::string out = "left over";
        EXPECT_EQ(convertToSeparatorNumber(out, c.value), c.text) << c.value;
        EXPECT_EQ(out, c.text);
    }
}

TEST(NumberText, DurationsShowHoursFromAnHourOn) {
    // Hours aren't padded or wrapped into days: 90061 seconds read 25:01:01.
    const struct {
        long seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},    {9, "00:09"},      {59, "00:59"},     {60, "01:00"},
        {3599, "59:59"}, {3600, "1:00:00"}, {3661, "1:01:01"}, {25 * 3600 + 61, "25:01:01"},
    };
    for (const auto& c : cases) {
        std::string out = "left over";
        convertToSeparatorTime(out, c.seconds);
        EXPECT_EQ(out, c.text) << c.seconds;
    }
}

}  // namespace
