/*
 * Touches push buttons and toggles on a stage and checks which handlers are called, which picture
 * shows and which touches pass through. Panel holds the handlers and Under is a touch layer
 * beneath the buttons; both write to the same list, so one comparison shows who got a touch and in
 * what order. A touch that a button turns down appears there as "under" with the finger's number.
 * Tests send touches with the fixture's helpers and use frames to let the delay after a release
 * run out.
 */
#include "WidgetFixture.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "framework/widget/KUIButton.h"
#include "framework/widget/KUIToggleButton.h"

namespace {

using Lines = std::vector<std::string>;

// What the buttons' handlers heard.
struct Panel : eng::Object {
    Lines heard;
    void onPressedDown(KUIBaseButton*) { heard.push_back("down"); }
    void onPressedUp(KUIBaseButton*) { heard.push_back("up"); }
    void onToggled(KUIBaseButton* button) {
        // The cast holds because this handler is given to toggles and to no other kind of button.
        heard.push_back(static_cast<KUIToggleButton*>(button)->isOn() ? "on" : "off");
    }
};

// A layer under the buttons that says whether a touch came through to it.
struct Under : eng::Layer {
    Lines* heard = nullptr;
    bool onTouchBegan(eng::Touch* touch) override {
        heard->push_back("under " + std::to_string(touch->id()));
        // Claims whatever touch arrives, so an entry here means that no button above took it
        // first.
        return true;
    }
};

class Buttons : public fwtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        picture("image/normal.png", 80, 40);
        picture("image/pressed.png", 80, 40);
        under = eng::create<Under>();
        under->heard = &panel.heard;
        under->setTouchEnabled(true);
        // Added before any button, which puts it beneath them.
        stage->addChild(under);
    }
    KUIButton* pushButton() {
        KUIButton* button = KUIButton::create("image/normal.png", "image/pressed.png", &panel,
                                              &Panel::onPressedDown);
        button->setPressedUpHandler(&panel, &Panel::onPressedUp);
        button->setPosition(kAt);
        stage->addChild(button);
        return button;
    }
    // Asks for both halves, so a button showing both pictures at once does not pass as pressed.
    static bool showsPressed(const KUIButton* button) {
        return button->getPressedSprite()->isVisible() && !button->getNormalSprite()->isVisible();
    }

    static constexpr eng::Vec2 kAt{200, 300};
    Panel panel;
    Under* under = nullptr;
};

TEST_F(Buttons, APressShowsThePressedPictureUntilShortlyAfterTheRelease) {
    KUIButton* button = pushButton();
    EXPECT_EQ(button->contentSize(), eng::Size(80, 40));
    // The picture is 80 x 40 and centred on kAt, so it reaches 40 to the side and 20 up; this
    // point lies just inside the corner.
    began(kAt + eng::Vec2(39, 19));
    EXPECT_TRUE(showsPressed(button));
    EXPECT_EQ(panel.heard, Lines{"down"});
    ended(kAt);
    // The handler is called at the release itself; it is the picture alone that waits.
    EXPECT_EQ(panel.heard, (Lines{"down", "up"}));
    frames(8);  // 0.13 s
    EXPECT_TRUE(showsPressed(button));
    // Ten frames in all, about 0.17 s, so the picture has to change back between 0.13 s and 0.17
    // s.
    frames(2);
    EXPECT_FALSE(showsPressed(button));
}

TEST_F(Buttons, ReleasingOutsideStillCallsTheUpHandler) {
    KUIButton* button = pushButton();
    began(kAt);
    moved(kAt + eng::Vec2(300, 0));
    EXPECT_TRUE(showsPressed(button)) << "moves are not looked at";
    ended(kAt + eng::Vec2(300, 0));
    EXPECT_EQ(panel.heard, (Lines{"down", "up"}));
    frames(10);
    EXPECT_FALSE(showsPressed(button));

    began(kAt, 2);
    // The second press uses finger 2 and is cancelled instead of lifted, which has to free the
    // button and call the up handler just the same.
    director.touchesCancelled({raw(2, kAt)});
    EXPECT_EQ(panel.heard, (Lines{"down", "up", "down", "up"})) << "a cancel is a release";
}

TEST_F(Buttons, OneFingerAtATimeAndOnlyInsideThePicture) {
    KUIButton* button = pushButton();
    began(kAt + eng::Vec2(41, 0), 1);  // just outside
    began(kAt, 2);
    began(kAt, 3);  // a second finger passes on
    EXPECT_EQ(panel.heard, (Lines{"under 1", "down", "under 3"}));
    // Lifting finger 3, which the button never took, must not end the press that finger 2 still
    // holds.
    ended(kAt, 3);
    EXPECT_TRUE(button->isTracking());
    ended(kAt, 2);
    EXPECT_FALSE(button->isTracking());
}

TEST_F(Buttons, APressWithinTheRestoreDelayShowsThePressedPictureAgain) {
    KUIButton* button = pushButton();
    tap(kAt);
    frames(3);
    began(kAt);
    // With the three frames before, 15 have passed since the first release, about 0.25 s. Its
    // restore would have been due by now, so the new press must have called it off.
    frames(12);  // past the first release's restore
    EXPECT_TRUE(showsPressed(button));
    ended(kAt);
    frames(10);
    EXPECT_FALSE(showsPressed(button));
}

TEST_F(Buttons, SwitchesForTouches) {
    KUIButton* button = pushButton();
    // This switch makes the button ignore touches but leaves it registered with the dispatcher,
    // whereas setTouchEnabled further down takes it off the list.
    button->setTouchEnabledButton(false);
    tap(kAt);
    EXPECT_TRUE(director.touchDispatcher().isRegistered(button));
    button->setTouchEnabledButton(true);
    button->setTouchEnabled(false);
    EXPECT_FALSE(director.touchDispatcher().isRegistered(button));
    tap(kAt);
    button->setTouchEnabled(true);
    button->setVisible(false);
    tap(kAt);
    button->setVisible(true);
    button->removeFromParent();
    EXPECT_FALSE(director.touchDispatcher().isRegistered(button)) << "off stage";
    // One entry for each of the three taps: switched off, unregistered and hidden. Nothing from
    // the button's handlers appears.
    EXPECT_EQ(panel.heard, (Lines{"under 1", "under 1", "under 1"}));
}

TEST_F(Buttons, OpacityReachesBothPictures) {
    KUIButton* button = pushButton();
    button->setOpacity(90);
    EXPECT_EQ(button->getOpacity(), 90);
    EXPECT_EQ(button->getPressedSprite()->opacity(), 90);
    EXPECT_EQ(KUIButton::create(nullptr, "image/pressed.png"), nullptr);
    EXPECT_EQ(KUIButton::create("image/normal.png", "image/none.png"), nullptr);
    // A null target is refused with false and also drops the handler set before. The template
    // argument is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(button->setPressedUpHandler<Panel>(nullptr, &Panel::onPressedUp));
    tap(kAt);
    EXPECT_EQ(panel.heard, Lines{"down"}) << "the up handler was cleared";
}

TEST_F(Buttons, AToggleFlipsWhereTheFingerLands) {
    picture("image/on.png", 60, 30);
    picture("image/off.png", 60, 30);
    KUIToggleButton* toggle =
        KUIToggleButton::create("image/on.png", "image/off.png", &panel, &Panel::onToggled);
    ASSERT_NE(toggle, nullptr);
    // Half of 60 x 30: the position is the centre, so this puts the lower left corner at the
    // origin.
    EXPECT_EQ(toggle->position(), eng::Vec2(30, 15)) << "placed by its lower left at first";
    toggle->setPosition(kAt);
    stage->addChild(toggle);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(toggle->getOffSprite()->isVisible());

    toggle->setToggleOn(true);
    EXPECT_TRUE(toggle->getOnSprite()->isVisible());
    EXPECT_FALSE(toggle->getOffSprite()->isVisible());
    EXPECT_EQ(panel.heard, Lines{}) << "setting it calls nobody";
    // The toggle flips when the finger lands, and the release after it changes nothing.
    began(kAt);
    EXPECT_FALSE(toggle->isOn());
    ended(kAt);
    tap(kAt);
    // The picture is 30 high, so it ends 15 above its centre and 20 is beyond it.
    tap(kAt + eng::Vec2(0, 20));  // outside
    EXPECT_EQ(panel.heard, (Lines{"off", "on", "under 1"}));
}

TEST_F(Buttons, AToggleInAHiddenParentOrSwitchedOffIgnoresTouches) {
    picture("image/sheet.png", 64, 64);
    // Two frames of 40 x 20, one above the other on a single sheet, let the toggle be built from
    // frame names instead of picture files.
    assets.write("image/sheet.plist",
                 "<plist><dict><key>frames</key><dict>"
                 "<key>tab_on.png</key><dict><key>rect</key><string>0 0 40 20</string></dict>"
                 "<key>tab_off.png</key><dict><key>rect</key><string>0 20 40 20</string></dict>"
                 "</dict><key>page</key><dict><key>file</key><string>sheet.png</string>"
                 "<key>size</key><string>64 64</string></dict></dict></plist>");
    ASSERT_TRUE(eng::FrameCache::shared().addFramesFromFile("image/sheet.plist"));
    eng::Node* parent = eng::Node::create();
    stage->addChild(parent);
    KUIToggleButton* toggle = KUIToggleButton::createWithSpriteFrame("tab_on.png", "tab_off.png",
                                                                     &panel, &Panel::onToggled);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->contentSize(), eng::Size(40, 20));
    toggle->setPosition(kAt);
    parent->addChild(toggle);

    // The toggle itself is still marked visible here, so it has to look at its parents as well
    // before it takes a touch.
    parent->setVisible(false);
    tap(kAt);
    parent->setVisible(true);
    toggle->setTouchEnabledButton(false);
    tap(kAt);
    toggle->setTouchEnabledButton(true);
    tap(kAt);
    // The first two taps fall through to the layer and leave the toggle's state alone, which is
    // why the third turns it on.
    EXPECT_EQ(panel.heard, (Lines{"under 1", "under 1", "on"}));
    // One unknown frame name is enough to get no toggle at all.
    EXPECT_EQ(KUIToggleButton::createWithSpriteFrame("tab_on.png", "tab_none.png"), nullptr);
}

}  // namespace
