/*
 * Plays the opening and the rank stories to their ends in both languages, with a device that
 * records the audio calls. StoryTest installs that device and a scene changer that makes real
 * stories among probes; tapThrough then drives a story until the scene changes and gathers the
 * lines that don't read as written. A rank reaches its story through the scene parameter, which
 * has to be set before the change of scene. Helpers read the skeleton files directly, so that
 * names, lengths and event times are checked in the data as well as by playing. The last tests put
 * a bare story layer on a probe scene for two edge cases: a missing skeleton, and a layer let go
 * during its own tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Language.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "framework/scene/KSceneManager.h"
#include "screens/story/MyOpeningSpeakLayer.h"
#include "screens/story/MyRankupSpeakLayer.h"
#include "screens/story/MyStorySpeakLayer.h"
#include "screens/story/SceneOpening.h"
#include "screens/story/SceneRankup.h"
#include "screens/story/StoryScreens.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

// The stories are real; every other screen is a probe that only says it was made.
class StoryChanger : public ISceneChangeListener {
public:
    KScene* onCreateScene(int index) override {
        if (index == kSceneOpening) return SceneOpening::scene();
        if (index == kSceneRankup) return SceneRankup::scene();
        return eng::create<fwtest::ProbeScene>("Scene" + std::to_string(index), fwtest::ProbeSpec{},
                                               nullptr);
    }
    // With the game's fade between scenes.
    void onChangeSecne(KScene* scene, int, int) override {
        KSceneManager::replaceScene(scene, kFadeSeconds, eng::Color3{0, 0, 0});
    }
    const char* getSceneName(int) override { return ""; }

private:
    // Stays below the 0.5 seconds that the tests wait after a change of scene, so that the fade is
    // over when they look.
    static constexpr float kFadeSeconds = 0.2f;
};

// The skeleton file as the game reads it, from the assets folder the run was given.
std::ifstream openSkeleton(const std::string& stem) {
    // The environment variable wins over the folder set at build time. A file that can't be opened
    // gives a failed stream, which the readers below turn into an empty result.
    const char* folder = std::getenv("POMELDY_ASSETS");
    return std::ifstream(std::string(folder ? folder : POMELDY_TEST_ASSETS) + "/" + stem + ".json");
}

struct Seen {
    std::set<std::string> animations;
    std::set<std::string> events;
};

// What a skeleton file holds.
Seen contentsOf(const std::string& stem) {
    Seen seen;
    std::ifstream in = openSkeleton(stem);
    // The last argument turns exceptions off: a missing or broken file gives a discarded value and
    // so an empty result, and the test fails at its own check with the name printed.
    const nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
    if (rig.is_discarded()) return seen;
    for (const auto& [name, animation] : rig["animations"].items()) {
        seen.animations.insert(name);
        for (const auto& event : animation.value("events", nlohmann::json::array())) {
            // An event is an array with its time first and its name second. The set keeps a name
            // once, however many times it fires.
            seen.events.insert(event[1].get<std::string>());
        }
    }
    return seen;
}

// Each animation's length, by name.
std::map<std::string, float> lengthsOf(const std::string& stem) {
    std::map<std::string, float> lengths;
    std::ifstream in = openSkeleton(stem);
    const nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
    if (rig.is_discarded()) return lengths;
    for (const auto& [name, animation] : rig["animations"].items()) {
        // An animation without a length counts as 0, which the lower bound in the rank story test
        // rejects.
        lengths[name] = animation.value("length", 0.0f);
    }
    return lengths;
}

// When an animation fires an event, by the event's name.
std::vector<float> eventTimes(const std::string& stem, const std::string& animation,
                              const std::string& event) {
    std::vector<float> times;
    std::ifstream in = openSkeleton(stem);
    const nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
    // The name is looked for first because operator[] on a const json object must not be given a
    // key that isn't there. An unknown animation therefore gives no times, just like a file that
    // can't be read.
    if (rig.is_discarded() || !rig["animations"].contains(animation)) return times;
    for (const auto& key : rig["animations"][animation].value("events", nlohmann::json::array())) {
        // Times are kept in the order of the file, and an event that fires twice is listed twice.
        if (key[1] == event) times.push_back(key[0].get<float>());
    }
    return times;
}

class StoryTest : public fwtest::SceneTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        manager.setSceneChangeListener(&stories);
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        // The pointer is taken before the device is moved into the shared audio, which owns it
        // from then on. The tests read the recorded calls through it.
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        eng::Language::set(GetParam());
    }
    void TearDown() override {
        // The shared audio outlives the test, so the device is taken out of it here. The audio
        // pointer must not be used after this.
        eng::Audio::shared().setDevice(nullptr);
        SceneTest::TearDown();
    }
    // Rounds instead of cutting, so that a quotient a hair below a whole number doesn't lose a
    // frame.
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }
    void tapAt(eng::Vec2 p) {
        // Points are given with y counted up from the bottom of the 960-high screen, while touches
        // count down from the top: {360, 200} is sent as y = 760. Both halves of the tap go out
        // with no frame between them.
        director.touchesBegan({{1, p.x, 960 - p.y}});
        director.touchesEnded({{1, p.x, 960 - p.y}});
    }
    // Taps the bubble every 4 s (longer than any animation a line waits for) until the scene
    // changes; the number of taps, or -1 when it never changes. Each line that doesn't read as
    // written goes to misfits.
    template <class Story>
    int tapThrough(Story* story, int most) {
        for (int taps = 1; taps <= most; ++taps) {
            seconds(4);
            // The bubble has to be read before the tap, because the tap may end the story and take
            // the bubble with it.
            if (std::string line = storytest::misfit(story->getStoryLayer()->getSpeakLayer());
                !line.empty()) {
                misfits.push_back(line);
            }
            tapAt({360, 200});
            seconds(0.5f);
            // Only the address is compared, since the story may be gone by now. Returning at once
            // also keeps the loop from reaching into it again.
            if (manager.getCurrentScene() != story) return taps;
        }
        return -1;
    }
    std::vector<std::string> effects() {
        std::vector<std::string> played;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayEffect) played.push_back(call.path);
        }
        return played;
    }
    static bool contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    WritableFolder folder;
    StoryChanger stories;
    std::vector<std::string> misfits;
    eng::NullAudioDevice* audio = nullptr;
};

TEST_P(StoryTest, TheOpeningIsToldToItsEndAndStoresTheFirstTutorialStep) {
    manager.changeScene(kSceneOpening, false);
    seconds(1);
    auto* opening = dynamic_cast<SceneOpening*>(manager.getCurrentScene());
    ASSERT_NE(opening, nullptr);
    // Nothing is said before the first tap, which zooms in and brings the first line.
    EXPECT_FALSE(opening->getStoryLayer()->getSpeakLayer()->isVisible());
    tapAt({360, 600});
    seconds(1);
    const std::string first = opening->getStoryLayer()->getSpeakLayer()->getText()->string();
    EXPECT_EQ(first, GetParam() == eng::Language::kJapanese
                         ? "あー食べたい！"
                         : "I wanna eat something\nbut I don't know what!");
    // Eight lines, one tap each, and one more to leave.
    EXPECT_EQ(tapThrough(opening, 12), 8);
    EXPECT_EQ(misfits, std::vector<std::string>{});
    seconds(1);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kOpeningFinish);

    // A story goes on even when a skeleton is missing, so playing it to the end doesn't prove that
    // the files hold what it names. They are read here for that reason.
    const Seen home = contentsOf("skeleton/op001");
    const Seen idea = contentsOf("skeleton/op002");
    const Seen street = contentsOf("skeleton/op003");
    EXPECT_TRUE(home.animations.count("animation"));
    for (const char* name : {"start", "loop", "scene2"}) EXPECT_TRUE(idea.animations.count(name));
    for (const char* name : {"scene1", "scene2"}) EXPECT_TRUE(street.animations.count(name));
}

// lines is also the number of taps, the last of which leaves the story. skeletons are paths
// without the .json ending. The sounds must each be heard, in whatever order, and others beside
// them do no harm.
struct RankStory {
    int rank;
    int lines;
    const char* music;
    std::vector<const char*> skeletons;
    std::vector<const char*> sounds;
};

// Every story, with the sounds its events ring.
const std::vector<RankStory>& rankStories() {
    static const std::vector<RankStory> stories = {
        {2, 10, "sound/oo39_ys021.ogg", {"skeleton/rank2_1"}, {"sound/stupid3.ogg"}},
        {3,
         27,
         "sound/oo39_ys185.ogg",
         {"skeleton/rank3_1", "skeleton/rank3_2", "skeleton/rank3_3", "skeleton/rank3_4",
          "skeleton/rank3_5"},
         {"sound/shine1.ogg", "sound/machdash1.ogg", "sound/bus-start3.ogg", "sound/eye-shine1.ogg",
          "sound/drum-japanese1.ogg", "sound/mens-ou1.ogg"}},
        {4,
         11,
         "sound/oo39_ys185.ogg",
         {"skeleton/rank4_1", "skeleton/rank4_2"},
         {"sound/se-027b.ogg", "sound/click1a.ogg", "sound/cursor7.ogg", "sound/eye-shine1.ogg"}},
        {5,
         26,
         "sound/oo39_ys185.ogg",
         {"skeleton/rank5_1", "skeleton/rank5_2", "skeleton/rank5_3", "skeleton/rank5_4"},
         {"sound/shine1.ogg", "sound/kitchen-knife-cut2.ogg", "sound/fry-dumpling1a.ogg",
          "sound/bike.ogg"}},
        {6,
         19,
         "sound/oo39_ys185.ogg",
         {"skeleton/rank6_1", "skeleton/rank6_2"},
         {"sound/fry_dumpling.ogg", "sound/se-024a.ogg", "sound/se-027a.ogg"}},
        {7,
         12,
         "sound/oo39_ys185.ogg",
         {"skeleton/rank7_1", "skeleton/rank7_2", "skeleton/rank7_3"},
         {"sound/cork.ogg", "sound/m-burst03.ogg", "sound/cover02.ogg", "sound/43b.ogg"}},
        {8,
         20,
         "sound/oo39_ys021.ogg",
         {"skeleton/rank8_1"},
         {"sound/fuse1a.ogg", "sound/tin1.ogg"}},
        {9,
         18,
         "sound/oo39_ys185.ogg",
         {"skeleton/rank9_1", "skeleton/rank9_2"},
         {"sound/se-024a.ogg", "sound/hyoushigi2.ogg", "sound/drum-japanese2.ogg",
          "sound/se-027b.ogg"}},
    };
    return stories;
}

TEST_P(StoryTest, EveryRankStoryIsToldToItsEndWithItsMusicAndSounds) {
    for (const RankStory& story : rankStories()) {
        manager.changeScene(kSceneReplay, false);
        seconds(0.5f);
        // Drops the calls of the stories before this one. Otherwise a sound they share would pass
        // unheard: ranks 3 and 4 both ring sound/eye-shine1.ogg, so rank 3 would answer for rank
        // 4.
        audio->clearCalls();
        manager.getSceneParameter().add(SceneRankup::kRankKey, story.rank);
        manager.changeScene(kSceneRankup, false);
        seconds(0.5f);
        auto* rankup = dynamic_cast<SceneRankup*>(manager.getCurrentScene());
        ASSERT_NE(rankup, nullptr) << story.rank;
        // The limit leaves four taps to spare, so that a story somewhat too long reports its real
        // count. For rank 2 it is 14: one line too many gives 11, and only a story that goes on
        // past 14 taps gives -1.
        EXPECT_EQ(tapThrough(rankup, story.lines + 4), story.lines) << story.rank;
        EXPECT_EQ(misfits, std::vector<std::string>{}) << story.rank;
        // Emptied for each rank, or one bad line would be reported again for all the ranks after
        // it.
        misfits.clear();
        seconds(1);
        // Not entered from the floor: back to the replay menu.
        EXPECT_EQ(manager.getCurrentIndex(), kSceneReplay) << story.rank;
        // The replay menu is a probe here, so the story's music is still the one on record after
        // leaving.
        EXPECT_EQ(AudioEngineManager::getInstance()->getBackgroundMusicFilePath(), story.music);
        const std::vector<std::string> played = effects();
        for (const char* sound : story.sounds) EXPECT_TRUE(contains(played, sound)) << sound;
        for (const char* stem : story.skeletons) {
            EXPECT_FALSE(contentsOf(stem).animations.empty()) << stem;
            // A line that waits for an animation waits a moment, not long.
            for (const auto& [name, length] : lengthsOf(stem)) {
                // The lower bound catches an animation with no length, which reads as 0. The upper
                // one is the 4 seconds that tapThrough waits: a longer animation could still be
                // holding its line when the tap comes, and the count of taps would be off.
                EXPECT_GT(length, 0.3f) << stem << " " << name;
                EXPECT_LT(length, 4.0f) << stem << " " << name;
            }
        }
    }
}

TEST_P(StoryTest, ARankWithoutAStoryLeavesThePlayerWhereTheyWere) {
    manager.changeScene(kSceneReplay, false);
    seconds(0.5f);
    // The stories run from rank 2 to 9. These are the neighbours on both sides, 1 and 10, and then
    // zero and a negative rank.
    for (int rank : {0, 1, 10, -3}) {
        manager.getSceneParameter().add(SceneRankup::kRankKey, rank);
        manager.changeScene(kSceneRankup, false);
        seconds(0.5f);
        EXPECT_EQ(manager.getCurrentIndex(), kSceneReplay) << rank;
    }
}

TEST_P(StoryTest, TheRankSixPanSizzlesOnceUntilEmiTastes) {
    manager.getSceneParameter().add(SceneRankup::kRankKey, 6);
    manager.changeScene(kSceneRankup, false);
    seconds(3);
    auto count = [this](eng::AudioCall::Kind kind) {
        int n = 0;
        for (const eng::AudioCall& call : audio->calls()) {
            // The comparison counts as 0 or 1, so n grows by one for each call that matches both
            // the kind and the path.
            n += call.kind == kind && call.path == "sound/fry_dumpling.ogg";
        }
        return n;
    };
    // The frying starts with the first "fry_start" and never again, though its action emptied
    // itself while it ran.
    EXPECT_EQ(count(eng::AudioCall::Kind::PlayEffect), 1);
    auto* rankup = dynamic_cast<SceneRankup*>(manager.getCurrentScene());
    ASSERT_NE(rankup, nullptr);
    // Five of the story's 19 lines are tapped away, which takes it past the tasting while the
    // scene is still the same.
    for (int line = 0; line < 5; ++line) {
        seconds(4);
        tapAt({360, 200});
    }
    seconds(1);
    EXPECT_EQ(count(eng::AudioCall::Kind::PlayEffect), 1);
    bool stopped = false;
    for (const eng::AudioCall& call : audio->calls()) {
        // A stop of whatever effect counts; the call isn't matched to the frying.
        stopped = stopped || call.kind == eng::AudioCall::Kind::StopEffect;
    }
    EXPECT_TRUE(stopped);
}

TEST_P(StoryTest, ALineNobodySpeaksCoversTheSpeakersPlaceAndTheNextSpeakerUncoversIt) {
    // Rank 6 begins with a line nobody speaks, then Emi's.
    manager.getSceneParameter().add(SceneRankup::kRankKey, 6);
    manager.changeScene(kSceneRankup, false);
    // Time enough for the fades to run out: the cover is expected at full opacity below.
    seconds(3);
    auto* rankup = dynamic_cast<SceneRankup*>(manager.getCurrentScene());
    ASSERT_NE(rankup, nullptr);
    MyRankupSpeakLayer* layer = rankup->getStoryLayer();
    MySpeakLayer* bubble = layer->getSpeakLayer();
    eng::Sprite* narration = layer->getNarration();
    ASSERT_NE(narration, nullptr);
    EXPECT_TRUE(narration->isVisible());
    EXPECT_EQ(narration->opacity(), 255);
    EXPECT_FALSE(bubble->getFace()->isVisible());
    // Laid exactly over the box, under the words.
    EXPECT_EQ(narration->contentSize().width, bubble->getBackground()->contentSize().width);
    EXPECT_EQ(narration->contentSize().height, bubble->getBackground()->contentSize().height);
    EXPECT_EQ(narration->position().x, bubble->getBackground()->position().x);
    EXPECT_EQ(narration->position().y, bubble->getBackground()->position().y);
    EXPECT_LT(narration->zOrder(), bubble->getText()->zOrder());

    tapAt({360, 200});
    seconds(1);
    EXPECT_FALSE(narration->isVisible());
    EXPECT_TRUE(bubble->getFace()->isVisible());
    EXPECT_EQ(bubble->getFace()->opacity(), 255);
}

TEST(StoryTimingTest, TheScenesKeepTheirTimes) {
    EXPECT_LT(lengthsOf("skeleton/rank4_1")["scene1"], 3.6f);
    const std::vector<float> fry = eventTimes("skeleton/rank6_1", "scene0", "fry_start");
    // front() must not be called on an empty list, so a missing event has to end the test here.
    ASSERT_FALSE(fry.empty());
    EXPECT_LT(fry.front(), 2.0f);
    // The second skeleton holds no event of this name, so moving on to it can't start the frying
    // again.
    EXPECT_FALSE(contentsOf("skeleton/rank6_2").events.count("fry_start"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StoryTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish));

// A step that waits for its animation, on a skeleton whose files are missing.
class BareStoryLayer : public MyStorySpeakLayer {
public:
    // The arming runs only when the frame was made. The comma drops whatever it returns, so the
    // success of init rests on initFrame alone.
    bool init() override {
        return initFrame({720, 960}, true) && (armDefaultActions(record), true);
    }
    MySpeakNextAction record;

protected:
    MySpeakNextAction* speakNextAction() override { return &record; }
    void buildStep(MySpeakNextAction& r) override {
        using namespace story;
        // The one step names a skeleton that doesn't exist and asks to wait for its animation, so
        // no end of scene1 can ever release the line. Being static, the step is still there after
        // buildStep returns.
        static constexpr MyStoryStep kStep = {{emi(0), kNone, {"あ", "Ah"}},
                                              swapTo("skeleton/nowhere", "scene1"),
                                              MyStoryFadeIn::kNone,
                                              loopThenWait("scene1_loop")};
        playStep(kStep, r);
        r.advance();
    }
    bool onTalkEnded() override { return false; }
};

class StoryFrameTest : public fwtest::SceneTest {};

// A layer whose owner lets it go as soon as it hears that the talk is over, from inside the
// bubble's own touch handler.
class LeavingStoryLayer : public BareStoryLayer {
protected:
    bool onTalkEnded() override {
        // This may drop the last count on the layer, so nothing after it may touch a member;
        // returning a constant is all that is left to do.
        removeFromParent();
        return false;
    }
};

TEST_F(StoryFrameTest, ALineWaitingForAMissingSkeletonStillTakesATap) {
    fwtest::ProbeScene* scene = enter(kSceneOpening);
    eng::Ref<BareStoryLayer> layer = eng::create<BareStoryLayer>();
    ASSERT_TRUE(scene && layer);
    scene->getContentLayer()->addChild(layer);
    // The story has a single step, index 0, so the first line is also the last. This is set before
    // showText starts the talk.
    layer->record.lastStepIndex = 0;
    layer->showText();
    frames(60);
    EXPECT_EQ(layer->getSkeleton(), nullptr);
    // Not busy means that the wait was given up for want of a skeleton, and the bubble is ready
    // for its tap.
    EXPECT_FALSE(layer->getSpeakLayer()->isBusy());
}

TEST_F(StoryFrameTest, ABubbleLetGoInsideItsOwnHandlerOutlivesTheTap) {
    fwtest::ProbeScene* scene = enter(kSceneEnding);
    // A plain pointer, unlike the Ref in the test above: a Ref would keep the layer alive through
    // the tap and the case wouldn't arise. It must not be read once the touch has been sent.
    LeavingStoryLayer* layer = eng::create<LeavingStoryLayer>();
    ASSERT_TRUE(scene && layer);
    scene->getContentLayer()->addChild(layer);
    layer->record.lastStepIndex = 0;
    layer->showText();
    frames(60);
    // The scene held the last count: the layer and its bubble go while the tap is handled.
    director.touchesBegan({{1, 360, 960 - 200}});
    director.touchesEnded({{1, 360, 960 - 200}});
    frames(2);
    // An empty content layer shows that the tap did reach the end of the talk and that the layer
    // removed itself, so the run didn't pass merely because nothing happened.
    EXPECT_TRUE(scene->getContentLayer()->children().empty());
}

}  // namespace
