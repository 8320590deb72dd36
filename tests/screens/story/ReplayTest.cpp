/*
 * Checks the replay menu: which stories a shop rank opens, where the buttons lead and how the back
 * key asks to leave the game. Tests enter the menu at a chosen rank, call a button's handler with
 * the menu item itself and run a few frames for the change of scene. The item's tag picks the
 * story: 3 tells the story of rank 4, 9 the ending and 10 the end roll.
 */
#include "StoryScreens.h"
#include "screens/story/SceneRankup.h"
#include "screens/story/SceneReplay.h"

namespace storytest {
namespace {

class ReplayTest : public BothLanguagesTest {
protected:
    // The rank is reached first, so that the menu is built with it in place. The result is null
    // when another scene came up.
    SceneReplay* enterReplay(ShopRank rank) {
        reachRank(rank);
        enterFrom(kSceneSetting, kSceneReplay);
        return dynamic_cast<SceneReplay*>(manager.getCurrentScene());
    }
    // The tags of the live story buttons, bottom to top.
    static std::vector<int> liveTags(SceneReplay* replay) {
        std::vector<int> tags;
        for (eng::Node* item : replay->getMenu()->children()) {
            // The close button is a child of the same menu with a tag below 1, so it is left out.
            if (item->tag() >= 1) tags.push_back(item->tag());
        }
        return tags;
    }
    static eng::MenuItem* button(SceneReplay* replay, int tag) {
        // Rows that aren't live aren't in the menu, so ask only for a tag that the reached rank
        // opens.
        return dynamic_cast<eng::MenuItem*>(replay->getMenu()->getChildByTag(tag));
    }
};

TEST_P(ReplayTest, TheRowsAreLiveByTheShopRank) {
    struct Case {
        ShopRank rank;
        std::vector<int> live;
    };
    // Rank 5 opens tags 4 to 1, the stories of ranks 5 to 2. Rank 10 adds two rows at once, the
    // ending and the end roll.
    for (const Case& c : {Case{1, {}}, Case{5, {4, 3, 2, 1}}, Case{9, {8, 7, 6, 5, 4, 3, 2, 1}},
                          Case{10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}}) {
        SceneReplay* replay = enterReplay(c.rank);
        ASSERT_NE(replay, nullptr) << c.rank;
        EXPECT_EQ(liveTags(replay), c.live) << c.rank;
        // The close button and the live rows, nothing else.
        EXPECT_EQ(replay->getMenu()->children().size(), c.live.size() + 1) << c.rank;
    }
}

TEST_P(ReplayTest, AStoryButtonTellsItsStoryOnlyTheFirstPressCounts) {
    SceneReplay* replay = enterReplay(10);
    ASSERT_NE(replay, nullptr);
    // The rows stack from the end roll at the bottom to the rank-2 story at the top.
    EXPECT_LT(button(replay, 10)->position().y, button(replay, 9)->position().y);
    EXPECT_LT(button(replay, 2)->position().y, button(replay, 1)->position().y);
    // No frame runs between the two presses. Button 3 wins, and the rank told is its tag plus one:
    // 3 + 1 = 4.
    replay->onPressedMenu(button(replay, 3));
    replay->onPressedMenu(button(replay, 9));
    frames(3);
    auto* rankup = dynamic_cast<SceneRankup*>(manager.getCurrentScene());
    ASSERT_NE(rankup, nullptr);
    EXPECT_EQ(rankup->getRank(), 4);

    replay = enterReplay(10);
    replay->onPressedMenu(button(replay, 9));
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneEnding);
    replay = enterReplay(10);
    replay->onPressedMenu(button(replay, 10));
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneEndroll);
    replay = enterReplay(1);
    replay->onPressedClose(nullptr);
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneSetting);
}

TEST_P(ReplayTest, TheBackKeyAsksToLeaveTheGameOnceAndACancelGivesTheScreenBack) {
    SceneReplay* replay = enterReplay(3);
    ASSERT_NE(replay, nullptr);
    frames(2);
    host.take();
    // The question pauses the game: the second key still finds the mode of the last frame.
    director.keyPressed(eng::Key::Back);
    director.keyPressed(eng::Key::Back);
    EXPECT_EQ(host.take(), fwtest::Lines{"onRequestExit()"});
    EXPECT_EQ(replay->getNextMode(), SceneReplay::kModeExit);
    // False is the cancel. Asking to leave must not use up the one press that the screen takes, so
    // a story button has to work again afterwards.
    connector.exitProcessed(false);
    frames(2);
    EXPECT_EQ(replay->getNextMode(), SceneReplay::kModeIdle);
    replay->onPressedMenu(button(replay, 2));
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneRankup);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReplayTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish));

}  // namespace
}  // namespace storytest
