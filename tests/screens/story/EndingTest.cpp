/*
 * Plays the ending and the end roll tap by tap and checks what they say, what they sound like and
 * where they lead. enterFrom shows another scene first, because the way out depends on it: from
 * the floor the ending goes on to the end roll, while a replayed story returns to the settings.
 * After that seconds() runs the clock, tapAt() and tapUntil() drive the bubble, and the recorded
 * audio and host calls are read back. One test walks the ending's script against the skeleton
 * files without playing it, and the last fixture runs both stories with no skeletons at all.
 */
#include <filesystem>

#include "StoryScreens.h"
#include "engine/system/Files.h"
#include "screens/story/MyEndingScript.h"
#include "screens/story/MyEndingSpeakLayer.h"
#include "screens/story/MyEndrollSpeakLayer.h"
#include "screens/story/SceneEnding.h"
#include "screens/story/SceneEndroll.h"
#include "ui/system/AudioEngineManager.h"

namespace storytest {
namespace {

using EndingTest = BothLanguagesTest;

TEST_P(EndingTest, FromTheFloorTheEndingIsToldToItsEndAndGoesOnToTheEndRoll) {
    game().stopTime();
    enterFrom(kSceneMain, kSceneEnding);
    auto* ending = dynamic_cast<SceneEnding*>(manager.getCurrentScene());
    ASSERT_NE(ending, nullptr);
    MyEndingSpeakLayer* layer = ending->getStoryLayer();
    seconds(4);
    const std::string first =
        japanese() ? "この味だよね？"
                   : "Grandpa, does it taste like your \"Panko fried beef on the rice\"?";
    EXPECT_EQ(layer->getSpeakLayer()->getText()->string(), first);
    // The back key is ignored.
    ending->onBackPressed(ending->getNextMode());
    // 49 lines, one tap each; the last tap leaves. Each line reads as written but the first,
    // whose words are given.
    EXPECT_EQ(tapUntil(
                  60, [&] { return manager.getCurrentScene() != ending; },
                  [&] { return layer->getSpeakLayer(); }),
              49);
    // tapUntil looks at each bubble before tapping it, so the first line is looked at too. Only a
    // front entry equal to that line is dropped; a misfit in a later line stays in the list and
    // fails the check below.
    if (!misfits.empty() && misfits.front() == first) misfits.erase(misfits.begin());
    EXPECT_EQ(misfits, std::vector<std::string>{});
    EXPECT_EQ(manager.getCurrentIndex(), kSceneEndroll);

    // These look for a path anywhere in the recorded calls. Neither the order nor the number of
    // plays is checked here.
    EXPECT_TRUE(contains(music(), ending::kMusic));
    EXPECT_TRUE(contains(music(), ending::kEmiMusic));
    EXPECT_TRUE(contains(effects(), ending::kTouchdown));
}

TEST_P(EndingTest, EveryAnimationAndEventTheEndingNamesIsInItsSkeletons) {
    const Rig kitchen = rigOf(ending::kKitchen);
    const Rig emi = rigOf(ending::kEmiBursts);
    const Rig everyone = rigOf(ending::kEveryone);
    // A step that names no skeleton goes on with the one before it, so current is carried from
    // step to step. It starts at the kitchen, and a step's animation is looked up in the rig that
    // was named last.
    const Rig* current = &kitchen;
    EXPECT_TRUE(kitchen.animations.count("scene0"));
    int index = 0;
    for (const MyStoryStep& step : endingScript()) {
        // A step's skeleton may be null, and a std::string must not be built from a null pointer.
        // Having a string on the left also makes the comparisons below go by text and not by
        // address.
        const std::string skeleton = step.stage.skeleton ? step.stage.skeleton : "";
        if (skeleton == ending::kEmiBursts) current = &emi;
        if (skeleton == ending::kEveryone) current = &everyone;
        if (step.stage.animation) {
            EXPECT_TRUE(current->animations.count(step.stage.animation))
                << index << " " << step.stage.animation;
        }
        if (step.atEnd.loop) {
            EXPECT_TRUE(current->animations.count(step.atEnd.loop))
                << index << " " << step.atEnd.loop;
        }
        ++index;
    }
    // The same 49 as the taps counted when the ending is played from the floor: one step, one
    // line, one tap.
    EXPECT_EQ(index, 49);
    // Matched by its beginning, so an event with more text after this name counts too.
    const bool touchdown =
        std::any_of(everyone.events.begin(), everyone.events.end(),
                    [](const std::string& e) { return e.starts_with("sound_effect_touchdown"); });
    EXPECT_TRUE(touchdown);
    EXPECT_TRUE(eng::Files::exists(ending::kFinalPicture));
}

TEST_P(EndingTest, ReplayedTheEndingReturnsToTheSettingsAndTheLastTapLetsTheBubbleGo) {
    enterFrom(kSceneReplay, kSceneEnding);
    auto* ending = dynamic_cast<SceneEnding*>(manager.getCurrentScene());
    ASSERT_NE(ending, nullptr);
    // The Ref keeps the layer alive after its scene has been left, so that it can still be asked
    // for its bubble after the last tap.
    eng::Ref<MyEndingSpeakLayer> layer = ending->getStoryLayer();
    // Read with the ending already on screen and compared after leaving it: going back to the
    // settings must neither start nor stop the clock.
    const bool running = game().getTimeObject()->isRunning();
    // The record is finished once the last line is up, one tap before the story leaves: 48 taps
    // here and the one below make the 49 of the other way out.
    ASSERT_EQ(tapUntil(60, [&] { return layer->getRecord().isFinished(); }), 48);
    // The last tap releases the bubble from inside its own handler.
    seconds(4);
    tapAt({360, 200});
    EXPECT_EQ(layer->getSpeakLayer(), nullptr);
    seconds(1);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneSetting);
    EXPECT_EQ(game().getTimeObject()->isRunning(), running);
}

TEST_P(EndingTest, FromTheEndingTheEndRollWaitsForItsTuneThenATapThenSixPagesAndButtons) {
    enterFrom(kSceneEnding, kSceneEndroll);
    auto* roll = dynamic_cast<SceneEndroll*>(manager.getCurrentScene());
    ASSERT_NE(roll, nullptr);
    // The clock stands still during the end roll; the button back to the floor sets it running
    // again, as checked at the end.
    EXPECT_FALSE(game().getTimeObject()->isRunning());
    MyEndrollSpeakLayer* layer = roll->getStoryLayer();
    seconds(10);
    // A tap while the tune plays changes nothing.
    tapAt({360, 500});
    seconds(1);
    EXPECT_EQ(layer->getSpeakLayer(), nullptr);
    EXPECT_EQ(layer->getSkeleton()->current()->animationName(), "scene1");
    // 10 + 1 + 75 = 86 seconds after entering, taps are let through and scene1 has given way to
    // its loop.
    seconds(75);
    EXPECT_TRUE(layer->isTapAllowed());
    EXPECT_EQ(layer->getSkeleton()->current()->animationName(), "scene1_loop");
    // No frame runs between these two taps. The second must not carry the roll past scene2, which
    // the first one starts.
    tapAt({360, 500});
    tapAt({360, 500});
    EXPECT_EQ(layer->getSkeleton()->current()->animationName(), "scene2");
    seconds(3);
    ASSERT_NE(layer->getSpeakLayer(), nullptr);
    const std::string firstPage =
        japanese() ? "今回のストーリーはここまでだブー！\n次のアプリがあったとしたら\nエミはどの"
                     "ような話を紡いでくれるだろな？"
                   : "That's the end of this story, oink oink.\nWhat will Emi do for next "
                     "app version?";
    EXPECT_EQ(layer->getSpeakLayer()->getText()->string(), firstPage);
    // The stop is the arrival of the buttons, not a change of scene: coming from the ending, the
    // roll stays on screen after its sixth page. Replayed, the same six taps leave it.
    EXPECT_EQ(tapUntil(
                  10, [&] { return roll->getButtons() != nullptr; },
                  [&] { return layer->getSpeakLayer(); }),
              6);
    // The first page's words are given; the others read as written.
    if (!misfits.empty() && misfits.front() == firstPage) {
        misfits.erase(misfits.begin());
    }
    EXPECT_EQ(misfits, std::vector<std::string>{});
    EXPECT_EQ(roll->getButtons()->children().size(), 3u);
    EXPECT_EQ(manager.getCurrentScene(), roll);
    // The tune started once, not looping.
    int tunes = 0;
    for (const eng::AudioCall& call : audio->calls()) {
        if (call.kind == eng::AudioCall::Kind::PlayMusic &&
            call.path == MyEndrollSpeakLayer::kMusic) {
            ++tunes;
            EXPECT_FALSE(call.flag);
        }
    }
    EXPECT_EQ(tunes, 1);
    const Rig rig = rigOf("skeleton/endroll");
    for (const char* name : {"scene1", "scene1_loop", "scene2"}) {
        EXPECT_TRUE(rig.animations.count(name)) << name;
    }

    // Taking the calls also empties the record, so the list taken below holds just what the two
    // buttons caused.
    host.take();
    roll->onPressedMenuReview(nullptr);
    seconds(1);
    EXPECT_EQ(manager.getCurrentScene(), roll);
    roll->onPressedMenuBackToFloor(nullptr);
    seconds(1);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
    EXPECT_TRUE(game().getTimeObject()->isRunning());
    const fwtest::Lines calls = host.take();
    EXPECT_TRUE(contains(calls, "sendGAEvent(\"Game Center\", \"Scene Ending\", \"Click\", 0)"));
    EXPECT_TRUE(contains(calls, "openUrl(\"market://details?id=invalid.example.pomeldy\")"));
}

TEST_P(EndingTest, AReplayedEndRollStopsItsTuneSoThatTheSettingsPlayTheirs) {
    AudioEngineManager::getInstance()->playBackgroundMusic("sound/bgm.ogg", true);
    enterFrom(kSceneReplay, kSceneEndroll);
    auto* roll = dynamic_cast<SceneEndroll*>(manager.getCurrentScene());
    ASSERT_NE(roll, nullptr);
    // Long enough for the roll to accept a tap; one made too early would do nothing and the pages
    // wouldn't start.
    seconds(85);
    tapAt({360, 500});
    seconds(3);
    EXPECT_EQ(tapUntil(10, [&] { return manager.getCurrentScene() != roll; }), 6);
    seconds(1);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneSetting);
    // What the settings do on entering.
    AudioEngineManager::getInstance()->playBackgroundMusic("sound/bgm.ogg", true);
    const std::vector<std::string> tunes = music();
    ASSERT_FALSE(tunes.empty());
    // Were a later request for the same path ignored, the roll's own tune would be the last one
    // started.
    EXPECT_EQ(tunes.back(), "sound/bgm.ogg");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(game().getTimeObject()->isRunning());
}

TEST_P(EndingTest, TheEndRollSharesItsMessageWithOrWithoutThePicture) {
    enterFrom(kSceneEnding, kSceneEndroll);
    auto* roll = dynamic_cast<SceneEndroll*>(manager.getCurrentScene());
    ASSERT_NE(roll, nullptr);
    const std::string message =
        std::string(japanese() ? "「ポメルディ」クリア！無料だしオススメ！ #vornakest "
                               : "I'm playing \"Pomeldy\" Let's play with me! #vornakest ") +
        "https://pomeldy.example.invalid/get";
    EXPECT_EQ(roll->createPostMessage(), message);
    // With true the picture argument is null; with false it is the quoted path of the title
    // picture in the test's language. The message is the same in both cases.
    for (bool line : {true, false}) {
        setting.setCanPostLine(line);
        host.take();
        roll->onPressedMenuShare(nullptr);
        const fwtest::Lines calls = host.take();
        // Must stop the test when nothing was recorded, since calls[0] is read below.
        ASSERT_EQ(calls.size(), 1u);
        const std::string picture =
            line ? "null"
                 : "\"" +
                       eng::Files::assetPath(japanese() ? "image/result_share_title.png"
                                                        : "image/result_share_title_e.png") +
                       "\"";
        EXPECT_EQ(calls[0], "onPostAnyActivity(\"" + message + "\", " + picture +
                                ", null, \"Scene Ending\")");
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EndingTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish));

// The stories on a stage whose skeletons are missing: every line still takes a tap.
class WithoutSkeletonsTest : public ScreensTest {
protected:
    // Builds a second assets root out of links to everything but the skeleton folder and points
    // the engine at it. The old root is read after the base SetUp, so that TearDown puts back what
    // that one left in place.
    void SetUp() override {
        ScreensTest::SetUp();
        m_assets = eng::Files::assetsRoot();
        const std::filesystem::path bare = folder.path() + "/bare";
        std::filesystem::create_directories(bare);
        for (const auto& entry : std::filesystem::directory_iterator(m_assets)) {
            if (entry.path().filename() == "skeleton") continue;
            // Loose files at the top go through this call as well; on POSIX systems both kinds of
            // link are the same. The target is the entry's own path, so the assets root has to be
            // absolute: a relative target would be looked up from inside the new folder.
            std::filesystem::create_directory_symlink(entry.path(), bare / entry.path().filename());
        }
        eng::Files::setAssetsRoot(bare.string());
    }
    void TearDown() override {
        // The root is shared by the whole process, so without this the following tests would go on
        // without skeletons.
        eng::Files::setAssetsRoot(m_assets);
        ScreensTest::TearDown();
    }

private:
    std::string m_assets;
};

TEST_F(WithoutSkeletonsTest, TheEndingAndTheEndRollGoOnWithoutThem) {
    enterFrom(kSceneMain, kSceneEnding);
    auto* ending = dynamic_cast<SceneEnding*>(manager.getCurrentScene());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->getStoryLayer()->getSkeleton(), nullptr);
    EXPECT_EQ(tapUntil(60, [&] { return manager.getCurrentScene() != ending; }), 49);
    auto* roll = dynamic_cast<SceneEndroll*>(manager.getCurrentScene());
    ASSERT_NE(roll, nullptr);
    // Without its skeleton the roll takes the opening tap after 2 seconds, where the full one
    // still ignores a tap at 10.
    seconds(2);
    tapAt({360, 500});
    seconds(2);
    ASSERT_NE(roll->getStoryLayer()->getSpeakLayer(), nullptr);
    EXPECT_EQ(tapUntil(10, [&] { return roll->getButtons() != nullptr; }), 6);
}

}  // namespace
}  // namespace storytest
