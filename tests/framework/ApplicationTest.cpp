/*
 * Launches a KApplication on a recording audio device and checks what it leaves in the director,
 * the settings, the scene manager and the audio engine. TestApplication overrides the launch hooks
 * and logs them, while the Launch fixture owns the application, the log and the counter that tells
 * when the scene change listener is destroyed. The director and the audio engine are shared
 * between tests, so SetUp and TearDown reset the one and swap the device of the other. The last
 * test does without an application and works on the stored volumes alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SceneFixture.h"
#include "WritableFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Settings.h"
#include "framework/app/KApplication.h"
#include "framework/app/KAudioPreference.h"
#include "framework/scene/SceneLogo.h"

namespace {

using fwtest::Lines;

// The game's side of the launch: writes each hook as it is called.
class TestApplication : public KApplication {
public:
    // The fixture has to set log and listenersDestroyed before the launch, since the hooks write
    // through log; listener is filled in by its hook.
    Lines* log = nullptr;
    int* listenersDestroyed = nullptr;
    fwtest::TestSceneChanger* listener = nullptr;

protected:
    ISceneChangeListener* onCreateSceneChangeListener() override {
        log->push_back("create listener");
        // The application owns the returned listener and deletes it; the pointer is kept here so
        // that tests can compare it and set it again.
        listener = new fwtest::TestSceneChanger();
        listener->destroyed = listenersDestroyed;
        return listener;
    }
    void onConstructSettings(AppSetting* setting) override {
        log->push_back("construct settings");
        setting->setFirstSceneIndex(0);
    }
    void onPrepareSounds(eng::Audio& audio) override {
        log->push_back("prepare sounds");
        audio.preloadMusic("sound/bgm.ogg");
    }
};

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<eng::NullAudioDevice>();
        // Taken before the move, after which the fixture no longer owns the device and needs this
        // pointer to read its calls.
        device = recorder.get();
        eng::Audio::shared().setDevice(std::move(recorder));
        device->clearCalls();
        director.reset();
        director.setFrameSize({1080, 1920});
        app = std::make_unique<TestApplication>();
        app->log = &log;
        app->listenersDestroyed = &destroyed;
    }
    void TearDown() override {
        // The application goes first, while the counter and the device are still there: the
        // listener it deletes counts through destroyed.
        app.reset();
        director.reset();
        eng::Audio::shared().setDevice(nullptr);
    }
    // Empties the list as it reads it, so a check sees just the calls made since the one before.
    Lines heard() {
        Lines lines;
        for (const eng::AudioCall& call : device->calls()) lines.push_back(call.describe());
        device->clearCalls();
        return lines;
    }

    WritableFolder folder;
    eng::Director& director = eng::Director::shared();
    AppSetting& setting = *AppSetting::sharedSetting();
    KSceneManager& manager = *KSceneManager::sharedManager();
    eng::NullAudioDevice* device = nullptr;
    std::unique_ptr<TestApplication> app;
    Lines log;
    int destroyed = 0;
};

TEST_F(Launch, SetsUpTheScreenAndTheSoundThenCallsTheHooksAndShowsTheLogo) {
    testutil::LogCapture captured;
    ASSERT_TRUE(app->run());
    EXPECT_EQ(captured.count(KApplication::kLaunchLogLine), 1);
    EXPECT_EQ(log, (Lines{"prepare sounds", "create listener", "construct settings"}));
    // 0.8 has no exact float; the nearest one, printed with nine digits, reads 0.800000012.
    EXPECT_EQ(heard(), (Lines{"musicVolume 0.800000012", "effectsVolume 0.800000012",
                              "preloadMusic sound/bgm.ogg"}));

    EXPECT_EQ(director.winSize(), eng::Size(540, 960)) << "fixed height on the game strip's aspect";
    // The frame is 1080 x 1920, so 540 / 1080 and 960 / 1920 both give 0.5.
    EXPECT_TRUE(setting.getScreenScale().equals(KScale(0.5f, 0.5f)));
    EXPECT_EQ(setting.getVisibleOrigin(), eng::Vec2(90, 0));
    EXPECT_EQ(setting.getVisibleSize(), eng::Size(540, 960));
    EXPECT_EQ(setting.getDesignScreenOrigin(), eng::Vec2(-90, 0));
    EXPECT_FLOAT_EQ(director.animationInterval(), 1.0f / 60);

    EXPECT_EQ(manager.getSceneChangeListener(), app->listener);
    EXPECT_EQ(setting.getFirstSceneIndex(), 0);
    director.drawFrame(1.0f / 60);
    EXPECT_NE(dynamic_cast<SceneLogo*>(director.runningScene()), nullptr);
    // The logo does not count as an indexed scene: the first index is already 0, but the current
    // one is still -1.
    EXPECT_EQ(manager.getCurrentIndex(), -1);
}

TEST_F(Launch, FrameIntervalFollowsTheReportedRate) {
    struct Case {
        int fps;
        float interval;
    };
    for (Case c : {Case{30, 1.0f / 30}, Case{0, 1.0f / 60}, Case{-5, 1.0f / 60}}) {
        // The rate has to be set first, because didFinishLaunching is what turns it into the
        // director's interval.
        setting.setFramesPerSecond(c.fps);
        app->didFinishLaunching();
        EXPECT_FLOAT_EQ(director.animationInterval(), c.interval) << c.fps;
    }
}

TEST_F(Launch, StoredVolumesReachTheAudioEngine) {
    // Music comes first, effects second. They must be stored before run, which passes them to the
    // audio engine.
    KAudioPreference().updateVolumeToUserDefault(0.3f, 0.6f);
    app->run();
    EXPECT_EQ(eng::Audio::shared().musicVolume(), 0.3f);
    EXPECT_EQ(eng::Audio::shared().effectsVolume(), 0.6f);
}

TEST_F(Launch, TheApplicationAloneDeletesTheSceneChangeListener) {
    app->run();
    ASSERT_NE(manager.getSceneChangeListener(), nullptr);
    manager.setSceneChangeListener(app->listener);  // set again: nothing is deleted
    EXPECT_EQ(destroyed, 0);
    app.reset();
    EXPECT_EQ(destroyed, 1);
    // Deleting the listener also clears the manager's pointer to it, which would otherwise dangle.
    EXPECT_EQ(manager.getSceneChangeListener(), nullptr);
}

TEST_F(Launch, TheBackgroundPausesTheGameAndItsSounds) {
    app->run();
    eng::Audio::shared().playMusic("sound/bgm.ogg", true);
    device->clearCalls();
    app->didEnterBackground();
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(heard(), (Lines{"pauseMusic", "pauseEffects"}));
    app->willEnterForeground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(heard(), (Lines{"resumeMusic", "resumeEffects"}));

    eng::Audio::shared().stopMusic();
    device->clearCalls();
    app->didEnterBackground();
    EXPECT_EQ(heard(), Lines{"pauseEffects"}) << "music that is not playing is left alone";
    app->willEnterForeground();
}

TEST_F(Launch, ComingBackKeepsThePauseOfAnOpenExitQuestion) {
    app->run();
    director.pause();  // the exit question is open
    app->didEnterBackground();
    // Entering a second time without coming back must not make the earlier pause look like the
    // application's own; if it did, the return would resume the game behind the open question.
    app->didEnterBackground();
    app->willEnterForeground();
    EXPECT_TRUE(director.isPaused());
}

TEST(AudioPreference, StoresOnlyVolumesBetweenZeroAndOne) {
    WritableFolder folder;
    KAudioPreference preference;
    EXPECT_FLOAT_EQ(preference.getSeVolume(), 0.8f);
    EXPECT_FLOAT_EQ(preference.getMusicVolume(), 0.8f);
    preference.updateVolumeToUserDefault(0.4f, 1);
    // The two volumes are judged separately: 1.2 is refused while the 0.5 beside it is stored,
    // which leaves 0.4 for music and 0.5 for effects.
    preference.updateVolumeToUserDefault(1.2f, 0.5f);
    // NaN compares false with everything, so a test for "below 0 or above 1" would let it in; the
    // check has to ask whether the value lies within the range.
    preference.updateVolumeToUserDefault(std::nanf(""), -0.1f);
    EXPECT_FLOAT_EQ(preference.getMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(preference.getSeVolume(), 0.5f);
    // A second Settings on the same path sees what was written out, not what the shared one holds
    // in memory. With 0 as the fallback, a missing value would show.
    eng::Settings stored(eng::Settings::shared().path());
    EXPECT_FLOAT_EQ(stored.getFloat(KAudioPreference::kSeVolumeKey, 0), 0.5f) << "flushed";
    EXPECT_FLOAT_EQ(stored.getFloat(KAudioPreference::kMusicVolumeKey, 0), 0.4f);
}

}  // namespace
