/*
 * Drives the volume widget through taps and setters and reads the result from its label, its
 * listener and the audio engine. The fixture writes the pictures first, because the widget is
 * built from their paths and its layout follows from their sizes. Tests that press buttons use a
 * controller already on the stage, while layout and refusal tests only create one.
 */
#include <cmath>
#include <memory>

#include "WidgetFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "framework/widget/KUIVolumeController.h"

namespace {

using Lines = std::vector<std::string>;

struct Listener : IVolumeChangeEventListener {
    Lines heard;
    void onChangeVolumeUp(KUIVolumeController*, int level) override {
        heard.push_back("up " + std::to_string(level));
    }
    void onChangeVolumeDown(KUIVolumeController*, int level) override {
        heard.push_back("down " + std::to_string(level));
    }
};

class VolumeController : public fwtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The sizes feed the layout test: the up button is taller than the down button, so the row
        // height is 44, and the digit strip holds ten digits of 16 by 24.
        picture("image/title.png", 100, 30);
        picture("image/up.png", 40, 44);
        picture("image/up_on.png", 40, 44);
        picture("image/down.png", 40, 40);
        picture("image/down_on.png", 40, 40);
        picture("image/digits.png", 160, 24);
    }
    KUIVolumeController* make(int level, float width = 300) {
        return KUIVolumeController::create("image/title.png", level, "image/up.png",
                                           "image/up_on.png", "image/down.png", "image/down_on.png",
                                           "image/digits.png", 16, 24, width);
    }
    KUIVolumeController* shown(int level) {
        KUIVolumeController* controller = make(level);
        controller->setPosition(kAt);
        controller->setVolumeChangeEventListener(&listener);
        stage->addChild(controller);
        frames(1);
        return controller;
    }
    // A button's position is in its parent's space, so the parent converts it to the world point
    // that tap() needs.
    void press(const eng::MenuItem* button) {
        tap(button->parent()->convertToWorldSpace(button->position()));
    }

    // Away from the origin, so a press that skipped the conversion to world space would miss.
    static constexpr eng::Vec2 kAt{100, 200};
    Listener listener;
};

TEST_F(VolumeController, TheAudioEnginesVolumesReadBackAsLevels) {
    auto recorder = std::make_unique<eng::NullAudioDevice>();
    eng::Audio& audio = eng::Audio::shared();
    audio.setDevice(std::move(recorder));
    struct Case {
        float volume;
        int level;
    };
    // Levels are cut, not rounded: 0.79 gives 7. Yet 0.7f and 0.9f are stored slightly below their
    // decimal values, and must still give 7 and 9 rather than 6 and 8. Values outside 0 to 1 end
    // at the nearest limit, and NaN reads as 0.
    for (Case c : {Case{0.79f, 7}, Case{0.8f, 8}, Case{0.7f, 7}, Case{0.9f, 9}, Case{1.5f, 10},
                   Case{-0.1f, 0}, Case{0, 0}, Case{1, 10}, Case{std::nanf(""), 0}}) {
        audio.setMusicVolume(c.volume);
        audio.setEffectsVolume(c.volume);
        EXPECT_EQ(KUIVolumeController::getMusicVolume(), c.level) << c.volume;
        EXPECT_EQ(KUIVolumeController::getSeVolume(), c.level) << c.volume;
    }
    // The engine is shared, so the device of this test is taken out again.
    audio.setDevice(nullptr);
}

TEST_F(VolumeController, PressesMoveTheLevelByOneWithinItsRange) {
    KUIVolumeController* controller = shown(9);
    EXPECT_EQ(controller->getLevelLabel()->string(), "9");
    press(controller->getUpButton());
    // The first press went from 9 to 10, so this one has no room left and the listener hears a
    // single "up 10".
    press(controller->getUpButton());
    EXPECT_EQ(controller->getVolume(), 10);
    EXPECT_EQ(controller->getLevelLabel()->string(), "10");
    EXPECT_FLOAT_EQ(controller->getVolumeInAudioEngine(), 1);
    press(controller->getDownButton());
    EXPECT_EQ(listener.heard, (Lines{"up 10", "down 9"}));

    ASSERT_TRUE(controller->setVolume(0));
    press(controller->getDownButton());
    EXPECT_EQ(controller->getVolume(), 0);
    EXPECT_EQ(listener.heard, (Lines{"up 10", "down 9"}))
        << "setVolume and dead presses tell nobody";
    // A refused value returns false and leaves the level at 0, as the label shows.
    EXPECT_FALSE(controller->setVolume(11));
    EXPECT_FALSE(controller->setVolume(-1));
    EXPECT_EQ(controller->getLevelLabel()->string(), "0");
}

TEST_F(VolumeController, LaysOutTitleAboveAndTwoDigitsBetweenTheButtons) {
    KUIVolumeController* controller = make(7);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->contentSize(), eng::Size(300, 53 + 44));
    // The buttons are centred in a row 44 high, so y is 22, and they touch the sides: x is 40 / 2
    // = 20 and 300 - 20 = 280.
    EXPECT_EQ(controller->getDownButton()->position(), eng::Vec2(20, 22));
    EXPECT_EQ(controller->getUpButton()->position(), eng::Vec2(280, 22));
    // The label is placed by the right end of a centred field two digits wide: 2 * 16 = 32, so x
    // is 134 + 32 = 166. Its y is (44 - 24) / 2 = 10.
    EXPECT_EQ(controller->getLevelLabel()->position(), eng::Vec2((300 - 32) / 2.0f + 32, 10));
    EXPECT_FLOAT_EQ(controller->getVolumeInAudioEngine(), 0.7f);

    // A width of 10 cannot hold both buttons and two digits, so the widget widens itself to 112.
    KUIVolumeController* narrow = make(7, 10);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->contentSize().width, 40 + 40 + 32);
}

// Each call spoils one argument: the level on either side of its range, the width, the digit
// width, a picture that does not exist, and a null path.
TEST_F(VolumeController, RefusesWhatItCannotShow) {
    EXPECT_EQ(make(11), nullptr);
    EXPECT_EQ(make(-1), nullptr);
    EXPECT_EQ(make(5, 0), nullptr);
    EXPECT_EQ(KUIVolumeController::create("image/title.png", 5, "image/up.png", "image/up_on.png",
                                          "image/down.png", "image/down_on.png", "image/digits.png",
                                          0, 24, 300),
              nullptr);
    EXPECT_EQ(KUIVolumeController::create("image/none.png", 5, "image/up.png", "image/up_on.png",
                                          "image/down.png", "image/down_on.png", "image/digits.png",
                                          16, 24, 300),
              nullptr);
    EXPECT_EQ(KUIVolumeController::create("image/title.png", 5, nullptr, "image/up_on.png",
                                          "image/down.png", "image/down_on.png", "image/digits.png",
                                          16, 24, 300),
              nullptr);
}

}  // namespace
