/*
 * Plays the shops as a player meets them during and just after the tutorial: the forced table set
 * of step fourteen, the talk on a first visit and the messages after buying. Helpers open a shop
 * and tap its talk away, and the tests then press OK or back and check the scene, the stored step
 * and the model. Several tests press again before the town map has replaced the shop, to show that
 * a purchase is made once and leaving can't be hurried.
 */
#include <string>
#include <vector>

#include "screens/town/TownTest.h"

namespace {

using towntest::TownTest;

class ShopTutorialTest : public TownTest {
protected:
    // The talk or explanation tapped through to its end.
    void talkThrough(SceneShoppingBase* shop) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        MyTutorialSpeakLayer* talk = shop->getTalkLayer();
        ASSERT_TRUE(talk);
        // The limit of 40 taps turns a talk that never closes into a failure instead of an endless
        // loop.
        for (int i = 0; i < 40 && talk->isVisible(); ++i) {
            // The tap is placed relative to the layer, so it follows the talk wherever it is
            // shown.
            tap({360, talk->position().y + 150});
            seconds(0.8f);
        }
        ASSERT_FALSE(talk->isVisible());
    }
    // Returns the shop idle, with its talk over and the recorded requests and sounds cleared. It
    // sets the step itself, so a test can call it repeatedly. Its checks are EXPECT because ASSERT
    // can't be used in a function that returns a value.
    SceneShoppingFurniture* furnitureAtStepFourteen() {
        setStep(MyTutorialStep::kGoingFuniture);
        auto* shop = open<SceneShoppingFurniture>(kSceneShoppingFurniture);
        EXPECT_TRUE(shop);
        EXPECT_EQ(shop->getNextMode(), SceneShoppingBase::kModeTalk);
        talkThrough(shop);
        EXPECT_EQ(shop->getNextMode(), SceneShoppingBase::kModeIdle);
        host.take();
        effects();
        return shop;
    }
    static int tables() { return game().getFloorContainer()->getTableSize(); }
    // The OK item, the menu's last, for presses in the same frame as a tap.
    static eng::MenuItem* okOf(MyShoppingPickScrollView* body) {
        // Relies on OK being the last child added to the menu. The cast is unchecked, so a node of
        // another kind placed after it would break these tests.
        return static_cast<eng::MenuItem*>(body->getMenu()->children().back());
    }
};

TEST_F(ShopTutorialTest, StepFourteenLeavesOnlyWithTheTableSet) {
    SceneShoppingFurniture* shop = furnitureAtStepFourteen();
    back();
    EXPECT_EQ(toast(shop), "Let's receive a table!");
    tapPicture("furniture_button_back_off.png");
    tapPicture("furniture_button_ok_off.png");
    EXPECT_EQ(toast(shop), "Table is not selected.");
    // One sound for each refused attempt: the back key, the back button and OK without a pick.
    EXPECT_EQ(effects(), (std::vector<std::string>(3, "sound/cursor33.ogg")));
    seconds(0.5f);
    EXPECT_EQ(currentIndex(), kSceneShoppingFurniture);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kGoingFuniture);

    tapRow(shop->getScrollView()->getList(), 0);
    tapPicture("furniture_button_ok_off.png");
    seconds(0.5f);
    // The floor starts with one table, so 2 means the set was added once.
    EXPECT_EQ(tables(), 2);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kMissionBuyTableSetEnd);
    EXPECT_EQ(
        asked("sendGAEvent"),
        fwtest::Lines{R"(sendGAEvent("Tutorail", "End", "15_kTutorialMissionBuyTableSetEnd", 0))"});
    EXPECT_EQ(currentIndex(), kSceneShopping);
}

// Two presses of OK before the town map replaces the shop buy once.
TEST_F(ShopTutorialTest, ASecondOkBeforeTheMapBuysNothing) {
    // Kept while the map fades in.
    eng::Ref<SceneShoppingFurniture> shop = furnitureAtStepFourteen();
    game().setMoney(100000);
    tapRow(shop->getScrollView()->getList(), 0);
    tapPicture("furniture_button_ok_off.png");
    // Calls the handler directly, since this press has to reach a shop that is already on its way
    // out.
    shop->getScrollView()->onPressedMenuOk(okOf(shop->getScrollView()));
    seconds(0.5f);
    EXPECT_EQ(tables(), 2);
    // The table set of step fourteen is free, so the money doesn't move even for the first press.
    EXPECT_EQ(game().getMoney(), 100000);

    explained();
    setRank(2);
    // The reference keeps the scene alive after the presses, so its views stay valid.
    eng::Ref<SceneShoppingCookware> cookware = open<SceneShoppingCookware>(kSceneShoppingCookware);
    tapRow(cookware->getScrollView()->getList(), 0);
    MyShoppingCookwareScrollView* body = cookware->getScrollView();
    eng::MenuItem* ok = okOf(body);
    body->onPressedMenuOk(ok);
    body->onPressedMenuOk(ok);
    // OK, OK and back arrive with no frame between them, and the price of 7000 is taken once,
    // leaving 93000.
    body->onPressedMenuBack(ok);
    EXPECT_EQ(game().getMoney(), 100000 - 7000);
}

// A start after the table set was stored but its step wasn't: the set is on the floor, so the
// list is empty; OK and back store the step and leave.
TEST_F(ShopTutorialTest, ATableSetAlreadyTakenLetsStepFourteenLeave) {
    game().getFloorContainer()->addTable();
    for (const char* button : {"furniture_button_ok_off.png", "furniture_button_back_off.png"}) {
        SCOPED_TRACE(button);
        // Puts the step back to fourteen for the second button. The table count stays at 2, as
        // neither way of leaving adds a set.
        SceneShoppingFurniture* shop = furnitureAtStepFourteen();
        EXPECT_TRUE(shop->getScrollView()->getPickList()->rows().empty());
        tapPicture(button);
        seconds(0.5f);
        EXPECT_EQ(currentIndex(), kSceneShopping);
        EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kMissionBuyTableSetEnd);
        EXPECT_EQ(tables(), 2);
    }
}

TEST_F(ShopTutorialTest, TheFirstVisitExplainsAndTheBackKeyWaits) {
    setRank(2);
    struct Case {
        int scene;
        const char* key;
    };
    for (Case c : {Case{kSceneShoppingCookware, "key_score_explanation_buy_cookware"},
                   Case{kSceneShoppingRecipe, "key_score_explanation_buy_precipe"},
                   Case{kSceneShoppingFoodstuff, "key_score_explanation_foodstuff_wholesale"}}) {
        SCOPED_TRACE(c.key);
        auto* shop = open<SceneShoppingBase>(c.scene);
        ASSERT_TRUE(shop);
        // While the talk is showing, the back key must neither close it nor leave the shop.
        back();
        seconds(0.5f);
        EXPECT_EQ(currentIndex(), c.scene);
        talkThrough(shop);
        EXPECT_TRUE(eng::Settings::shared().getBool(c.key));
        frames(1);
        back();
        seconds(0.5f);
        EXPECT_EQ(currentIndex(), kSceneShopping);
        // The setting stored by the first visit suppresses the talk, so the reopened shop has no
        // talk layer at all.
        EXPECT_FALSE(open<SceneShoppingBase>(c.scene)->getTalkLayer());
    }
}

TEST_F(ShopTutorialTest, NewCookwareTellsOfNewTipsBeforeTheMap) {
    explained();
    setRank(10);
    game().setMoney(1000000);
    auto* shop = open<SceneShoppingCookware>(kSceneShoppingCookware);
    tapRow(shop->getScrollView()->getList(), 0);
    tapRow(shop->getScrollView()->getList(), 1);
    tapPicture("cookware_button_ok_off.png");
    EXPECT_EQ(toast(shop), "Added new tips at bookstore.");
    EXPECT_EQ(shop->getNotificationLayer()->getInformationIcon()->isVisible(), true);
    seconds(2.2f);
    // The back key can't cut the message short: the shop is still there 2.2 s after OK, and the
    // map comes within the next 0.3 s by itself.
    back();
    EXPECT_EQ(currentIndex(), kSceneShoppingCookware);
    seconds(0.3f);
    EXPECT_EQ(currentIndex(), kSceneShopping);
}

TEST_F(ShopTutorialTest, PaidBooksMarkMenuCreationNew) {
    explained();
    setRank(2);
    game().setMoney(100000);
    auto* shop = open<SceneShoppingRecipe>(kSceneShoppingRecipe);
    tapRow(shop->getScrollView()->getList(), 0);
    tapPicture("bookstore_button_ok_off.png");
    EXPECT_TRUE(eng::Settings::shared().getBool(MySceneMenu::kNewMenuKey));
    MyRecipeItem* book = game().getReceipeContainer()->getRecipeItem(1);
    EXPECT_TRUE(book->isPurchased());
    // Buying a book marks each of its menus with a purchase hint, besides the general setting
    // checked above.
    for (MenuId id : book->getMenuIds()) {
        EXPECT_TRUE(game().getMenu()->getItem(id)->isPurchaseHint()) << id;
    }
}

}  // namespace
