/*
 * Checks the property list reader on a whole tree, on broken text and on number strings. Good text
 * must give values of the right kind in file order. Broken text must give nothing and exactly one
 * log line, which carries the name passed in with the text. That name is only a label here, as the
 * text itself is handed to parse().
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/render/PropertyList.h"

namespace {

using Kind = eng::PlistValue::Kind;

TEST(PropertyList, ReadsTheTreeInFileOrder) {
    std::optional<eng::PlistValue> root = eng::PropertyList::parse(
        "<?xml version=\"1.0\"?><!DOCTYPE plist><plist version=\"1.0\"><dict>"
        "<key>b</key><array><integer>-3</integer><real>2.5e1</real><true/><false/></array>"
        "<key>a</key><string>x &amp; y</string><!-- a comment -->"
        "<key>empty</key><dict/></dict></plist>",
        "tree");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDict());
    ASSERT_EQ(root->members().size(), 3u);
    // The key b stands before a in the text, so sorted members would fail here.
    EXPECT_EQ(root->members()[0].first, "b");
    const eng::PlistValue* list = root->find("b");
    ASSERT_EQ(list->kind(), Kind::Array);
    ASSERT_EQ(list->items().size(), 4u);
    EXPECT_EQ(list->items()[0].numberValue(), -3);
    EXPECT_EQ(list->items()[1].numberValue(), 25);
    EXPECT_EQ(list->items()[2].kind(), Kind::Bool);
    EXPECT_TRUE(list->items()[2].boolValue());
    EXPECT_FALSE(list->items()[3].boolValue());
    // The entity in the text has been turned into the plain character.
    EXPECT_EQ(root->find("a")->text(), "x & y");
    EXPECT_TRUE(root->find("empty")->isDict());
    // A key that isn't there gives null, not an empty value.
    EXPECT_EQ(root->find("c"), nullptr);
}

TEST(PropertyList, BrokenTextIsNothingAndOneLineNamingIt) {
    // Each row breaks one rule: a number must be finite and used up to its end, a key needs a
    // value and a value in a dict needs a key, and one plist element must wrap exactly one root.
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key>",
        "<plist><dict><key>a</key><real>1.5x</real></dict></plist>",
        "<plist><dict><key>a</key><real>nan</real></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><data>AAAA</data></plist>",
        "<plist><dict/><dict/></plist>",
        "<dict/>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        testutil::LogCapture log;
        EXPECT_FALSE(eng::PropertyList::parse(text, "effect.plist"));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count("effect.plist"), 1);
    }
    // Well-formed but nested past reason: refused rather than followed down the stack.
    std::string deep = "<plist>";
    // The tags balance, so depth alone can be the ground for refusing. Following 100,000 levels by
    // recursion could exhaust the stack.
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    testutil::LogCapture log;
    EXPECT_FALSE(eng::PropertyList::parse(deep + "</plist>", "deep.plist"));
    EXPECT_EQ(log.count("deep.plist"), 1);
}

TEST(PropertyList, NumbersInAString) {
    // The count is how many numbers the string must hold, no more and no fewer: "1 2" fails for 3
    // and "1 2 3" fails for 2.
    const struct {
        const char* text;
        std::size_t count;
        bool ok;
    } cases[] = {
        {"12 40 30.5 -2", 4, true}, {"  1   2 ", 2, true}, {"1 2", 3, false},
        {"1 2 3", 2, false},        {"1 two", 2, false},   {"", 1, false},
    };
    for (const auto& c : cases) {
        float out[4] = {};
        EXPECT_EQ(eng::readNumbers(c.text, out, c.count), c.ok) << c.text;
    }
    float out[4];
    ASSERT_TRUE(eng::readNumbers("12 40 30.5 -2", out, 4));
    EXPECT_EQ(out[2], 30.5f);
    EXPECT_EQ(out[3], -2);
}

}  // namespace
