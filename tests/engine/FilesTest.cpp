/*
 * Checks asset lookup and file writing in a temporary folder, then the choice between a Japanese
 * and an English text or asset path. The asset root, the writable path and the language are set
 * through static calls, so a test points them at its own folder or language before it asks
 * anything.
 */
#include "engine/system/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "engine/system/Language.h"

namespace {

using eng::Files;
using eng::Language;

TEST(Files, AssetsAreReadRelativeToTheRoot) {
    testutil::TempFolder folder;
    // The explicit length of 3 keeps the zero byte and the y after it; built from the bare
    // literal, the string would end at x.
    folder.write("image/a.bin", std::string("x\0y", 3));
    Files::setAssetsRoot(folder.path());

    EXPECT_EQ(Files::assetPath("image/a.bin"), folder.file("image/a.bin"));
    EXPECT_EQ(Files::assetPath("/abs/b.png"), "/abs/b.png");
    EXPECT_TRUE(Files::exists("image/a.bin"));
    EXPECT_FALSE(Files::exists("image"));  // a folder is no asset
    EXPECT_FALSE(Files::exists("image/missing.bin"));

    auto bytes = Files::readAll("image/a.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'x', 0, 'y'}));
    EXPECT_FALSE(Files::readAll("image/missing.bin"));
    EXPECT_FALSE(Files::readAll("image"));
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    testutil::TempFolder folder;
    Files::setWritablePath(folder.path());
    std::string path = Files::writableFile("save.json");
    EXPECT_EQ(path, folder.file("save.json"));

    // The old content is longer than the new, so a write that only overlaid the first bytes would
    // leave a tail behind.
    folder.write("save.json", "an old and much longer content");
    std::string fresh = "new";
    ASSERT_TRUE(Files::writeAtomically(path, fresh.data(), fresh.size()));
    EXPECT_EQ(folder.read("save.json"), "new");
    // One entry left in the folder means the save itself and no temporary file beside it.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);

    // A folder that isn't there fails plainly.
    EXPECT_FALSE(Files::writeAtomically(folder.file("none/x.json"), "a", 1));
}

TEST(Language, PicksOneOfThePair) {
    Language::set(Language::kJapanese);
    EXPECT_STREQ(Language::pick("こんにちは", "Hello"), "こんにちは");
    EXPECT_STREQ(Language::pick(eng::TextPair{"はい", "Yes"}), "はい");
    EXPECT_EQ(Language::assetForLanguage("image/x.png"), "image/x.png");
    Language::set(1);  // any other language is English
    EXPECT_STREQ(Language::pick("こんにちは", "Hello"), "Hello");
    EXPECT_EQ(Language::pick(std::string("a"), std::string("b")), "b");

    // The _e goes before the last dot of the file name, so a.b.png becomes a.b_e.png. A dot in a
    // folder name doesn't count: image.d/noext gets it at the end.
    constexpr std::pair<const char*, const char*> kTwins[] = {
        {"image/x.png", "image/x_e.png"},
        {"image/floor_texture.plist", "image/floor_texture_e.plist"},
        {"image.d/noext", "image.d/noext_e"},
        {"a.b.png", "a.b_e.png"},
    };
    for (auto [path, twin] : kTwins) EXPECT_EQ(Language::assetForLanguage(path), twin) << path;
}

TEST(Language, StartsFromTheHostLocale) {
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Language::current(), Language::kJapanese);
}

TEST(Language, AnyOtherLocaleIsEnglish) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Language::current(), Language::kEnglish);
}

}  // namespace
