/*
 * Plays touches against a menu on a staged scene and checks which items fire, which touches travel
 * on, and how looks pass down to the pictures. Items built by the fixture append their name to one
 * shared log when they fire, so comparing the log checks both the hits and their order. Two tests
 * also place a recording node at z -1, below the menu, which hears only the touches the menu
 * declined.
 */
#include "EngineTestSupport.h"
#include "engine/scene/Menu.h"

namespace {

using namespace enginetest;
using eng::MenuItem;
using eng::MenuItemImage;
using eng::Node;

Node* picture(float w, float h) {
    Node* node = Node::create();
    node->setContentSize({w, h});
    return node;
}

struct MenuFixture : EngineTest {
    eng::Scene* scene = nullptr;
    eng::Menu* menu = nullptr;
    Log log;
    MenuItemImage* item(const std::string& name, eng::Vec2 at, float w = 100, float h = 40) {
        // Three separate pictures, because each look of the item shows a node of its own. At (100,
        // 100) the default size covers x 50 to 150 and y 80 to 120.
        auto* i = MenuItemImage::create(picture(w, h), picture(w, h), picture(w, h),
                                        [this, name](MenuItem*) { log.push_back(name); });
        i->setPosition(at);
        menu->addChild(i);
        return i;
    }
    void SetUp() override {
        EngineTest::SetUp();
        scene = stage();
        menu = eng::Menu::create();
        scene->addChild(menu);
    }
};

TEST_F(MenuFixture, FiresOnReleaseInsideThePressedItemOnly) {
    MenuItemImage* a = item("a", {100, 100});
    item("b", {300, 100});
    began({100, 100});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->selectedImage()->isVisible());
    EXPECT_FALSE(a->normalImage()->isVisible());
    moved({500, 500});  // off the item: no longer pressed
    EXPECT_FALSE(a->isSelected());
    // A release off the item logs nothing, which is why the log starts with b.
    ended({500, 500});
    began({100, 100});
    moved({300, 100});  // onto b: b is pressed now
    ended({300, 100});
    tap({120, 110});
    EXPECT_EQ(log, (Log{"b", "a"}));
    EXPECT_TRUE(a->normalImage()->isVisible());
}

TEST_F(MenuFixture, RefusesWhileItsItemOrAnAncestorIsHiddenButNotWhenTransparent) {
    Log below;
    scene->addChild(Recorder::make("below", below), -1);
    MenuItemImage* a = item("a", {100, 100});
    Node* holder = Node::create();
    scene->addChild(holder);
    // The extra count carries the menu from one parent to the other: removal drops the scene's
    // count, and the release comes only once holder has taken its own.
    menu->retain();
    menu->removeFromParent();
    holder->addChild(menu);
    menu->release();

    a->setVisible(false);
    tap({100, 100});
    a->setVisible(true);
    holder->setVisible(false);
    tap({100, 100});
    holder->setVisible(true);
    a->setEnabled(false);
    tap({100, 100});
    EXPECT_TRUE(a->disabledImage()->isVisible());
    EXPECT_TRUE(log.empty());
    // Three refused taps, each a began and an ended, make six entries.
    EXPECT_EQ(below.size(), 6u);  // every refused touch went on

    a->setEnabled(true);
    menu->setOpacity(0);
    tap({100, 100});
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(MenuFixture, HitTestsInTheItemsTransformedSpace) {
    MenuItemImage* a = item("a", {200, 200}, 100, 20);
    a->setRotation(90);  // now 20 wide and 100 tall around (200, 200)
    // Turned, the item spans x 190 to 210 and y 150 to 250, so (240, 200) misses and (200, 240)
    // hits.
    tap({240, 200});     // inside the unturned item only
    tap({200, 240});
    a->setRotation(0);
    a->setScale(2);  // 200 x 40
    // Inside x 100 to 300 and y 180 to 220, but outside the unscaled item, which ends at (250,
    // 210).
    tap({290, 215});
    EXPECT_EQ(log, (Log{"a", "a"}));
}

TEST_F(MenuFixture, FollowsOneFinger) {
    Log below;
    scene->addChild(Recorder::make("below", below), -1);
    item("a", {100, 100});
    item("b", {300, 100});
    began({100, 100}, 1);
    began({300, 100}, 2);  // the menu is busy with finger 1: finger 2 goes on
    ended({300, 100}, 2);
    ended({100, 100}, 1);
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(below, (Log{"below began", "below ended"}));
}

TEST_F(MenuFixture, PassesOpacityAndColourToItsItemsPictures) {
    MenuItemImage* a = item("a", {100, 100});
    menu->setOpacity(100);
    menu->setColor({255, 0, 0});
    EXPECT_EQ(a->normalImage()->displayedOpacity(), 100);
    EXPECT_EQ(a->normalImage()->displayedColor(), (eng::Color3{255, 0, 0}));
    EXPECT_EQ(a->contentSize(), (eng::Size{100, 40}));
    EXPECT_EQ(a->anchorPoint(), (eng::Vec2{0.5f, 0.5f}));
}

TEST_F(MenuFixture, ACallbackMayRemoveItsOwnMenu) {
    item("a", {100, 100})->setCallback([this](MenuItem* self) {
        menu->removeFromParent();  // the only count to the menu and its item
        self->setTag(3);           // still alive
        log.push_back("a");
    });
    // Drops the pool's counts, leaving the scene as the menu's owner; otherwise the removal in the
    // callback would not put its life at stake.
    eng::ReleasePool::shared().drain();
    tap({100, 100});
    // The menu is gone by now, so the second tap adds nothing to the log.
    tap({100, 100});
    EXPECT_EQ(log, (Log{"a"}));
}

}  // namespace
