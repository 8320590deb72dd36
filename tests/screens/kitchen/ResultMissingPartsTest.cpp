/*
 * Plays the creation result screen with one piece withheld or altered at a time: the layer's
 * atlas, the foodstuffs, the skeleton, the skeleton's event or the thanks card's atlas. Each test
 * swaps its assets first, since the scene picks them up while it opens. Where a layer exists, the
 * test ends in expectButtonsReached, which demands the outcome and then leaves through the back
 * button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "screens/kitchen/MenuCreateResultTest.h"

namespace {

using resulttest::Attempt;
using resulttest::ResultTest;
using Mode = SceneMenuCreateResult::Mode;

const Attempt kNewDish{{23, 22, 33, 1}, 2, 18, false};

// However the reveal is cut short, the player gets the outcome and the buttons.
class MissingPartsTest : public ResultTest {
protected:
    // Leaves the scene as its last step, so a caller must finish its own checks on the layer
    // before calling it.
    void expectButtonsReached(MyMenuCreateResultLayer* layer) {
        ASSERT_TRUE(layer);
        EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
        EXPECT_TRUE(layer->getButtonMenu()->isVisible());
        EXPECT_EQ(layer->getBackButton()->opacity(), 255);
        EXPECT_TRUE(layer->getDishSprite()->isVisible());
        tap(layer->getBackButton());
        frames(30);
        EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
    }
};

TEST_F(MissingPartsTest, WithoutItsLayerTheBackKeyStillLeads) {
    useAssetsWith({"image/result_textures_e.png", "image/result_textures_e.plist"});
    SceneMenuCreateResult* scene = open(kNewDish);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getResultLayer(), nullptr);
    frames(1);
    back();
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
}

TEST_F(MissingPartsTest, WithoutTheSpiralTheStarComesAtTheSkeletonsEvent) {
    // The workbench named no foodstuff: there is nothing to spiral.
    MyMenuCreateResultLayer* layer = reveal({{}, 0, -1, false});
    EXPECT_EQ(layer->getIngredientsLayer(), nullptr);
    expectButtonsReached(layer);
}

TEST_F(MissingPartsTest, WithoutTheSkeletonTheSpiralStartsAtOnce) {
    useAssetsWith({"skeleton/result_scene.json"});
    MyMenuCreateResultLayer* layer = reveal(kNewDish);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getSkeleton(), nullptr);
    expectButtonsReached(layer);
}

TEST_F(MissingPartsTest, WithoutTheSkeletonsEventTheSpiralStartsWhenItsFirstAnimationEnds) {
    // The listed file is not dropped here but written anew under the temporary root, with the
    // event's name replaced so that the skeleton loads but never announces the spiral. The stream
    // is a temporary, so the file is flushed and closed before the lambda returns.
    useAssetsWith({"skeleton/result_scene.json"}, [](const std::string& root) {
        std::ifstream in(eng::Files::assetPath("skeleton/result_scene.json"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string json = std::regex_replace(text.str(), std::regex("fade_in_ingredients"),
                                                    "ingredients_elsewhere");
        std::ofstream(root + "/skeleton/result_scene.json") << json;
    });
    SceneMenuCreateResult* scene = open(kNewDish);
    ASSERT_TRUE(scene);
    // One usual reveal is not enough: the spiral has waited for the animation's end, so the mode
    // is still the animation's. The second wait covers the rest.
    seconds(kRevealSeconds);
    EXPECT_EQ(scene->getNextMode(), Mode::kModeAnimation);
    seconds(kRevealSeconds);
    expectButtonsReached(scene->getResultLayer());
}

// A thanks card that can't be built leaves the screen as it was, and the gift is given all
// the same.
TEST_F(MissingPartsTest, WithoutTheThanksCardTheRewardStillComes) {
    useAssetsWith({"image/result_share_textures_e.png", "image/result_share_textures_e.plist"});
    MyMenuCreateResultLayer* layer = reveal(kNewDish);
    ASSERT_TRUE(layer);
    int before = 0;
    // The reward may land on any of the three foodstuffs, so their sum is compared: it grows by 5
    // whichever was picked.
    for (int id : {22, 23, 24}) before += foodstuffStock(id);
    tap(layer->getShareButtons().at(0).get());
    frames(2);
    EXPECT_FALSE(layer->isShareCardShown());
    EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
    int after = 0;
    for (int id : {22, 23, 24}) after += foodstuffStock(id);
    EXPECT_EQ(after, before + 5);
    expectButtonsReached(layer);
}

}  // namespace
