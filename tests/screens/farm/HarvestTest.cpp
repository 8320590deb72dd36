/*
 * Plays the harvest on the real farm by touch and checks the stock, the sounds, the icons in
 * flight and what stays visible. Each test starts in a farm entered after the tutorial, where some
 * plots of the new game are already ready. A touch changes the model at once, while icons and
 * fades need frames, so the tests check the stock right after a touch and move time on only for
 * the animation. Sounds are read by draining the recorder, once before the action to forget the
 * earlier ones and once after it. The last test swaps the assets root to see that a farm lacking a
 * picture is refused.
 */
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/system/Files.h"
#include "model/farm/MyFarmItemKinds.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "screens/farm/FarmTest.h"
#include "screens/farm/MyFarmSpeakLayer.h"

namespace {

using Area = MyFarmItem::Area;

class Harvest : public farmtest::FarmTest {
protected:
    void SetUp() override {
        FarmTest::SetUp();
        enterFarm(MyTutorialStep::kAllFinish);
    }
    static int stock(MyFoodstuffItem::StuffId id) {
        return game().getFoodstuffContainer()->getItem(id)->getSize();
    }
    // Sums over the foodstuffs, so that the size of a gift can be checked without knowing what is
    // in it.
    static int totalStock() {
        int total = 0;
        for (int id = 1; id <= 73; ++id) total += stock(id);
        return total;
    }
    // Keeps the order of the layer's objects, which the swipe test relies on when it pairs plots
    // with areas and sounds.
    std::vector<MyDispalyFarmObject*> ready() {
        std::vector<MyDispalyFarmObject*> found;
        for (MyDispalyFarmObject* object : layer()->getFarmObjects()) {
            if (object->hasItem()) found.push_back(object);
        }
        return found;
    }
    // A point clear of the plots, where a finger can go down without harvesting.
    static constexpr eng::Vec2 kBareGround{200, 420};
};

TEST_F(Harvest, ASwipeHarvestsEveryReadyPlotItPassesOnce) {
    // A new game: the first tree, windmill, pen and bed and two of the sea's nets are ready.
    const std::vector<MyDispalyFarmObject*> plots = ready();
    // Stops the test here on another count, since the checks below index the six plots and their
    // sounds.
    ASSERT_EQ(plots.size(), 6u);
    std::map<int, int> before;
    std::vector<int> areas;
    for (MyDispalyFarmObject* plot : plots) areas.push_back(plot->getArea());
    EXPECT_EQ(areas, (std::vector<int>{Area::kAreaTree, Area::kAreaWindmill, Area::kAreaField,
                                       Area::kAreaFarm, Area::kAreaSea, Area::kAreaSea}));
    game().getFarmContainer()->iterate(
        [&](MyFarmContainer&, const std::shared_ptr<MyFarmItem>& plot) {
            // Keyed by foodstuff, so the check for one more of each holds only while no two ready
            // plots grow the same one.
            if (plot->isSprouted()) before[plot->getFoodstuffId()] = stock(plot->getFoodstuffId());
            return true;
        });
    // Forgets the sounds made so far, so that the six counted below are the swipe's own.
    effects();

    began(middleOf(plots[0]));
    EXPECT_TRUE(layer()->getFlower()->isVisible());
    // Starts at 1 because the touch that began the swipe has already harvested plot 0.
    for (std::size_t i = 1; i < plots.size(); ++i) moved(middleOf(plots[i]));
    // The way back passes over them all again: nothing is ready there any more.
    for (std::size_t i = plots.size(); i-- > 0;) moved(middleOf(plots[i]));
    ended(middleOf(plots[0]));

    EXPECT_TRUE(ready().empty());
    for (const auto& [id, was] : before) EXPECT_EQ(stock(id), was + 1) << "foodstuff " << id;
    // No frame has run since the finger went down, so the icons are all still in the batch: one
    // for each plot, and none added on the way back.
    EXPECT_EQ(layer()->getIconBatch()->childCount(), 6u);
    EXPECT_FALSE(layer()->getFlower()->isVisible());
    const std::vector<std::string> heard = effects();
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard[0], "sound/nature_01_ochiba_a.ogg");
    EXPECT_EQ(heard[1], "sound/card-pick1.ogg");
    EXPECT_EQ(heard[3], "sound/nature_01_ochiba_a.ogg");
    EXPECT_EQ(heard[4], "sound/water-drop3a.ogg");
    EXPECT_EQ(heard[5], "sound/water-drop3a.ogg");
    // Trees and windmills stand on, still; what grows on the ground goes until it is ready.
    for (MyDispalyFarmObject* plot : plots) {
        const bool stands =
            plot->getArea() == Area::kAreaTree || plot->getArea() == Area::kAreaWindmill;
        EXPECT_EQ(plot->isVisible(), stands) << "area " << plot->getArea();
    }
    EXPECT_FLOAT_EQ(plots[0]->scale(), 1);

    // Each icon rises, flies to the bottom middle and goes.
    seconds(1.7f);
    // An icon's flight takes 1.6 s, so after 1.7 s the batch is empty.
    EXPECT_EQ(layer()->getIconBatch()->childCount(), 0u);
}

TEST_F(Harvest, IconsFlyFromAboveTheirPlotToTheBottomMiddle) {
    MyDispalyFarmObject* bed = plots(Area::kAreaFarm)[0];
    tap(middleOf(bed));
    ASSERT_EQ(layer()->getIconBatch()->childCount(), 1u);
    eng::Node* icon = layer()->getIconBatch()->children()[0];
    EXPECT_EQ(icon->position(), (eng::Vec2{bed->position().x, bed->position().y + 100}));
    // The height is taken from the origin of the valid content, not from zero, so the target
    // follows the visible area.
    EXPECT_EQ(layer()->getFlightTarget(),
              (eng::Vec2{360, farm()->getValidGameContentOrigin().y + 100}));
    seconds(1.45f);
    ASSERT_EQ(layer()->getIconBatch()->childCount(), 1u);
    // At 1.45 s of the 1.6 s flight the icon still exists but has all but reached the middle,
    // hence the tolerance of one unit.
    EXPECT_NEAR(icon->position().x, 360, 1);
}

TEST_F(Harvest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    MyDispalyFarmObject* bed = plots(Area::kAreaFarm)[0];
    began(kBareGround, 1);
    began(middleOf(bed), 2);
    // The second finger is tried both going down on the bed and moving over it; neither may
    // harvest.
    moved(middleOf(bed) + eng::Vec2{2, 0}, 2);
    EXPECT_TRUE(bed->hasItem());
    // The first finger still owns the swipe and harvests as soon as it reaches the bed.
    moved(middleOf(bed), 1);
    EXPECT_FALSE(bed->hasItem());
}

// Switched off while a finger is down, in a pause, the layer hears nothing of the finger's end;
// it must not go on waiting for it.
TEST_F(Harvest, TouchesSwitchedOffMidSwipeLeaveTheFarmHarvesting) {
    MyDispalyFarmObject* bed = plots(Area::kAreaFarm)[0];
    began(kBareGround);
    director.pause();
    layer()->setTouchEnabledFarm(false);
    director.resume();
    ended(kBareGround);
    frames(1);
    layer()->setTouchEnabledFarm(true);
    // The tap uses the same touch id as the lost finger. It harvests only if the layer has given
    // up waiting for that one.
    tap(middleOf(bed));
    EXPECT_FALSE(bed->hasItem());
}

TEST_F(Harvest, GrandpasGiftIsStockedAtOnceAndFliesOutOfHim) {
    MyDispalyFarmObject* grandpa = plots(Area::kAreaGrandpa)[0];
    EXPECT_FALSE(grandpa->isVisible()) << "his first gift comes a day after the new game";
    // He gives of what the kitchen knows: a harvest first.
    for (MyDispalyFarmObject* plot : ready()) tap(middleOf(plot));
    game().startTime(true);
    clock.advance(86400);
    seconds(2);
    ASSERT_TRUE(grandpa->hasItem());
    EXPECT_TRUE(grandpa->isVisible());

    // Counted after the plots are harvested, so that the difference is the gift alone.
    const int before = totalStock();
    effects();
    tap(middleOf(grandpa));
    // No time passes between the tap and this check: all 20 pieces are in stock while a single
    // icon is out.
    EXPECT_EQ(totalStock(), before + 20) << "the whole gift before the first icon";
    ASSERT_EQ(layer()->getIconBatch()->childCount(), 1u);
    EXPECT_EQ(layer()->getIconBatch()->children()[0]->position(),
              (eng::Vec2{grandpa->position().x, grandpa->position().y + 280}));
    const std::vector<std::string> heard = effects();
    // One sound for the whole gift, not one for each icon; either of his two voices will do.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0] == "sound/brannow_02_ookami_tooboe_a.ogg" ||
                heard[0] == "sound/brannow_04_boss_daahahha_a.ogg");

    // One icon every 0.1 s; the first lands after 1.6 s.
    seconds(1.5f);
    // Icons leave at 0, 0.1, 0.2 s and so on, which makes 16 by 1.5 s, before the first has
    // landed. The range leaves room for the rounding of frames.
    EXPECT_GE(layer()->getIconBatch()->childCount(), 14u);
    EXPECT_LE(layer()->getIconBatch()->childCount(), 16u);
    // He shakes, lingers, fades out and is gone until his next gift.
    EXPECT_TRUE(grandpa->isVisible());
    // The twentieth icon leaves at 1.9 s and lands 1.6 s later, at 3.5 s, which is when this wait
    // ends.
    seconds(2);
    EXPECT_FALSE(grandpa->isVisible());
    EXPECT_EQ(layer()->getIconBatch()->childCount(), 0u);
    EXPECT_FALSE(grandpa->hasItem());
}

// What can't be drawn leaves the player where they were.
TEST_F(Harvest, AFarmMissingAPictureIsNotEntered) {
    const std::string assets = eng::Files::assetsRoot();
    for (const char* missing : {"image/farm_textures.png", "image/farm_background_textures.png",
                                "image/ingredients.png", "image/farm_speak_textures_e.png"}) {
        // SetUp() has entered the farm, so it is left first; index 4 is then where a refused
        // change must leave the player.
        manager.changeScene(4, false);
        frames(1);
        namespace fs = std::filesystem;
        testutil::TempFolder copy;
        const fs::path root(copy.path());
        for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() != "image") {
                // The other entries are linked whole. Only the image folder is made for real, so
                // that a single file can be left out of it.
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
            }
        }
        fs::create_directory(root / "image");
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(assets) / "image")) {
            if ("image/" + entry.path().filename().string() != missing) {
                fs::create_symlink(entry.path(), root / "image" / entry.path().filename());
            }
        }
        eng::Files::setAssetsRoot(copy.path());
        manager.changeScene(7, false);
        frames(1);
        // An EXPECT and not an ASSERT, so that a failure still reaches the line that restores the
        // assets root.
        EXPECT_EQ(manager.getCurrentIndex(), 4) << missing;
        // Restored in every round before the temporary folder goes out of scope, or the root would
        // name a folder that is gone.
        eng::Files::setAssetsRoot(assets);
    }
}

}  // namespace
