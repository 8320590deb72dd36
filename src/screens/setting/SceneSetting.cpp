/*
 * Builds the settings screen in onCreate and answers its buttons. The column and the share row are
 * made from tables that pair an atlas frame with a handler, and both fill the one main menu. The
 * handlers ignore taps during a scene change, then play a sound, log the tap and pass the work on
 * to the connector, the scene change or the option layer. While the sound options are open the
 * main menu and the menu bar are switched off; the layer's close callback switches them on again.
 */
#include "screens/setting/SceneSetting.h"

#include "engine/action/Action.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/app/KStoreLinks.h"
#include "framework/connector/KConnector.h"
#include "screens/setting/MySheet.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/widget/MyPictureButton.h"

namespace {

// Seconds of one animation phase. The balloon's round takes two of them, 1.6 s, and a cloud's
// takes three.
constexpr float kBeat = 0.8f;
// Upper edge of the column's first button; the later ones are stacked downwards from it.
constexpr float kColumnTop = 665;
constexpr float kColumnGap = 12;
// Lower edge shared by the share buttons, so they stand on one line even if their heights differ.
constexpr float kRowBottom = 721;
constexpr float kRowGap = 5;
constexpr float kRowMargin = 9;
constexpr int kPrivacyPolicyEvent = 0;

using Handler = void (SceneSetting::*)(eng::MenuItem*);

// A button's picture and the method its tap calls. In the share row a null frame means that the
// button is left out.
struct Button {
    const char* frame;
    Handler handler;
};

// Top to bottom.
constexpr Button kColumn[] = {
    {"setting_button_ranking.png", &SceneSetting::onPressedMenuRanking},
    {"setting_button_review.png", &SceneSetting::onPressedMenuReview},
    {"setting_button_sound.png", &SceneSetting::onPressedMenuSoundSetting},
    {"setting_button_privacy_policy.png", &SceneSetting::onPressedMenuPrivacyPolicy},
    {"setting_button_apps.png", &SceneSetting::onPressedMenuVornakest},
    {"setting_button_replay.png", &SceneSetting::onPressedMenuReplay},
};

eng::Action* eased(eng::Action* action) { return eng::easeInOut(action, 2); }

// Places a sprite by its lower left corner and returns it, so the call can stand inside addChild.
// Null passes through, so callers that add the result check the sprite first.
eng::Sprite* cornered(eng::Sprite* sprite, eng::Vec2 corner) {
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

}  // namespace

// The language is read once here, so the atlas, the post's words and its picture agree for as long
// as the scene lives.
SceneSetting::SceneSetting() : m_language(eng::Language::current()) {}

SceneSetting::~SceneSetting() = default;

SceneSetting* SceneSetting::scene() { return eng::create<SceneSetting>(); }

bool SceneSetting::onCreate(int, const KSceneParameter&) {
    const bool japanese = m_language == eng::Language::kJapanese;
    eng::Layer* content = getContentLayer();
    const MySheet sheet = buildSheet(m_cache, content, japanese, "image/setting_textures",
                                     "image/setting_background.png", 1);
    if (!sheet.loaded) return false;
    eng::SpriteBatch* batch = sheet.batch;
    const eng::Vec2 origin = getValidGameContentOrigin();
    const eng::Size valid = getValidGameContentSize();
    const eng::Size size = getBackgroundContentSize();

    // Made once, kept hidden and shown again at each opening. At z 6 it covers the main menu at 2
    // and the menu bar at 3, but stays under the banner strip at 7. If it can't be made, the rest
    // of the screen works without it.
    m_optionLayer = MyOptionLayer::create(size, valid, origin);
    if (m_optionLayer) {
        m_optionLayer->setPosition(0, 0);
        m_optionLayer->setVisible(false);
        // This callback is what turns the menus back on, so without it they would stay off after
        // the options close.
        m_optionLayer->setOptionLayerCloseEventListener(this);
        content->addChild(m_optionLayer, 6);
    }
    if (batch) {
        if (eng::Sprite* title = m_cache.createWithSpriteFrameName("setting_title.png")) {
            batch->addChild(cornered(title, {103, 884}));
        }
        addBalloon(batch);
    }

    m_mainMenu = eng::Menu::create();
    if (!m_mainMenu) return false;
    // Both helpers add their buttons to m_mainMenu without checking it, so they must run after the
    // menu has been made.
    addColumn();
    addShareRow(origin.x + valid.width - kRowMargin);
    m_mainMenu->setAnchorPoint({0, 0});
    m_mainMenu->setContentSize(size);
    m_mainMenu->setPosition(0, 0);
    content->addChild(m_mainMenu, 2);

    m_menuBar = MySceneMenu::create(this, MySceneMenu::kApps, origin, valid, size);
    if (m_menuBar) content->addChild(m_menuBar, 3);
    m_bannerStrip =
        MyVornakestBannerLayer::create(size, AppSetting::sharedSetting()->getAdBannerHeight());
    if (m_bannerStrip) {
        m_bannerStrip->setPosition(0, 0);
        content->addChild(m_bannerStrip, 7);
    }
    setNextMode(kModeIdle);
    AudioEngineManager::getInstance()->playBackgroundMusic(MySounds::kMusic, true);
    return true;
}

// The balloon breathes while the three clouds of its tail light up in turn, 2.4 s a round.
void SceneSetting::addBalloon(eng::SpriteBatch* batch) {
    // Anchored at the middle of its lower edge, the balloon swells upwards and sideways while its
    // foot stays on 818. The x moves the anchor from the left edge to the middle: a balloon 100
    // wide stands at 552. After the first swelling from its natural size it swings between 1.1 and
    // 0.9.
    if (eng::Sprite* balloon = m_cache.createWithSpriteFrameName("setting_share_balloon.png")) {
        balloon->setAnchorPoint({0.5f, 0});
        balloon->setPosition(502 + balloon->contentSize().width / 2, 818);
        balloon->runAction(eng::repeatForever(
            eng::sequence({eased(eng::scaleTo(kBeat, 1.1f)), eased(eng::scaleTo(kBeat, 0.9f))})));
        batch->addChild(balloon);
    }
    // The clouds run the same three phases, shifted by one beat. This one brightens from 0 to 0.8
    // s, fades until 1.6 s and stays dark until 2.4 s.
    if (eng::Sprite* cloud = m_cache.createWithSpriteFrameName("setting_share_cloud1.png")) {
        cloud->setOpacity(0);
        cloud->runAction(eng::repeatForever(eng::sequence(
            {eased(eng::fadeIn(kBeat)), eased(eng::fadeOut(kBeat)), eng::delay(kBeat)})));
        batch->addChild(cornered(cloud, {280, 793}));
    }
    // Dark for the first beat, it brightens while the first cloud fades. The three rounds must
    // keep equal lengths, or the clouds would drift out of turn.
    if (eng::Sprite* cloud = m_cache.createWithSpriteFrameName("setting_share_cloud2.png")) {
        cloud->setOpacity(0);
        cloud->runAction(eng::repeatForever(eng::sequence(
            {eng::delay(kBeat), eased(eng::fadeIn(kBeat)), eased(eng::fadeOut(kBeat))})));
        batch->addChild(cornered(cloud, {288, 805}));
    }
    // Its round begins with the fade-out, so it starts lit instead of at opacity 0. It brightens
    // again in the last beat, while the second cloud fades, and the round closes without a jump.
    if (eng::Sprite* cloud = m_cache.createWithSpriteFrameName("setting_share_cloud3.png")) {
        cloud->runAction(eng::repeatForever(eng::sequence(
            {eased(eng::fadeOut(kBeat)), eng::delay(kBeat), eased(eng::fadeIn(kBeat))})));
        batch->addChild(cornered(cloud, {303, 811}));
    }
}

// Stacks the buttons by their own heights. With a button 80 high, the first centre is 665 - 40 =
// 625 and the next upper edge is 665 - 92 = 573. A button that can't be made takes no room, so the
// column closes up.
void SceneSetting::addColumn() {
    const float x = getBackgroundContentSize().width / 2;
    float top = kColumnTop;
    for (const Button& button : kColumn) {
        eng::MenuItemImage* item = createPictureButton(m_cache, button.frame, this, button.handler);
        if (item == nullptr) continue;
        const float h = item->contentSize().height;
        item->setPosition(x, top - h / 2);
        m_mainMenu->addChild(item);
        top -= h + kColumnGap;
    }
}

// From the right edge of the game area leftwards; the share button is always there.
void SceneSetting::addShareRow(float right) {
    const AppSetting* setting = AppSetting::sharedSetting();
    // The table runs from right to left: Twitter at the edge, then Facebook, then share. A service
    // that can't be posted to gets a null frame, and the next button moves into its place.
    const Button row[] = {
        {setting->canPostTwitter() ? "setting_button_twitter.png" : nullptr,
         &SceneSetting::onPressedMenuSoundTwiter},
        {setting->canPostFacebook() ? "setting_button_facebook.png" : nullptr,
         &SceneSetting::onPressedMenuSoundFacebook},
        {"setting_button_share.png", &SceneSetting::onPressedMenuShare},
    };
    // x is the right edge of the next button. From 631, a button 100 wide is centred on 581 and
    // leaves 526 for the next one.
    float x = right;
    for (const Button& button : row) {
        if (button.frame == nullptr) continue;
        eng::MenuItemImage* item = createPictureButton(m_cache, button.frame, this, button.handler);
        if (item == nullptr) continue;
        const eng::Size s = item->contentSize();
        item->setPosition(x - s.width / 2, kRowBottom + s.height / 2);
        m_mainMenu->addChild(item);
        x -= s.width + kRowGap;
    }
}

void SceneSetting::onBackPressed(int mode) { m_exitQuestion.ask(*this, mode); }

void SceneSetting::onExitCancel(int) { m_exitQuestion.cancel(*this); }

void SceneSetting::onChangeScene(int sceneIndex) { changeScene(sceneIndex, false); }

// Either menu may be missing, so each is checked. The bar takes two calls, one for its menu and
// one for its own touches.
void SceneSetting::setTouchEnabledMenus(bool enabled) {
    if (m_mainMenu) m_mainMenu->setEnabled(enabled);
    if (m_menuBar) {
        m_menuBar->setTouchEnabledMenu(enabled);
        m_menuBar->setTouchEnabled(enabled);
    }
}

void SceneSetting::onOptionLayerClose() { setTouchEnabledMenus(true); }

void SceneSetting::onPressedMenuRanking(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("Game Center", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    KConnector::sharedConnector()->showLeaderboard(nullptr);
}

void SceneSetting::onPressedMenuReview(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("Game Center", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    KConnector::sharedConnector()->openUrl(KStoreLinks::kStorePage);
}

// Does nothing if the layer couldn't be made or is already open; a second show() would read the
// volumes again and lose those that Cancel should restore. The menus go off before the layer
// appears and come back in onOptionLayerClose.
void SceneSetting::onPressedMenuSoundSetting(eng::MenuItem*) {
    if (isTransitionMode() || !m_optionLayer || m_optionLayer->isVisible()) return;
    MySounds::playEffect(MySounds::kCursor);
    sendGAEvent("Show Option", kScreenLabel, "Click", 0);
    setTouchEnabledMenus(false);
    m_optionLayer->show();
}

// The policy isn't opened here: the scene raises an event and leaves the answer to whoever handles
// it.
void SceneSetting::onPressedMenuPrivacyPolicy(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("Privacy Policy", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    requestEvent(kPrivacyPolicyEvent, -1, -1);
}

void SceneSetting::onPressedMenuVornakest(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("More Games", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    KConnector::sharedConnector()->openGooglePlay(KStoreLinks::kMakerApps);
}

void SceneSetting::onPressedMenuReplay(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("More Games", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    changeScene(kSceneReplay, false);
}

// The link travels inside the tweet, on a line of its own after the message. The picture's path is
// a temporary, so its pointer holds only until the call returns.
void SceneSetting::onPressedMenuSoundTwiter(eng::MenuItem*) {
    if (isTransitionMode()) return;
    const std::string text = createPostMessage() + "\n" + KStoreLinks::kStoreShortLink;
    MySounds::playEffect(MySounds::kCursor);
    sendGAEvent("Twitter", kScreenLabel, "Click", 0);
    KConnector::sharedConnector()->postTweet(text.c_str(), sharePicture().c_str(), nullptr,
                                             kScreenLabel);
}

// Unlike the tweet, this post carries no message: null goes in place of the text, and the link is
// an argument of its own.
void SceneSetting::onPressedMenuSoundFacebook(eng::MenuItem*) {
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    sendGAEvent("Facebook", kScreenLabel, "Click", 0);
    KConnector::sharedConnector()->postFacebook(nullptr, sharePicture().c_str(),
                                                KStoreLinks::kStoreShortLink, kScreenLabel);
}

void SceneSetting::onPressedMenuShare(eng::MenuItem*) {
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    sendGAEvent("Share", kScreenLabel, "Click", 0);
    const std::string text = createPostMessage();
    // Where the general share reaches the chat app, the words go alone.
    const std::string picture =
        AppSetting::sharedSetting()->canPostLine() ? std::string() : sharePicture();
    // An empty path stands for no picture and is passed as null. Both strings are locals, so their
    // pointers stay valid throughout the call.
    KConnector::sharedConnector()->postAnyActivity(text.c_str(),
                                                   picture.empty() ? nullptr : picture.c_str(),
                                                   KStoreLinks::kStoreShortLink, kScreenLabel);
}

std::string SceneSetting::createPostMessage() const {
    return m_language == eng::Language::kJapanese
               ? "無料で遊べるアプリ「ポメルディ」オススメだよ！ #vornakest"
               : "I'm playing \"Pomeldy\" Let's play with me! #vornakest";
}

std::string SceneSetting::sharePicture() const {
    return eng::Files::assetPath(m_language == eng::Language::kJapanese
                                     ? "image/result_share_title.png"
                                     : "image/result_share_title_e.png");
}
