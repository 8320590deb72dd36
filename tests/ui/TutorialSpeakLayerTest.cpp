/*
 * Plays tutorial talks with simulated taps and checks the words shown, the events sent and what
 * stays visible. The fixture is also the layers' listener: show() puts a layer in the running
 * scene and starts its talk, taps move it on, and the callbacks write to heard, which the tests
 * compare as a whole. The expected words come from MyTutorialScript, while the number of lines in
 * a talk is fixed in the tests. Fades advance by the frames that wait() draws, so each check
 * depends on how long the test has waited before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "ui/UiTest.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"

namespace {

// Design units with y counted from the bottom: raw() turns this into window y 960 - 200 = 760.
constexpr eng::Vec2 kOnTheBox{360, 200};
// A tap fades the line out and the next one in.
constexpr float kBetweenLines = 0.7f;

class TutorialSpeakLayerTest : public uitest::UiTest, public MyTutorialSpeakLayerEventListener {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        director.runWithScene(scene);
        frames(1);
    }

    void onChangeTalkIndex(MyTutorialSpeakLayer* layer, int id, int nextIndex) override {
        heard.push_back("line " + std::to_string(id) + ":" + std::to_string(nextIndex));
        // An event from a layer other than the one last given to show() fails here.
        EXPECT_EQ(layer, shown);
    }
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) override {
        heard.push_back("closed " + std::to_string(id));
        EXPECT_EQ(layer, shown);
    }

    // shown is set before the layer enters the scene, since the callbacks compare against it and
    // words() reads through it. The 0.4 s, 24 frames, give the first line time to come up before a
    // test taps.
    void show(MyTutorialSpeakLayer* layer) {
        ASSERT_TRUE(layer);
        shown = layer;
        scene->addChild(layer);
        frames(1);
        layer->showText();
        wait(0.4f);
    }
    std::string words() const { return shown->getSpeakLayer()->getText()->string(); }

    // Taps through the whole talk, writing down each line's words.
    std::vector<std::string> tapThrough(int lines) {
        // The first line is already up, so n taps give n entries: this one and one after each tap
        // but the last, which closes the talk and brings no new line. With 14 that is 1 + 13.
        std::vector<std::string> seen{words()};
        for (int i = 0; i < lines; ++i) {
            tap(kOnTheBox);
            wait(kBetweenLines);
            if (i + 1 < lines) seen.push_back(words());
        }
        return seen;
    }

    eng::Scene* scene = nullptr;
    MyTutorialSpeakLayer* shown = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TutorialSpeakLayerTest, OnlySpeechesThatExistAreMade) {
    // The refused ids lie right beside accepted ones: 8 is a gap between 7 and 9, 16 follows 15,
    // and for explanations 6 follows 5.
    for (int id : {-1, -5, 8, 16}) {
        EXPECT_EQ(MyTutorialSpeakLayer::create(this, id, {}, {}), nullptr) << id;
    }
    for (int id : {0, 7, 9, 15}) EXPECT_NE(MyTutorialSpeakLayer::create(this, id, {}, {}), nullptr);
    for (int id : {-1, 6}) EXPECT_EQ(MyExplanationLayer::create(this, id, {}, {}), nullptr) << id;
    for (int id : {0, 5}) EXPECT_NE(MyExplanationLayer::create(this, id, {}, {}), nullptr);
}

TEST_F(TutorialSpeakLayerTest, TheBubbleWaitsHiddenUntilTheTalkStarts) {
    MyTutorialSpeakLayer* layer = MyTutorialSpeakLayer::create(this, 0, {}, {});
    scene->addChild(layer);
    frames(2);
    EXPECT_FALSE(layer->getSpeakLayer()->isVisible());
    // shown is still null here, as show() isn't used, so a callback would fail twice: in its own
    // check and in the empty list.
    tap(kOnTheBox);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TutorialSpeakLayerTest, ALongSpeechIsTappedThroughLineByLine) {
    show(MyTutorialSpeakLayer::create(this, 15, {}, {}));
    const auto script = MyTutorialScript::tutorial(15);
    const std::vector<std::string> seen = tapThrough(14);
    ASSERT_EQ(seen.size(), 14u);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], script[i].text.en) << i;

    std::vector<std::string> expected;
    // Fourteen lines give thirteen changes, 1 to 13, because the first line is not announced; the
    // fourteenth tap closes the talk instead.
    for (int i = 1; i <= 13; ++i) expected.push_back("line 15:" + std::to_string(i));
    expected.push_back("closed 15");
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(shown->getSpeakLayer()->isVisible());
    EXPECT_EQ(effects(), std::vector<std::string>(14, "sound/cursor33.ogg"));

    // The talk ends once: the bubble stays busy.
    shown->getSpeakLayer()->setVisible(true);
    tap(kOnTheBox);
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(TutorialSpeakLayerTest, ASingleLineEndsAtTheFirstTap) {
    for (int id : {5, 11}) {
        heard.clear();
        show(MyTutorialSpeakLayer::create(this, id, {}, {}));
        tapThrough(1);
        EXPECT_EQ(heard, std::vector<std::string>{"closed " + std::to_string(id)});
        // Leaves the next round's layer alone in the scene, as both are tapped at the same point.
        shown->removeFromParent();
    }
}

TEST_F(TutorialSpeakLayerTest, TapsWhileALineFadesAreIgnored) {
    show(MyTutorialSpeakLayer::create(this, 0, {}, {}));
    tap(kOnTheBox);
    tap(kOnTheBox);
    // These 12 frames are well short of the 42 that kBetweenLines allows for a change, so the
    // third tap still falls within it.
    wait(0.2f);
    tap(kOnTheBox);
    EXPECT_EQ(heard, std::vector<std::string>{"line 0:1"});
}

TEST_F(TutorialSpeakLayerTest, JapanesePlayersReadTheJapaneseWords) {
    // SetUp puts English back before each test, so the change needs no undoing.
    eng::Language::set(eng::Language::kJapanese);
    show(MyTutorialSpeakLayer::create(this, 4, {}, {}));
    const auto script = MyTutorialScript::tutorial(4);
    const std::vector<std::string> seen = tapThrough(6);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], script[i].text.ja) << i;
    EXPECT_EQ(shown->getSpeakLayer()->getNamePlate()->pictureName(), "speak_label_emi.png");
}

TEST_F(TutorialSpeakLayerTest, AnExplanationKeepsTheNarratorBetweenItsLines) {
    show(MyExplanationLayer::create(this, 2, {}, {}));
    MySpeakLayer* bubble = shown->getSpeakLayer();
    for (int line = 0; line < 2; ++line) {
        tap(kOnTheBox);
        wait(0.35f);  // faded out, the next line fading in
        EXPECT_TRUE(bubble->getFace()->isVisible()) << line;
        EXPECT_TRUE(bubble->getNamePlate()->isVisible()) << line;
        wait(0.35f);
    }
    EXPECT_EQ(bubble->getText()->string(), MyTutorialScript::explanation(2)[2].text.en);
    tap(kOnTheBox);
    // The close is heard within the tap itself, as no frame is drawn in between. The outer
    // brackets keep the macro from splitting the list at its commas.
    EXPECT_EQ(heard, (std::vector<std::string>{"line 2:1", "line 2:2", "closed 2"}));
    EXPECT_NE(dynamic_cast<MyExplanationLayer*>(shown), nullptr);
}

TEST_F(TutorialSpeakLayerTest, TheLastLineOfASpeechFadesEverythingOut) {
    show(MyTutorialSpeakLayer::create(this, 9, {}, {}));
    MySpeakLayer* bubble = shown->getSpeakLayer();
    tap(kOnTheBox);  // line 0 keeps face and name
    wait(kBetweenLines);
    // Called directly rather than through a tap, so what disappears depends on the line alone and
    // not on the talk moving on.
    bubble->fadeOut();  // line 1 keeps nothing
    wait(0.4f);
    EXPECT_FALSE(bubble->getFace()->isVisible());
    EXPECT_FALSE(bubble->getNamePlate()->isVisible());
}

// The language is looked up at the call: the title follows the switch with no layer made or
// remade.
TEST_F(TutorialSpeakLayerTest, MissionTitlesInTheDeviceLanguage) {
    EXPECT_STREQ(MyTutorialSpeakLayer::getTutorialTitle(2), "");
    EXPECT_STREQ(MyTutorialSpeakLayer::getTutorialTitle(9), "Let's create a new menu.");
    eng::Language::set(eng::Language::kJapanese);
    EXPECT_STREQ(MyTutorialSpeakLayer::getTutorialTitle(13), "テーブルセットを取りに行こう！");
}

}  // namespace
