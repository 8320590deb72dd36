/*
 * Plays single lines in a speech bubble and checks its face, name plate, text and next mark
 * through fade-in, waiting and fade-out. The fixture plays the owner: its three callbacks count
 * taps and finished fades, and its answer decides whether a tap is taken. A line runs in a fixed
 * order: choose the speaker, fade in, wait for the user, fade out. Flags that keep the face or
 * name have to be set before the fade-out they apply to.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "ui/UiTest.h"
#include "ui/speak/MySpeakLayer.h"

namespace {

// A bubble on stage with an owner that counts its calls and answers taps as told.
class SpeakLayerTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        director.runWithScene(scene);
        bubble = make();
        ASSERT_TRUE(bubble);
        scene->addChild(bubble);
        frames(1);
    }

    // Builds a bubble wired to the fixture's counters. If init fails nobody else owns the object,
    // so it is deleted here. Otherwise it is autoreleased, and the caller has to add it to a
    // parent to keep it.
    MySpeakLayer* make() {
        MySpeakLayer* made = new MySpeakLayer();
        if (!made->init([this] { return onTouch(); }, [this] { ++fadedIn; },
                        [this] { ++fadedOut; })) {
            delete made;
            return nullptr;
        }
        made->autorelease();
        return made;
    }

    bool onTouch() {
        ++touched;
        // Lets go of the bubble while its own touch handling is still running, and clears the
        // pointer so that no test uses it afterwards. The answer belongs to the fixture, so it can
        // still be returned.
        if (releaseOnTouch) {
            bubble->removeFromParent();
            bubble = nullptr;
        }
        return answer;
    }

    std::string face() const { return bubble->getFace()->pictureName(); }
    std::string plate() const { return bubble->getNamePlate()->pictureName(); }

    // One line: the speaker, then the fade-in, waiting for the tap.
    void say(MySpeakFaceTypeBase&& speaker) {
        // The speaker is set before the fade, because fadeIn works out from the change of speaker
        // which parts have to come in. The 0.4 s wait outlasts the fade.
        bubble->setFaceType(std::move(speaker));
        bubble->fadeIn();
        wait(0.4f);
    }
    void leave() {
        bubble->fadeOut();
        wait(0.4f);
    }

    eng::Scene* scene = nullptr;
    MySpeakLayer* bubble = nullptr;
    int touched = 0, fadedIn = 0, fadedOut = 0;
    bool answer = true;
    bool releaseOnTouch = false;
};

TEST_F(SpeakLayerTest, RefusesMissingCallbacks) {
    MySpeakLayer layer;
    // Each call leaves out a different callback, so each of the three is shown to be required.
    EXPECT_FALSE(layer.init(
        nullptr, [] {}, [] {}));
    EXPECT_FALSE(layer.init([] { return true; }, nullptr, [] {}));
    EXPECT_FALSE(layer.init([] { return true; }, [] {}, nullptr));
}

TEST_F(SpeakLayerTest, ALineFadesInThenOutAndReportsBoth) {
    bubble->setString("Hello");
    bubble->setFaceType(MySpeakFaceTypeEmi(3));
    bubble->start();
    bubble->fadeIn();
    // The words are visible as soon as the fade starts, while the callback comes only when it has
    // ended.
    EXPECT_TRUE(bubble->getText()->isVisible());
    EXPECT_EQ(fadedIn, 0);
    wait(0.4f);
    EXPECT_EQ(fadedIn, 1);
    EXPECT_EQ(face(), "speak_character_emi_3.png");
    EXPECT_EQ(plate(), "speak_label_emi_e.png");
    EXPECT_TRUE(bubble->getFace()->isVisible());
    EXPECT_TRUE(bubble->getNamePlate()->isVisible());
    // The mark that invites a tap stays hidden after the fade-in, until waitUserInput shows it.
    EXPECT_FALSE(bubble->getNextMark()->isVisible());
    bubble->waitUserInput();
    EXPECT_TRUE(bubble->getNextMark()->isVisible());
    leave();
    EXPECT_EQ(fadedOut, 1);
    EXPECT_FALSE(bubble->getText()->isVisible());
    EXPECT_FALSE(bubble->getFace()->isVisible());
    EXPECT_FALSE(bubble->getNamePlate()->isVisible());
    EXPECT_FALSE(bubble->getNextMark()->isVisible());
}

TEST_F(SpeakLayerTest, TheSameSpeakerKeptThroughAFadeOutIsNotShownAnew) {
    say(MySpeakFaceTypeReika(0));
    bubble->setSkipFadeOutFace(true);
    bubble->setSkipFadeOutName(true);
    leave();
    EXPECT_TRUE(bubble->getFace()->isVisible());
    EXPECT_TRUE(bubble->getNamePlate()->isVisible());
    // The same speaker and face: nothing fades in anew; only the words come back.
    bubble->setFaceType(MySpeakFaceTypeReika(0));
    bubble->fadeIn();
    // Has to be checked before the wait: a fade that had run and finished would also leave a count
    // of 0.
    EXPECT_EQ(bubble->getFace()->runningActionCount(), 0u);
    EXPECT_EQ(bubble->getNamePlate()->runningActionCount(), 0u);
    wait(0.4f);

    // The keep flags last for one fade-out.
    leave();
    EXPECT_FALSE(bubble->getFace()->isVisible());
    EXPECT_FALSE(bubble->getNamePlate()->isVisible());
}

TEST_F(SpeakLayerTest, AChangeOfExpressionAloneFadesOnlyTheFaceIn) {
    say(MySpeakFaceTypeReika(0));
    bubble->setSkipFadeOutName(true);
    leave();
    // The same character with feel 5 instead of 0: the face has a new picture and fades in, while
    // the plate that was kept stays as it is.
    bubble->setFaceType(MySpeakFaceTypeReika(5));
    bubble->fadeIn();
    EXPECT_EQ(face(), "speak_character_reika_5.png");
    EXPECT_GT(bubble->getFace()->runningActionCount(), 0u);
    EXPECT_EQ(bubble->getNamePlate()->runningActionCount(), 0u);
    EXPECT_TRUE(bubble->getNamePlate()->isVisible());
}

TEST_F(SpeakLayerTest, SpeakersWithoutAFaceOrAFrameKeepWhatIsThere) {
    say(MySpeakFaceTypeEmi(2));
    leave();
    // No face: neither face nor plate comes in.
    say(MySpeakFaceTypeNoFace());
    EXPECT_FALSE(bubble->getFace()->isVisible());
    EXPECT_FALSE(bubble->getNamePlate()->isVisible());
    leave();
    // A feel outside the range keeps the old face; the new kind's plate comes in alone.
    say(MySpeakFaceTypeEmiKimono(7));
    // Emi's kimono kind has no face for feel 7, so the picture is still the one set for feel 2. It
    // stays hidden, as the earlier fade-out left it.
    EXPECT_EQ(face(), "speak_character_emi_2.png");
    EXPECT_FALSE(bubble->getFace()->isVisible());
    EXPECT_TRUE(bubble->getNamePlate()->isVisible());
    leave();
    // A kind outside 1 to 9 changes nothing.
    say(MySpeakFaceTypeBase(12, 0));
    EXPECT_FALSE(bubble->getNamePlate()->isVisible());
}

TEST_F(SpeakLayerTest, TheNarratorBouncesUntilAnotherSpeakerComes) {
    say(MySpeakFaceTypeSystem());
    EXPECT_EQ(face(), "speak_character_system_0.png");
    EXPECT_EQ(plate(), "speak_label_system_e.png");
    // By now 0.65 s have passed since the fade-in began, and the bounce has moved the scale away
    // from 1.
    wait(0.25f);
    EXPECT_NE(bubble->getFace()->scaleX(), 1.0f);
    leave();
    bubble->setFaceType(MySpeakFaceTypeGrandpa());
    // The change of speaker alone stops the bounce and restores the scale, before any fade starts.
    // The check after the fade shows that the bounce does not start again.
    EXPECT_EQ(bubble->getFace()->scaleX(), 1.0f);
    EXPECT_EQ(bubble->getFace()->scaleY(), 1.0f);
    bubble->fadeIn();
    wait(0.6f);
    EXPECT_EQ(bubble->getFace()->scaleX(), 1.0f);
}

TEST_F(SpeakLayerTest, NamePlatesFollowTheLanguage) {
    const struct {
        int language;
        // Held by value as the base type, so only the base part of each speaker is kept. Kind and
        // feel therefore have to live in the base class for the right plate to be found.
        MySpeakFaceTypeBase face;
        const char* plate;
    } cases[] = {
        {eng::Language::kJapanese, MySpeakFaceTypeReikaGrandpa(0), "speak_label_reika_grandpa.png"},
        // The English plate of Reika's grandfather is the grandpa's.
        {eng::Language::kEnglish, MySpeakFaceTypeReikaGrandpa(0), "speak_label_grandpa_e.png"},
        {eng::Language::kJapanese, MySpeakFaceTypeMax(), "speak_label_yamada.png"},
        {eng::Language::kEnglish, MySpeakFaceTypeReikaMaid(1), "speak_label_reika_e.png"},
        {eng::Language::kJapanese, MySpeakFaceTypeBase(5, 0), "speak_label_reika.png"},
    };
    for (const auto& c : cases) {
        eng::Language::set(c.language);
        MySpeakLayer* fresh = make();
        ASSERT_TRUE(fresh);
        scene->addChild(fresh);
        // setFaceType wants a temporary it can move from, and the table is const, so it is given a
        // copy.
        fresh->setFaceType(MySpeakFaceTypeBase(c.face));
        EXPECT_EQ(fresh->getNamePlate()->pictureName(), c.plate) << c.plate;
    }
}

TEST_F(SpeakLayerTest, ReikasGrandfatherSwapsHisSecondAndThirdFaces) {
    const char* expected[] = {"speak_character_reika_grandpa_0.png",
                              "speak_character_reika_grandpa_2.png",
                              "speak_character_reika_grandpa_1.png"};
    // Feel 0 maps to picture 0, feel 1 to picture 2 and feel 2 to picture 1.
    for (int feel = 0; feel < 3; ++feel) {
        bubble->setFaceType(MySpeakFaceTypeReikaGrandpa(feel));
        EXPECT_EQ(face(), expected[feel]) << feel;
    }
    // Having no picture takes two forms: null for a feel outside the range, and an empty string
    // for kind 4. A caller has to handle both.
    EXPECT_EQ(MySpeakFaceTypeReikaGrandpa(3).getFeelTypeSpriteFramePath(), nullptr);
    EXPECT_STREQ(MySpeakFaceTypeBase(4, 0).getFeelTypeSpriteFramePath(), "");
}

TEST_F(SpeakLayerTest, TapsCountOnlyOnTheBoxWhileItWaits) {
    bubble->setFaceType(MySpeakFaceTypeEmi(0));
    // start makes the bubble busy, and it refuses taps until waitUserInput is called.
    bubble->start();
    bubble->fadeIn();
    wait(0.4f);
    tap({360, 200});
    EXPECT_EQ(touched, 0) << "busy from the start";
    bubble->waitUserInput();
    tap({360, 600});
    EXPECT_EQ(touched, 0) << "above the box";
    bubble->setVisible(false);
    tap({360, 200});
    EXPECT_EQ(touched, 0) << "hidden";
    bubble->setVisible(true);
    tap({360, 200});
    EXPECT_EQ(touched, 1);
    // A taken tap makes the bubble busy again, so a quick second tap cannot skip a line.
    EXPECT_TRUE(bubble->isBusy());
    tap({360, 200});
    EXPECT_EQ(touched, 1) << "busy after a taken tap";

    // A handler that answers false leaves the bubble waiting and the touch untaken.
    answer = false;
    bubble->waitUserInput();
    tap({360, 200});
    EXPECT_EQ(touched, 2);
    // The handler did run, so the count rose to 2, but its false answer means the tap was not
    // taken. The bubble can be tapped again without another waitUserInput.
    EXPECT_FALSE(bubble->isBusy());
}

// The ending lets go of its bubble from inside the tap; the bubble must outlive the handler
// even when nothing else holds it (the leak and address checkers watch this one).
TEST_F(SpeakLayerTest, TheOwnerMayReleaseTheBubbleInsideItsTap) {
    bubble->start();
    bubble->waitUserInput();
    releaseOnTouch = true;
    eng::Ref<eng::Touch> touch = eng::Touch::create(1, {360, 200});
    // A second pointer is needed because the handler clears the fixture's one. It is used for this
    // one call and not after it, since the bubble may be gone by then.
    MySpeakLayer* held = bubble;
    // The touch goes straight to the bubble instead of through the director. The true result comes
    // from the handler's answer, after the bubble has already left the scene.
    EXPECT_TRUE(held->onTouchBegan(touch));
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(bubble, nullptr);
}

}  // namespace
