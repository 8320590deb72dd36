/*
 * Checks the labels of the status plate and the running total of the money tag. The plate tests
 * build the plate alone, change the model and read the texts back with no frame run in between.
 * The tag test enters the whole floor, because its animation needs frames to advance.
 */
#include <gtest/gtest.h>

#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "screens/floor/FloorTest.h"
#include "screens/floor/MyDisplayFloorStatusLayer.h"
#include "screens/floor/MyNotificationMoneyLayer.h"

namespace {

using floortest::FloorTest;

class FloorStatusTest : public FloorTest {
protected:
    // The texts of the plate, in the order they are drawn.
    std::vector<std::string> texts(eng::Node* node) {
        // Only direct children are searched, and those that are neither kind of label are skipped,
        // so pictures never shift the indexes.
        std::vector<std::string> found;
        for (eng::Node* child : node->children()) {
            if (auto* map = dynamic_cast<eng::CharMapLabel*>(child)) found.push_back(map->string());
            if (auto* font = dynamic_cast<eng::BitmapLabel*>(child))
                found.push_back(font->string());
        }
        return found;
    }
};

TEST_F(FloorStatusTest, ThePlateFollowsTheModelAndCapsTheMoney) {
    model().addMoney(1234);
    MyDisplayFloorStatusLayer* plate = KCreateFunc<MyDisplayFloorStatusLayer>::create();
    ASSERT_TRUE(plate);
    EXPECT_EQ(texts(plate), (std::vector<std::string>{"1", "0/5", "0/4", "1,234"}));
    // Rank 1 takes 5 points, so 6 points give rank 2 with 1 of its 21.
    model().addExperiencePoints(6);
    EXPECT_EQ(texts(plate), (std::vector<std::string>{"2", "1/21", "0/4", "1,234"}));
    model().addMoney(MyGameManager::kMoneyLimit);
    plate->updateShowcaseStock(3, 0);
    EXPECT_EQ(texts(plate), (std::vector<std::string>{"2", "1/21", "0/4", "999,999,999"}));
    model().addExperiencePoints(500);
    EXPECT_EQ(texts(plate)[1], "0/0") << "the last rank reached while shown";
}

TEST_F(FloorStatusTest, AtTheLastRankThePlateShowsMaxInsteadOfNumbers) {
    model().addExperiencePoints(500);
    MyDisplayFloorStatusLayer* plate = KCreateFunc<MyDisplayFloorStatusLayer>::create();
    ASSERT_TRUE(plate);
    // Three texts, not four: a plate built at the last rank has no points label.
    EXPECT_EQ(texts(plate), (std::vector<std::string>{"10", "0/4", "0"}));
}

// Takings that come while the tag shows are added to it, and it starts over.
TEST_F(FloorStatusTest, TakingsWhileTheTagShowsAreAddedToIt) {
    finishTutorial();
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    MyNotificationMoneyLayer* tag = main->getMoneyLayer();
    ASSERT_TRUE(tag);
    EXPECT_FALSE(tag->isVisible()) << "an empty bank shows nothing";
    tag->startAnimation(300);
    seconds(1.5f);
    // This must come before the tag hides, or the total would be 200 instead of 300 + 200.
    tag->startAnimation(200);
    EXPECT_EQ(tag->total(), 500);
    seconds(2.7f);
    EXPECT_FALSE(tag->isVisible());
    EXPECT_EQ(tag->total(), 0);
    EXPECT_TRUE(played(eng::AudioCall::Kind::PlayEffect, MyNotificationMoneyLayer::kCoins));
}

}  // namespace
