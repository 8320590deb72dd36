/*
 * Drives the setting screen through its handlers and watches what comes out on the other side:
 * requests to the platform, sound effects, volumes and scene changes. enterSetting opens the
 * screen and empties both logs, so a test sees only what its own presses cause. Which services
 * count as installed is kept in the shared AppSetting, which SetUp and TearDown bring to a known
 * state around each test. The sound options are followed from the opening of their card to OK or
 * Cancel, and the exit question through to its refusal.
 */
#include "engine/system/Files.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "framework/app/KAudioPreference.h"
#include "framework/app/KStoreLinks.h"
#include "screens/setting/SceneSetting.h"
#include "screens/story/StoryScreens.h"
#include "ui/system/AudioEngineManager.h"

namespace storytest {
namespace {

class SettingTest : public BothLanguagesTest {
protected:
    void SetUp() override {
        BothLanguagesTest::SetUp();
        AppSetting::sharedSetting()->setCanPostLine(false);
        AppSetting::sharedSetting()->setInstalledFacebook(true);
    }
    // AppSetting is shared by the whole process, so flags left on would reach the tests that run
    // afterwards.
    void TearDown() override {
        AppSetting::sharedSetting()->setCanPostLine(false);
        AppSetting::sharedSetting()->setInstalledFacebook(false);
        BothLanguagesTest::TearDown();
    }
    SceneSetting* enterSetting() {
        enterFrom(kSceneMain, kSceneSetting);
        auto* setting = dynamic_cast<SceneSetting*>(manager.getCurrentScene());
        // Two frames let the new scene settle before the logs are emptied, so that its opening
        // music and requests do not count as a button's doing.
        if (setting) frames(2);
        host.take();
        audio->clearCalls();
        return setting;
    }
    std::string message() const {
        return japanese() ? "無料で遊べるアプリ「ポメルディ」オススメだよ！ #vornakest"
                          : "I'm playing \"Pomeldy\" Let's play with me! #vornakest";
    }
    // The path is resolved the way the game resolves it, and quoted because the host's log shows
    // text arguments in quotes.
    std::string picture() const {
        return "\"" +
               eng::Files::assetPath(japanese() ? "image/result_share_title.png"
                                                : "image/result_share_title_e.png") +
               "\"";
    }
    static std::string quoted(const std::string& text) { return "\"" + text + "\""; }
    // The log line expected for a press, for example sendGAEvent("Share", "Scene Setting",
    // "Click", 0).
    static std::string event(const char* category) {
        return std::string("sendGAEvent(\"") + category + "\", \"Scene Setting\", \"Click\", 0)";
    }
    // The centres of the share row's buttons, left to right.
    std::vector<float> rowCentres(SceneSetting* setting) {
        // The share buttons sit in the same menu as the others and are told apart by height: those
        // above 700 belong to the row. Sorting matters because children come in the menu's order,
        // not from left to right.
        std::vector<float> xs;
        for (eng::Node* item : setting->getMainMenu()->children()) {
            if (item->position().y > 700) xs.push_back(item->position().x);
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

TEST_P(SettingTest, EachButtonAsksThePlatformForItsPage) {
    SceneSetting* setting = enterSetting();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(AudioEngineManager::getInstance()->getBackgroundMusicFilePath(), "sound/bgm.ogg");
    const std::string tweet = message() + "\n" + KStoreLinks::kStoreShortLink;
    const std::string link = quoted(KStoreLinks::kStoreShortLink);
    // One row per button: the handler, the category of its event and the request it must send. The
    // handlers are called directly with a null sender, so this covers what a press does and not
    // where the button lies.
    struct Case {
        void (SceneSetting::*press)(eng::MenuItem*);
        const char* category;
        std::string request;
    } cases[] = {
        {&SceneSetting::onPressedMenuRanking, "Game Center", "onShowLeaderboard(\"\")"},
        {&SceneSetting::onPressedMenuReview, "Game Center",
         "openUrl(" + quoted(KStoreLinks::kStorePage) + ")"},
        {&SceneSetting::onPressedMenuPrivacyPolicy, "Privacy Policy",
         "onRequestEvent(16, 0, -1, -1)"},
        {&SceneSetting::onPressedMenuVornakest, "More Games",
         "onOpenGooglePlay(" + quoted(KStoreLinks::kMakerApps) + ")"},
        {&SceneSetting::onPressedMenuSoundTwiter, "Twitter",
         "onPostTweet(" + quoted(tweet) + ", " + picture() + ", null, \"Scene Setting\")"},
        {&SceneSetting::onPressedMenuSoundFacebook, "Facebook",
         "onPostFacebook(null, " + picture() + ", " + link + ", \"Scene Setting\")"},
        {&SceneSetting::onPressedMenuShare, "Share",
         "onPostAnyActivity(" + quoted(message()) + ", " + picture() + ", " + link +
             ", \"Scene Setting\")"},
    };
    // Both logs are emptied on each round; otherwise a request or a cursor sound from one button
    // could pass for that of the next.
    for (const Case& c : cases) {
        (setting->*c.press)(nullptr);
        const fwtest::Lines calls = host.take();
        EXPECT_TRUE(contains(calls, event(c.category))) << c.request;
        EXPECT_TRUE(contains(calls, c.request)) << c.request << "\n"
                                                << ::testing::PrintToString(calls);
        EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"}) << c.request;
        audio->clearCalls();
    }
    // Frames are run because a scene change would show only then: after all seven presses the
    // player must still be here.
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneSetting);
    // With the chat app the general share goes without the picture.
    AppSetting::sharedSetting()->setCanPostLine(true);
    // The flag was switched with the scene already open, so it is read at the press and not at the
    // opening. The link stays in the request.
    setting->onPressedMenuShare(nullptr);
    EXPECT_TRUE(contains(host.take(), "onPostAnyActivity(" + quoted(message()) + ", null, " + link +
                                          ", \"Scene Setting\")"));
    // Comes last because it leads to another scene, after which this pointer must not be used.
    setting->onPressedMenuReplay(nullptr);
    EXPECT_TRUE(contains(host.take(), event("More Games")));
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneReplay);
}

TEST_P(SettingTest, WithoutFacebookTheShareButtonTakesItsPlace) {
    SceneSetting* setting = enterSetting();
    ASSERT_NE(setting, nullptr);
    // Kept as plain numbers, since the scene they were measured in is left below.
    const std::vector<float> three = rowCentres(setting);
    ASSERT_EQ(three.size(), 3u);
    AppSetting::sharedSetting()->setInstalledFacebook(false);
    // The row is built for the services known on entry, so the scene has to be left and entered
    // again for the change to show.
    manager.changeScene(kSceneMain, false);
    frames(2);
    setting = enterSetting();
    ASSERT_NE(setting, nullptr);
    const std::vector<float> two = rowCentres(setting);
    ASSERT_EQ(two.size(), 2u);
    // The row keeps its right end: of places 1, 2 and 3 the first falls empty, and the general
    // share moves into the place Facebook had.
    EXPECT_FLOAT_EQ(two[0], three[1]);
    EXPECT_FLOAT_EQ(two[1], three[2]);
    EXPECT_EQ(setting->createPostMessage(), message());
}

TEST_P(SettingTest, OkStoresTheVolumesAndCancelPutsBackThoseOfTheOpening) {
    // The stored volumes and the playing ones differ on purpose. The card then shows 5, which
    // proves that it reads what is playing (0.5) and not what is stored (0.9).
    KAudioPreference().updateVolumeToUserDefault(0.9f, 0.9f);
    eng::Audio::shared().setMusicVolume(0.5f);
    eng::Audio::shared().setEffectsVolume(0.5f);
    SceneSetting* setting = enterSetting();
    ASSERT_NE(setting, nullptr);
    MyOptionLayer* options = setting->getOptionLayer();
    ASSERT_NE(options, nullptr);
    ASSERT_FALSE(options->isVisible());
    setting->onPressedMenuSoundSetting(nullptr);
    ASSERT_TRUE(options->isVisible());
    // While the card is up, the menu and the bar beneath it must not react; closing it has to
    // switch both on again.
    EXPECT_FALSE(setting->getMainMenu()->isEnabled());
    EXPECT_FALSE(setting->getMenuBar()->isTouchEnabled());
    EXPECT_EQ(options->getMusicControl()->getVolume(), 5);
    // Three steps up the music, down to silence the effects, then Cancel.
    for (int i = 0; i < 3; ++i) options->getMusicControl()->getUpButton()->activate();
    // A step is a tenth and is heard at once: music goes from 5 to 8, giving 0.8, and the effects
    // from 5 to 0.
    for (int i = 0; i < 5; ++i) options->getSeControl()->getDownButton()->activate();
    EXPECT_FLOAT_EQ(eng::Audio::shared().musicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::Audio::shared().effectsVolume(), 0.0f);
    options->onMenuCancel(nullptr);
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(setting->getMainMenu()->isEnabled());
    EXPECT_TRUE(setting->getMenuBar()->isTouchEnabled());
    EXPECT_FLOAT_EQ(eng::Audio::shared().musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(eng::Audio::shared().effectsVolume(), 0.5f);
    // Neither the steps nor Cancel touch the stored values, which still read 0.9 although 0.5 is
    // playing.
    EXPECT_FLOAT_EQ(eng::Settings::shared().getFloat(KAudioPreference::kMusicVolumeKey), 0.9f);
    EXPECT_FLOAT_EQ(eng::Settings::shared().getFloat(KAudioPreference::kSeVolumeKey), 0.9f);

    // Shown again it reads the volumes anew; OK keeps them under the two keys.
    setting->onPressedMenuSoundSetting(nullptr);
    EXPECT_EQ(options->getMusicControl()->getVolume(), 5);
    // One step each way from 5 gives 4 and 6, stored as 0.4 and 0.6.
    options->getMusicControl()->getDownButton()->activate();
    options->getSeControl()->getUpButton()->activate();
    options->onMenuOk(nullptr);
    EXPECT_FALSE(options->isVisible());
    EXPECT_FLOAT_EQ(eng::Settings::shared().getFloat(KAudioPreference::kMusicVolumeKey), 0.4f);
    EXPECT_FLOAT_EQ(eng::Settings::shared().getFloat(KAudioPreference::kSeVolumeKey), 0.6f);
    EXPECT_FLOAT_EQ(eng::Audio::shared().musicVolume(), 0.4f);
}

TEST_P(SettingTest, ASecondBackKeyWhileTheQuestionIsOpenIsIgnored) {
    SceneSetting* setting = enterSetting();
    ASSERT_NE(setting, nullptr);
    // The question pauses the game: the second key still finds the mode of the last frame.
    director.keyPressed(eng::Key::Back);
    director.keyPressed(eng::Key::Back);
    // The whole list is compared, so a second request from the second key would fail here.
    EXPECT_EQ(host.take(), fwtest::Lines{"onRequestExit()"});
    EXPECT_EQ(setting->getNextMode(), SceneSetting::kModeExit);
    // The platform answers that the player stays. The mode returns to idle within the next frames,
    // and only then can the back key ask again.
    connector.exitProcessed(false);
    frames(2);
    EXPECT_EQ(setting->getNextMode(), SceneSetting::kModeIdle);
    director.keyPressed(eng::Key::Back);
    EXPECT_EQ(host.take(), fwtest::Lines{"onRequestExit()"});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SettingTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish));

}  // namespace
}  // namespace storytest
