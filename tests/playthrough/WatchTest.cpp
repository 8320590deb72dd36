// The watch must see what the playthrough is there to catch, or a green run proves nothing.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "playthrough/Watch.h"

namespace {

using playthrough::Watch;

// look() reads nothing but the node, so the rectangle can stay empty.
drive::Seen seenText(const eng::Label* label) {
    return {drive::Seen::Kind::Text, label->string(), {}, label};
}

// The log line is written first yet expected last, since take() adds logged lines after what
// look() and listen() found.
TEST(WatchTest, TellsLoggedAssetsTextsSetTooSmallAndMissingSoundsOnce) {
    eng::Files::setAssetsRoot(POMELDY_TEST_ASSETS);
    Watch watch;
    eng::log("Sprite: no sprite frame %s", "nothing.png");
    eng::Ref<eng::Label> fits = eng::Label::create("Cook", "", 24, {400, 60});
    eng::Ref<eng::Label> squeezed =
        eng::Label::create("A sentence far too long for its little box", "", 40, {60, 30});
    watch.look({seenText(fits.get()), seenText(squeezed.get())});
    // The second look at the squeezed label must add nothing, or the count of three below fails.
    watch.look({seenText(squeezed.get())});
    // The first line has "#3" before its path, which listen() has to skip; the second names a
    // sound the test assets must hold, as it may give no finding.
    watch.listen("audio playEffect #3 sound/nothing.ogg once\naudio preloadMusic sound/bgm.ogg\n");

    const std::vector<std::string> found = watch.take();
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("\"A sentence far too long"), std::string::npos) << found[0];
    EXPECT_EQ(found[1], "sound missing: sound/nothing.ogg");
    EXPECT_EQ(found[2], "log: Sprite: no sprite frame nothing.png");
}

TEST(WatchTest, TellsACharacterWithoutAGlyph) {
    eng::Files::setAssetsRoot(POMELDY_TEST_ASSETS);
    Watch watch;
    eng::Ref<eng::Label> label = eng::Label::create("\xF0\x9F\x80\x80", "", 24);  // a tile
    watch.look({seenText(label.get())});
    const std::vector<std::string> found = watch.take();
    ASSERT_FALSE(found.empty());
    // Tests the start alone, as the quoted character follows it.
    EXPECT_EQ(found[0].rfind("glyph missing: ", 0), 0u) << found[0];
}

}  // namespace
