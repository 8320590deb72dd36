/*
 * Plays the end roll in silence with the game clock stopped, then takes one of two ways out.
 * onCreate keeps whether the ending came before; hideSpeakLayer reads that when the last page is
 * tapped away and either returns to the settings or builds the button column. The buttons'
 * handlers then leave for the floor, share a message or open the store page. Whichever way the
 * scene goes, onHide starts the clock that onCreate stopped.
 */
#include "screens/story/SceneEndroll.h"

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/app/KStoreLinks.h"
#include "framework/connector/KConnector.h"
#include "model/game/MyGameManager.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {

// The room under the lowest button, measured from the valid content's lower edge, and the room
// between two buttons.
constexpr float kButtonsBase = 13;
constexpr float kButtonGap = 10;

// The button's two pictures and the scene's method that its press calls.
struct EndButton {
    const char* off;
    const char* on;
    void (SceneEndroll::*handler)(eng::MenuItem*);
};

// From the bottom up.
constexpr EndButton kEndButtons[] = {
    {"ending_button_close_off.png", "ending_button_close_on.png",
     &SceneEndroll::onPressedMenuBackToFloor},
    {"ending_button_share_off.png", "ending_button_share_on.png",
     &SceneEndroll::onPressedMenuShare},
    {"ending_button_review_off.png", "ending_button_review_on.png",
     &SceneEndroll::onPressedMenuReview},
};

}  // namespace

// Read once, so that the button pictures, the message and the shared picture keep to one language
// for the scene's life.
SceneEndroll::SceneEndroll() : m_language(eng::Language::current()) {}

SceneEndroll* SceneEndroll::scene() { return eng::create<SceneEndroll>(); }

bool SceneEndroll::onCreate(int prevIndex, const KSceneParameter&) {
    m_fromEnding = prevIndex == kSceneEnding;
    setStoryLayer(
        MyEndrollSpeakLayer::create(this, getValidGameContentOrigin(), getValidGameContentSize()),
        1);
    // Without its picture the roll still plays, on an empty background.
    if (eng::Sprite* background = m_cache.createSprite(kBackground)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        getContentLayer()->addChild(background, 0);
    }
    eng::Audio::shared().stopMusic(true);
    MyGameManager::sharedManager()->stopTime();
    return true;
}

void SceneEndroll::onHide(int) { MyGameManager::sharedManager()->startTime(false); }

void SceneEndroll::hideSpeakLayer() {
    // The layer is hidden and not unloaded, since this call comes out of its own tap.
    if (getStoryLayer()) getStoryLayer()->setVisibleSpeakLayer(false);
    MySounds::playEffect(MySounds::kCursor);
    if (!m_fromEnding) {
        // The settings start their music only when none plays: the end roll's tune, which
        // the music holder never heard of, would go on there and then stop.
        AudioEngineManager::getInstance()->stopBackgroundMusic(false);
        changeScene(kSceneSetting, false);
        return;
    }
    showButtons();
}

void SceneEndroll::showButtons() {
    // The column is built once; a second call would lay another menu over the first.
    if (m_buttons) return;
    const bool japanese = m_language == eng::Language::kJapanese;
    m_cache.loadTextureAtlas(
        japanese ? "image/ending_button_textures.png" : "image/ending_button_textures_e.png",
        japanese ? "image/ending_button_textures.plist" : "image/ending_button_textures_e.plist");
    m_buttons = eng::Menu::create();
    if (!m_buttons) return;
    const float x = getBackgroundContentSize().width / 2;
    float y = getValidGameContentOrigin().y + kButtonsBase;
    for (const EndButton& button : kEndButtons) {
        // The handler is copied into the callback and called on this scene, so one lambda serves
        // all three rows.
        eng::MenuItemImage* item = m_cache.createMenuItemImage(
            button.off, button.on,
            [this, handler = button.handler](eng::MenuItem* sender) { (this->*handler)(sender); });
        // A button without a picture takes no room: y stays, and the next one moves into its
        // place.
        if (item == nullptr) continue;
        const float height = item->contentSize().height;
        // y is the button's lower edge, and the position is its centre. With the valid origin at
        // 0, a picture 60 high sits at 13 + 30 = 43, and the next one starts at 13 + 60 + 10 = 83.
        item->setPosition(x, y + height / 2);
        // Starts invisible, or the button would flash before its fade begins.
        item->setOpacity(0);
        item->runAction(eng::fadeIn(kButtonFadeSeconds));
        m_buttons->addChild(item);
        y += height + kButtonGap;
    }
    // The menu covers the background from its lower left corner, so the items' positions are
    // background coordinates.
    m_buttons->setContentSize(getBackgroundContentSize());
    m_buttons->setAnchorPoint({0, 0});
    m_buttons->setPosition(0, 0);
    getContentLayer()->addChild(m_buttons, 2);
}

void SceneEndroll::onPressedMenuBackToFloor(eng::MenuItem*) {
    // A press during a scene change is dropped, as in the other two handlers; otherwise it could
    // start a second change.
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    eng::Audio::shared().stopMusic(false);
    MyGameManager::sharedManager()->startTime(false);
    changeScene(kSceneMain, false);
}

// Both texts end with a space, which keeps the link apart from the hashtag before it.
std::string SceneEndroll::createPostMessage() const {
    const char* text = m_language == eng::Language::kJapanese
                           ? "「ポメルディ」クリア！無料だしオススメ！ #vornakest "
                           : "I'm playing \"Pomeldy\" Let's play with me! #vornakest ";
    return std::string(text) + KStoreLinks::kStoreShortLink;
}

void SceneEndroll::onPressedMenuShare(eng::MenuItem*) {
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    // Held in a local, because the connector gets bare pointers into the string.
    const std::string message = createPostMessage();
    KConnector* connector = KConnector::sharedConnector();
    // When this holds, the text goes out alone; else the title picture of the story's language
    // goes with it.
    if (AppSetting::sharedSetting()->canPostLine()) {
        connector->postAnyActivity(message.c_str(), nullptr, nullptr, kScreenLabel);
        return;
    }
    const std::string picture = eng::Files::assetPath(m_language == eng::Language::kJapanese
                                                          ? "image/result_share_title.png"
                                                          : "image/result_share_title_e.png");
    connector->postAnyActivity(message.c_str(), picture.c_str(), nullptr, kScreenLabel);
}

void SceneEndroll::onPressedMenuReview(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("Game Center", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    KConnector::sharedConnector()->openUrl(KStoreLinks::kStorePage);
}
