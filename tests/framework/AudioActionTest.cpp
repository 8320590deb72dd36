/*
 * Runs the audio and function actions on a node of a running scene and checks which calls reach a
 * recording device. The fixture puts the node on stage, run hands it an action, frame advances the
 * director by the given seconds and heard returns the calls since it was last read. Time passes
 * through frame alone, so a test decides exactly when a step is reached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/action/KBackgroundMusic.h"
#include "framework/action/KCallStdFunc.h"
#include "framework/action/KSoundEffect.h"

namespace {

using Lines = std::vector<std::string>;

// A node on stage whose actions play on a recording device.
class AudioActions : public ::testing::Test {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<eng::NullAudioDevice>();
        device = recorder.get();
        audio.setDevice(std::move(recorder));
        director.reset();
        eng::Scene* scene = eng::Scene::create();
        node = eng::Node::create();
        scene->addChild(node);
        director.runWithScene(scene);
        director.drawFrame(0);
        device->clearCalls();
    }
    void TearDown() override {
        // The scene and its actions go while the device they play on is still set.
        director.reset();
        audio.setDevice(nullptr);
    }
    void run(eng::Action* action) { node->runAction(action); }
    void frame(float dt) { director.drawFrame(dt); }
    Lines heard() {
        Lines lines;
        for (const eng::AudioCall& call : device->calls()) lines.push_back(call.describe());
        device->clearCalls();
        return lines;
    }

    eng::Audio& audio = eng::Audio::shared();
    eng::Director& director = eng::Director::shared();
    eng::NullAudioDevice* device = nullptr;
    eng::Node* node = nullptr;
};

TEST_F(AudioActions, ASoundEffectPlaysWhenReachedAndCanBeStoppedLater) {
    KSoundEffect* chime = KSoundEffect::create("sound/coin.ogg", true);
    ASSERT_NE(chime, nullptr);
    // The test still uses the action after its sequence has finished, and this reference keeps it
    // alive until then.
    eng::Ref<KSoundEffect> kept(chime);
    chime->stopEffect();  // not played yet
    EXPECT_EQ(chime->getSoundId(), 0u);
    run(eng::sequence({eng::delay(0.5f), chime}));
    frame(0.25f);
    // This covers two things: half of the delay is still to run, and the stopEffect made before
    // playing sent nothing to the device.
    EXPECT_EQ(heard(), Lines{});
    // 0.25 + 0.3 = 0.55 s, just past the delay of 0.5 s.
    frame(0.3f);
    const eng::EffectId id = chime->getSoundId();
    EXPECT_NE(id, 0u);
    EXPECT_EQ(heard(), Lines{"playEffect #" + std::to_string(id) + " sound/coin.ogg loop"});
    chime->stopEffect();
    EXPECT_EQ(heard(), Lines{"stopEffect #" + std::to_string(id)});

    eng::Ref<eng::Action> copy(chime->clone());
    EXPECT_EQ(static_cast<KSoundEffect*>(copy.get())->getSoundId(), 0u) << "a copy starts unplayed";
    EXPECT_EQ(KSoundEffect::create(nullptr, false), nullptr);
}

TEST_F(AudioActions, MusicAndItsVolume) {
    EXPECT_EQ(KBackgroundMusic::create(nullptr, true), nullptr);
    EXPECT_EQ(KBackgroundMusicVolume::create(-0.1f), nullptr);
    // None of the three steps takes time, so a single frame runs them all in order. A volume of
    // 1.5 is passed on as it is, whereas the negative one above gives no action.
    run(eng::sequence({KBackgroundMusic::create("sound/bgm.ogg", true),
                       KBackgroundMusicVolume::create(1.5f),
                       KBackgroundMusic::create("sound/jingle.ogg", false)}));
    frame(0.1f);
    EXPECT_EQ(heard(), (Lines{"playMusic sound/bgm.ogg loop", "musicVolume 1.5",
                              "playMusic sound/jingle.ogg once"}));
    EXPECT_EQ(audio.musicVolume(), 1.5f);
}

TEST_F(AudioActions, FadesStartFromTheVolumeWhenTheyBeginAndKeepTheMusicPlaying) {
    struct Case {
        // Functions instead of finished actions, so that a fade is created inside the loop, after
        // the volume has been set to 0.1.
        std::function<eng::Action*()> fade;
        float half;
        float end;
    };
    audio.playMusic("sound/bgm.ogg", true);
    const Case cases[] = {
        {[] { return KBackgroundMusicFadeOut::create(1); }, 0.4f, 0},
        {[] { return KBackgroundMusicFadeTo::create(2, 0.2f); }, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        // A fade that read the volume when created would start from 0.1 and be at 0.05 halfway
        // through the first case. Starting from 0.8 it is at 0.4, and in the second case at 0.8 +
        // (0.2 - 0.8) / 2 = 0.5.
        audio.setMusicVolume(0.1f);
        eng::Action* fade = c.fade();
        const float length = fade->duration();
        run(eng::sequence({KBackgroundMusicVolume::create(0.8f), fade}));
        frame(0);  // sets 0.8; the fade starts from it
        frame(length / 2);
        EXPECT_FLOAT_EQ(audio.musicVolume(), c.half);
        frame(length / 2);
        EXPECT_FLOAT_EQ(audio.musicVolume(), c.end);
        EXPECT_TRUE(audio.isMusicPlaying());
    }
    // Nothing has emptied the list since SetUp, so it covers both fades from start to end.
    for (const eng::AudioCall& call : device->calls()) {
        EXPECT_NE(call.kind, eng::AudioCall::Kind::StopMusic);
        EXPECT_NE(call.kind, eng::AudioCall::Kind::PauseMusic);
    }
}

TEST_F(AudioActions, AFunctionStepRunsEachTimeItIsReached) {
    int calls = 0;
    run(eng::repeat(eng::sequence({KCallStdFunc::create([&] { ++calls; }), eng::delay(0.1f)}), 3));
    run(KCallStdFunc::create(nullptr));  // empty: runs without effect
    // Three rounds of 0.1 s need 0.3 s; ten frames give 0.5 s, enough for a fourth round to show
    // if there were one.
    for (int i = 0; i < 10; ++i) frame(0.05f);
    EXPECT_EQ(calls, 3);

    // The copy has to carry the function with it, which brings the count from 3 to 13.
    eng::Ref<eng::Action> copy(KCallStdFunc::create([&] { calls += 10; })->clone());
    run(copy);
    frame(0);
    EXPECT_EQ(calls, 13);
}

TEST_F(AudioActions, AFunctionStepMayRemoveItsOwnNode) {
    bool after = false;
    run(eng::sequence({KCallStdFunc::create([&] {
                           node->removeFromParent();
                           // The fixture does not own the node, so its pointer is cleared as soon
                           // as the parent lets go.
                           node = nullptr;
                       }),
                       KCallStdFunc::create([&] { after = true; })}));
    frame(0.1f);
    EXPECT_EQ(node, nullptr);
    EXPECT_FALSE(after) << "a removed node's actions stop";
}

}  // namespace
