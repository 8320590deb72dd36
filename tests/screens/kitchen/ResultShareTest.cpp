/*
 * Presses the share buttons of a revealed new dish and checks three things together: the request
 * that reaches the host, the thanks card, and the foodstuff given as a reward. shareScreen opens
 * the screen for a given set of installed services, and share presses one button and sees the card
 * through to its closing. The later tests pin down the row's layout, the choice and cap of the
 * reward, and which buttons answer while the card is up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/system/Clock.h"
#include "framework/app/KStoreLinks.h"
#include "screens/kitchen/MenuCreateResultTest.h"
#include "ui/system/MySounds.h"

namespace {

using resulttest::Attempt;
using resulttest::ResultTest;
using Mode = SceneMenuCreateResult::Mode;

const Attempt kNewDish{{23, 22, 33, 1}, 2, 18, false};
const std::string kText = "\"I developed \"Sashimi rice bowl\" #vornakest\n" +
                          std::string(KStoreLinks::kStoreShortLink) + "\"";

class ShareTest : public ResultTest {
protected:
    // The two flags must be set before the reveal, because the row of buttons depends on them:
    // both on gives three buttons, both off gives two. Emptying the host's calls and the effects
    // afterwards leaves the tests with what the share itself causes.
    MyMenuCreateResultLayer* shareScreen(bool facebook, bool line) {
        setting.setInstalledFacebook(facebook);
        setting.setCanPostLine(line);
        MyMenuCreateResultLayer* layer = reveal(kNewDish);
        host.take();
        effects();
        return layer;
    }
    // Presses a share button and closes the thanks when they come; the rewarded foodstuff, or -1.
    int share(MyMenuCreateResultLayer* layer, std::size_t button) {
        tap(layer->getShareButtons().at(button).get());
        frames(2);
        MyMenuCreateResultShareLayer* card = layer->getShareResultLayer();
        // No card means no reward, which is how a repeated press ends; the caller reads that from
        // the -1.
        if (card == nullptr || !layer->isShareCardShown()) return -1;
        EXPECT_EQ(result()->getNextMode(), Mode::kModeShareCard);
        // The card needs time to arrive before it is closed with the back key.
        seconds(2);
        EXPECT_TRUE(card->hasArrived());
        const int stuff = card->getStuffId();
        back();
        EXPECT_FALSE(layer->isShareCardShown());
        EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
        return stuff;
    }
};

// Without a renderer no picture can be written: the post goes out without it and the reward
// still comes (it used to leave the screen veiled for ever and the reward lost).
TEST_F(ShareTest, EachButtonPostsToItsServiceAndRewardsItsFirstPress) {
    eng::Clock::seed(7);
    MyMenuCreateResultLayer* layer = shareScreen(true, true);
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->getShareButtons().size(), 3u);
    const std::vector<int> rankOne = {22, 23, 24};
    int rewards = 0;
    // Stocks are read before each press because an earlier reward may have raised the same
    // foodstuff. The pick may be any of the three, so the test asks for membership and for 5 more
    // of whichever came.
    for (std::size_t button = 0; button < 3; ++button) {
        std::map<int, int> before;
        for (int id : rankOne) before[id] = foodstuffStock(id);
        const int stuff = share(layer, button);
        ASSERT_NE(stuff, -1) << button;
        EXPECT_NE(std::find(rankOne.begin(), rankOne.end(), stuff), rankOne.end());
        EXPECT_EQ(foodstuffStock(stuff), before[stuff] + 5);
        EXPECT_TRUE(game().getFoodstuffContainer()->getItem(stuff)->isDiscoverd());
        EXPECT_FALSE(layer->getVeil()->isVisible());
        EXPECT_EQ(layer->getState(), MyMenuCreateResultLayer::kStateIdle);
        ++rewards;
    }
    EXPECT_EQ(rewards, 3);
    const std::string label = "\"Scene Menu Create Result\"";
    // The shorter name gathers the posts to all three services in the order they were pressed.
    // Facebook gets the bare link and no text, while the other two get the link inside the text.
    EXPECT_EQ(everAsked("onPost"),
              (std::vector<std::string>{
                  "onPostTweet(" + kText + ", null, null, " + label + ")",
                  "onPostFacebook(null, null, \"" + std::string(KStoreLinks::kStoreShortLink) +
                      "\", " + label + ")",
                  "onPostLine(" + kText + ", null, null, " + label + ")",
              }));
    EXPECT_EQ(everAsked("sendGAEvent"),
              (std::vector<std::string>{
                  "sendGAEvent(\"Twitter\", " + label + ", \"Click\", 0)",
                  "sendGAEvent(\"Facebook\", " + label + ", \"Click\", 0)",
                  "sendGAEvent(\"LINE\", " + label + ", \"Click\", 0)",
              }));

    // A second press posts again, without a reward.
    host.take();
    // The press still reaches the service, but no card comes up and the mode stays at the result.
    EXPECT_EQ(share(layer, 0), -1);
    EXPECT_EQ(everAsked("onPostTweet").size(), 1u);
    EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
}

TEST_F(ShareTest, WithoutFacebookOrLineTheRowOfTwoEndsInTheGeneralShare) {
    MyMenuCreateResultLayer* layer = shareScreen(false, false);
    ASSERT_TRUE(layer);
    const auto& row = layer->getShareButtons();
    ASSERT_EQ(row.size(), 2u);
    // Two buttons of 84 with a gap of 25, centred on the screen.
    EXPECT_FLOAT_EQ(row[0]->position().x, 90 + (540 - 2 * 84 - 25) / 2.0f + 42);
    // Worked out, the first centre is 90 + 173.5 + 42 = 305.5, and the second lies 109 further
    // right at 414.5.
    EXPECT_FLOAT_EQ(row[1]->position().x - row[0]->position().x, 84 + 25);
    EXPECT_FLOAT_EQ(row[0]->position().y, kBanner + 99 + 42);
    ASSERT_NE(share(layer, 1), -1);
    EXPECT_EQ(everAsked("onPostAnyActivity").size(), 1u);
    EXPECT_TRUE(everAsked("onPostLine").empty());
}

TEST_F(ShareTest, TheRewardSkipsFullStocksAndIsCappedAt99) {
    auto* stock = game().getFoodstuffContainer();
    // A stock of 94 already counts as full for the pick, although 94 + 5 would just reach 99. With
    // all three there, the choice falls on foodstuff 2, outside the trio. At 93 foodstuff 24 is
    // open again, and as the one candidate left it makes the result certain.
    for (int id : {22, 23, 24}) stock->getItem(id)->setSize(94);
    EXPECT_EQ(MyMenuCreateResultShareLayer::addIncentive(), 2);
    stock->getItem(24)->setSize(93);
    EXPECT_EQ(MyMenuCreateResultShareLayer::addIncentive(), 24);
    stock->getItem(24)->setSize(96);
    // Giving is not refused near the limit: 96 + 5 would be 101, and the stock stops at 99.
    EXPECT_TRUE(MyMenuCreateResultShareLayer::giveIncentive(24));
    EXPECT_EQ(foodstuffStock(24), 99);
}

TEST_F(ShareTest, TheCardAndTheBackButtonWaitForEachOther) {
    MyMenuCreateResultLayer* layer = shareScreen(true, true);
    ASSERT_TRUE(layer);
    tap(layer->getShareButtons()[0].get());
    frames(2);
    ASSERT_TRUE(layer->isShareCardShown());
    // Under the card the back button and the other shares do nothing.
    tap(layer->getBackButton());
    tap(layer->getShareButtons()[1].get());
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreateResult);
    EXPECT_EQ(everAsked("onPostFacebook").size(), 0u);
    seconds(2);
    // Drops the sounds made so far, so that the next check hears the close button alone.
    effects();
    tap(layer->getShareResultLayer()->getCloseButton());
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    EXPECT_FALSE(layer->isShareCardShown());
    // Closing hides the card at once, but the layer lets go of it only in the following frames.
    // The pointer must not be kept across them.
    frames(2);
    EXPECT_EQ(layer->getShareResultLayer(), nullptr);
    tap(layer->getShareButtons()[1].get());
    EXPECT_EQ(everAsked("onPostFacebook").size(), 1u);
}

}  // namespace
