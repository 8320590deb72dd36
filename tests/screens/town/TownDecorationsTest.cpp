/*
 * Watches the moving and random parts of the town map: cars, train and boats. The tests step the
 * map frame by frame or build many cars and maps, then check limits and rates instead of exact
 * positions. Cars share one parking place through a car manager, whose reservation flag decides
 * whether a new car may head for the shop.
 */
#include <vector>

#include "screens/town/MyShoppingCarSprite.h"
#include "screens/town/TownTest.h"

namespace {

using towntest::TownTest;

class TownDecorationsTest : public TownTest {
protected:
    // May return null after a failed EXPECT, as a function with a return value can't use ASSERT.
    MyShoppingLayer* openMap() {
        setStep(MyTutorialStep::kAllFinish);
        SceneShopping* map = open<SceneShopping>(kSceneShopping);
        EXPECT_TRUE(map);
        return map ? map->getShoppingLayer() : nullptr;
    }
    // Searches the batch anew on each call, so callers needn't keep car pointers from one frame to
    // the next.
    static std::vector<MyShoppingCarSprite*> cars(MyShoppingLayer* layer) {
        std::vector<MyShoppingCarSprite*> found;
        for (eng::Node* child : layer->getBatch()->children()) {
            if (auto* car = dynamic_cast<MyShoppingCarSprite*>(child)) found.push_back(car);
        }
        return found;
    }
    static const eng::Node* train(MyShoppingLayer* layer) {
        return findPicture(layer->getBatch(), "map_train.png");
    }
};

TEST_F(TownDecorationsTest, OneCarAtATimeParksAndHoldsThePlaceWhileItStands) {
    MyShoppingLayer* layer = openMap();
    ASSERT_EQ(cars(layer).size(), 3u);
    int parkedFrames = 0;
    // Steps 54,000 frames, long enough for cars to park several times.
    for (int frame = 0; frame < 60 * 900; ++frame) {
        frames(1);
        int atShop = 0;
        for (MyShoppingCarSprite* car : cars(layer)) {
            if (car->position().distance(MyShoppingCarSprite::g_pointShop) < 0.5f) ++atShop;
        }
        ASSERT_LE(atShop, 1) << "frame " << frame;
        if (atShop == 1) {
            ++parkedFrames;
            ASSERT_TRUE(layer->getCarManager().isReserveShopParking()) << "frame " << frame;
        }
    }
    // The stops of 2 s did happen.
    EXPECT_GT(parkedFrames, 60);
}

TEST_F(TownDecorationsTest, ATakenPlaceSendsParkingCarsToLeftSix) {
    MyShoppingLayer* layer = openMap();
    // Separate from the map's own manager, so the cars driving there can't change the reservation
    // under test.
    MyShoppingCarManager manager;
    manager.setReserveShopParking(true);
    for (int i = 0; i < 200; ++i) {
        eng::Ref<MyShoppingCarSprite> car = MyShoppingCarSprite::create(&manager);
        ASSERT_TRUE(car);
        EXPECT_NE(car->getExit(), MyShoppingCarSprite::kShop);
        EXPECT_NE(car->getCourse(), MyShoppingCarSprite::kCourseLeaveShop);
    }
    manager.setReserveShopParking(false);
    int parking = 0;
    for (int i = 0; i < 200; ++i) {
        eng::Ref<MyShoppingCarSprite> car = MyShoppingCarSprite::create(&manager);
        if (car->getExit() == MyShoppingCarSprite::kShop) ++parking;
    }
    // The first car to choose the shop reserves the place and nothing frees it here, so the cars
    // created after it are sent elsewhere.
    EXPECT_EQ(parking, 1);
    EXPECT_TRUE(manager.isReserveShopParking());
    EXPECT_TRUE(layer);
}

TEST_F(TownDecorationsTest, TheTrainWaitsAShortWhileFirstAndLongerLater) {
    MyShoppingLayer* layer = openMap();
    const eng::Node* engine = train(layer);
    ASSERT_TRUE(engine);
    std::vector<float> waits;
    // Together with atEnd being true, this makes the first wait count from the opening of the map,
    // as the train starts out standing at its end point.
    float arrived = 0;
    bool atEnd = true;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        frames(1);
        const bool nowAtEnd = engine->position().distance(MyShoppingLayer::kTrainEnd) < 0.01f;
        const float now = (frame + 1) * kFrame;
        // A wait closes on the frame the train leaves: arriving at 10 s and leaving at 32 s
        // records 22.
        if (atEnd && !nowAtEnd) waits.push_back(now - arrived);
        if (!atEnd && nowAtEnd) arrived = now;
        atEnd = nowAtEnd;
    }
    ASSERT_GE(waits.size(), 3u);
    // The margin of 0.1 s allows for times being measured in whole frames.
    EXPECT_GE(waits[0], 2 - 0.1f);
    EXPECT_LE(waits[0], 4 + 0.1f);
    for (std::size_t i = 1; i < waits.size(); ++i) {
        EXPECT_GE(waits[i], 20 - 0.1f) << i;
        EXPECT_LE(waits[i], 30 + 0.1f) << i;
    }
    // The count includes the stop in progress: after three finished waits it is 4 if the train is
    // standing and 3 if it is under way.
    EXPECT_EQ(layer->getTrainTripCount(), static_cast<int>(waits.size()) + (atEnd ? 1 : 0));
}

TEST_F(TownDecorationsTest, EachBoatIsInTheHarbourFourTimesInFive) {
    int boats = 0;
    int mapsWithoutBoth = 0;
    constexpr int kMaps = 60;
    for (int i = 0; i < kMaps; ++i) {
        MyShoppingLayer* layer = openMap();
        int here = 0;
        for (eng::Node* child : layer->getBatch()->children()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite && sprite->pictureName() == "map_boat.png") ++here;
        }
        boats += here;
        if (here < 2) ++mapsWithoutBoth;
    }
    // With 60 maps of two boats each, about 96 of 120 are expected, and roughly 84 to 108 are
    // accepted.
    EXPECT_NEAR(boats / (2.0 * kMaps), 0.8, 0.1);
    // Rules out maps that always show both boats.
    EXPECT_GT(mapsWithoutBoth, 0);
}

}  // namespace
