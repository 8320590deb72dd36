/*
 * Walks menu creation through its tutorial steps and checks which controls act at each one, what
 * the arrow does and which step follows. A test sets the step before workbench() opens the screen,
 * because the screen arranges its talks, bar and arrow for the step it finds. After that the order
 * matters: a talk has to be read with readTalk() before the buttons behind it respond. Progress is
 * checked twice, in the stored step and in the event sent to the host, which told() looks up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/kitchen/MenuCreateTest.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

using kitchentest::MenuCreateTest;
using Step = MyTutorialStep;

class MenuCreateTutorialTest : public MenuCreateTest {
protected:
    // Taps through the talk on screen until it closes.
    void readTalk(SceneMenuCreate* scene) {
        // A failed ASSERT leaves this helper but not the test that called it, so the caller
        // carries on with its next line.
        MyTutorialSpeakLayer* talk = scene->getTalk();
        ASSERT_TRUE(talk);
        ASSERT_TRUE(talk->isVisible());
        frames(30);
        // The limit of 12 taps turns a talk that won't close into a failed check below instead of
        // an endless loop.
        for (int line = 0; line < 12 && talk->isVisible(); ++line) {
            tap(talk->getSpeakLayer()->getBackground());
            frames(45);
        }
        EXPECT_FALSE(talk->isVisible());
    }
    // Whether the host was told that the step ended, since the last look.
    bool told(const char* label) {
        // Rebuilds the recorded call character for character, since the search below compares
        // whole strings. For example, told("10_kTutorialGoingHint") looks for a sendGAEvent call
        // with that label and a final 0.
        const std::string line =
            std::string("sendGAEvent(\"Tutorail\", \"End\", \"") + label + "\", 0)";
        // Taking the calls empties the record, so a second look for the same label fails, and any
        // other call made in between is gone too.
        const std::vector<std::string> calls = host.take();
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }
    // Presses a button of the menu bar by touch.
    void pressBar(SceneMenuCreate* scene, int id) {
        const MySceneMenuContainer* button = scene->getSceneMenu()->button(id);
        ASSERT_TRUE(button);
        // The button's position is in the bar's own space, so the bar converts it to the world
        // point that tap() needs. The point lies 40 above that position.
        tap(scene->getSceneMenu()->convertToWorldSpace(button->position() + eng::Vec2(0, 40)));
        frames(30);
    }
};

TEST_F(MenuCreateTutorialTest, TheHintsThenTheFirstDishStepsNineToTwelve) {
    setStep(Step::kMissionMenuCreateStart);
    // Cleared beforehand, so that finding the hint bought further down shows that opening the
    // screen at this step gave it.
    game().getMenu()->getItem(2)->setPurchaseHint(false, true);
    SceneMenuCreate* scene = workbench();
    ASSERT_TRUE(scene);

    // The dried bonito the tutorial needs is handed over and found, so the picker lists it.
    const MyFoodstuffItem* bonito = game().getFoodstuffContainer()->getItem(2);
    EXPECT_EQ(bonito->getSize(), 10);
    EXPECT_TRUE(bonito->isDiscoverd());
    ASSERT_EQ(foodstuffPicker()->getList(0)->getTableView()->numberOfCells(), 1u);
    EXPECT_TRUE(game().getMenu()->getItem(2)->isPurchaseHint());

    // Talk 9 over a screen without its bar, on which nothing but the talk acts.
    EXPECT_FALSE(scene->getSceneMenu()->isVisible());
    EXPECT_FALSE(scene->getArrow()->isVisible());
    EXPECT_TRUE(scene->getArrow()->isFlipY());
    // With nothing chosen this press would normally raise a toast. No toast means that the press
    // was turned away before the choice was looked at.
    scene->onMenuDevelop(nullptr);
    EXPECT_FALSE(bench->getToast()->isVisible());
    // Without this, calls made while the screen opened would be mistaken for an answer to the back
    // key.
    host.take();
    scene->onBackPressed(SceneMenuCreate::kModeIdle);
    EXPECT_TRUE(host.take().empty());
    readTalk(scene);
    EXPECT_EQ(Step::current(), Step::kGoingHint);
    EXPECT_TRUE(told("10_kTutorialGoingHint"));
    EXPECT_TRUE(scene->getArrow()->isVisible());

    // Step 10: only the hint button acts; talk 10 keeps the window open.
    tap(bench->getFoodstuffPanel());
    EXPECT_FALSE(foodstuffPicker()->isVisible());
    tap(bench->getSeeHintButton());
    MyMenuCreateHintScrollViewTab* window = scene->getHintWindow();
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(scene->getArrow()->isVisible());
    EXPECT_EQ(window->getHintList(1)->getTableView()->numberOfCells(), 1u) << "dish 2's hint";
    // Calls the handler directly, so the test covers the handler's own refusal and not just a
    // touch caught by the talk.
    window->onPressedMenuBack(nullptr);
    EXPECT_TRUE(window->isVisible()) << "the back button waits for the talk";
    readTalk(scene);
    tap(window->getBackMenu()->children().front());
    EXPECT_FALSE(window->isVisible());
    // Closing the window is what moves the step on; reading the talk inside it did not close it.
    EXPECT_EQ(Step::current(), Step::kSelectFoodstuff);
    EXPECT_TRUE(told("11_kTutorialSelectFoodstuff"));

    // Step 11: after its talk every button works; dish 2 is made by touch.
    readTalk(scene);
    EXPECT_TRUE(scene->getSceneMenu()->isVisible());
    EXPECT_TRUE(scene->isExitAllowed());
    EXPECT_FALSE(scene->getArrow()->isVisible());
    pickFoodstuffs({{0, 0}});
    pickCookware(0);
    EXPECT_FALSE(scene->getArrow()->isVisible()) << "no arrow while the player works it out";
    host.take();
    tap(bench->getDevelopButton());
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreateResult);
    // Key 5 carries the dish and key 6 whether it was known. The values can be read because the
    // result scene is a probe in this fixture.
    EXPECT_EQ(handedOn().at(5), "2");
    EXPECT_EQ(handedOn().at(6), "0");
    EXPECT_EQ(Step::current(), Step::kMenuCreateSuccess);
    EXPECT_TRUE(told("12_kTutorialMenuCreateSuccess"));
    // One unit of the ten handed over was spent.
    EXPECT_EQ(bonito->getSize(), 9);
}

TEST_F(MenuCreateTutorialTest, AfterTheHintsTheMenuBarShowsAndTakesPresses) {
    setStep(Step::kGoingHint);
    // Miso is foodstuff 5. It is listed after the bonito, foodstuff 2, which the tutorial
    // supplies, so it is row 1 in the picker below.
    stock(5, 3);
    SceneMenuCreate* scene = workbench();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->getSceneMenu()->isVisible());
    EXPECT_TRUE(scene->getArrow()->isVisible());
    bench->onPressedMenuHint(nullptr);
    readTalk(scene);
    scene->getHintWindow()->onPressedMenuBack(nullptr);
    readTalk(scene);
    // A failed attempt, miso alone, keeps the tutorial at step 11.
    pickFoodstuffs({{0, 1}});
    pickCookware(0);
    scene->onMenuDevelop(nullptr);
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreateResult);
    EXPECT_EQ(Step::current(), Step::kSelectFoodstuff);

    // Back on the workbench at step 11: its talk, then the bar takes the player to the farm.
    manager.changeScene(kSceneMenuCreate, false);
    frames(30);
    // The scene change made a new screen, so the pointer is fetched again. bench is set by
    // workbench() and is not used from here on.
    scene = dynamic_cast<SceneMenuCreate*>(manager.getCurrentScene());
    ASSERT_TRUE(scene);
    // Entered at step 11 the screen has no arrow at all, unlike the visit that began at step 10,
    // where it exists and is hidden.
    EXPECT_EQ(scene->getArrow(), nullptr);
    readTalk(scene);
    ASSERT_TRUE(scene->getSceneMenu()->isVisible());
    pressBar(scene, MySceneMenu::kFarm);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneFarm);
}

TEST_F(MenuCreateTutorialTest, TheMissionClearsThenTheTableSetMissionStarts) {
    setStep(Step::kMenuCreateSuccess);
    // Arriving from the result scene at this step is how the player comes back after the first
    // dish; the mission-clear panel is expected to be up.
    SceneMenuCreate* scene = workbench(kSceneMenuCreateResult);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->getMissionClear());
    EXPECT_FALSE(scene->isExitAllowed());
    host.take();
    scene->onBackPressed(SceneMenuCreate::kModeIdle);
    EXPECT_TRUE(host.take().empty()) << "no leaving mid-mission";
    tap(bench->getCookwarePanel());
    EXPECT_FALSE(cookwarePicker()->isVisible());

    frames(120);
    // Measured from the game area's origin and not the window's, so the point follows the layout.
    tap(eng::Vec2(360, scene->getValidGameContentOrigin().y + 16 + 35));
    frames(10);
    EXPECT_FALSE(scene->getMissionClear()->isVisible());
    readTalk(scene);
    EXPECT_EQ(Step::current(), Step::kMissionBuyTableSetStart);
    EXPECT_TRUE(told("13_kTutorialMissionBuyTableSetStart"));

    // The bar reveals its shopping button, then the mission's panel comes in.
    frames(240);
    MyMissionStartLayer* start = scene->getMissionStart();
    ASSERT_TRUE(start);
    // The arrow is not created until the mission's panel has been tapped away.
    EXPECT_EQ(scene->getArrow(), nullptr);
    tap(start->position() + eng::Vec2(start->contentSize().width / 2, 49));
    frames(60);
    ASSERT_TRUE(scene->getArrow());
    EXPECT_FALSE(scene->getArrow()->isFlipY());
    EXPECT_TRUE(scene->isExitAllowed());
    // The arrow exists by now, but full opacity is checked 60 frames later.
    frames(60);
    EXPECT_EQ(scene->getArrow()->opacity(), 255);
    tap(bench->getCookwarePanel());
    EXPECT_TRUE(cookwarePicker()->isVisible());
    EXPECT_FALSE(scene->getArrow()->isVisible());
    cookwarePicker()->onPressedMenuBack(nullptr);
    // Closing the picker brings the arrow back by the next frame, not necessarily within the call.
    frames(1);
    EXPECT_TRUE(scene->getArrow()->isVisible());
    pressBar(scene, MySceneMenu::kShopping);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneShopping);
}

TEST_F(MenuCreateTutorialTest, LaterVisitsOfStepThirteenShowTheArrowAtOnce) {
    setStep(Step::kMissionBuyTableSetStart);
    SceneMenuCreate* scene = workbench();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->getArrow());
    EXPECT_TRUE(scene->getArrow()->isVisible());
    // Bobbing down from over the develop button's right.
    const eng::Size arrow = scene->getArrow()->contentSize();
    // The expected x is 406 plus half the arrow's width, so an arrow 100 wide would stand at 456.
    EXPECT_EQ(scene->getArrow()->position().x, 406 + arrow.width / 2);
    const float rest = scene->getValidGameContentOrigin().y + 116 + arrow.height / 2;
    // The arrow is moving, so its height is checked as a range: at most the resting height and at
    // most 30 below it.
    EXPECT_LE(scene->getArrow()->position().y, rest);
    EXPECT_GE(scene->getArrow()->position().y, rest - 30);
    EXPECT_EQ(scene->getTalk(), nullptr);
    host.take();
    scene->onBackPressed(SceneMenuCreate::kModeIdle);
    EXPECT_EQ(host.take(), std::vector<std::string>{"onRequestExit()"});
}

}  // namespace
