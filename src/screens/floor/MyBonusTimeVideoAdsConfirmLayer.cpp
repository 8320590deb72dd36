/*
 * Asks the player on two pages whether to watch a video. The first offers play and cancel; cancel
 * doesn't close the dialog but fades it out, swaps the message and gives the same two buttons new
 * pictures and handlers, and fades it in again. The second page offers never again and not now. An
 * answer that ends the dialog stores its setting first and then leaves through close(), with
 * onPlay for a video and onCancel for the rest. m_busy keeps the first page from being answered
 * twice.
 */
#include "screens/floor/MyBonusTimeVideoAdsConfirmLayer.h"

#include <climits>

#include "engine/action/Action.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Settings.h"
#include "framework/cache/KCacheManager.h"
#include "framework/scene/KScene.h"
#include "framework/scene/KSceneManager.h"
#include "screens/floor/MyBonusTimeAtlas.h"
#include "ui/system/MySounds.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kBackground = "floor_bonustime_confirm_background.png";
constexpr const char* kMessage = "floor_bonustime_confirm_message1.png";
constexpr const char* kMessageAgain = "floor_bonustime_confirm_message2.png";
constexpr const char* kPig = "floor_bonustime_confirm_pig.png";
constexpr const char* kCancel = "floor_bonustime_confirm_button_cancel.png";
constexpr const char* kPlay = "floor_bonustime_confirm_button_play.png";
constexpr const char* kNever = "floor_bonustime_confirm_button_donot_again.png";
constexpr const char* kNotNow = "floor_bonustime_confirm_button_donot_now.png";
constexpr const char* kWatchCountKey = "key_construct_video_ads_watch_count";
constexpr const char* kThresholdKey = "key_video_ads_watch_show_count";
constexpr const char* kNeverKey = "key_donot_show_video_ads_watch";
constexpr const char* kCategory = "Video Ads Reward";
constexpr const char* kAction = "Scene Main";
constexpr int kThresholdAfterWatch = 10;
constexpr int kThresholdAfterNotNow = 30;
constexpr float kPageFade = 0.4f;

void sendEvent(const char* label, int value) {
    // Without a current scene the event is dropped.
    if (KScene* scene = KSceneManager::sharedManager()->getCurrentScene()) {
        scene->sendGAEvent(kCategory, kAction, label, value);
    }
}

void storeInt(const char* key, int value) {
    eng::Settings& settings = eng::Settings::shared();
    settings.setInt(key, value);
    // Written out at once, so the value doesn't wait for a later save.
    settings.flush();
}

// The frame, from the cache or, once reloaded, again; null when it is still missing.
eng::Sprite* frameSprite(KCacheLocalManager& cache, const char* name) {
    if (eng::Sprite* sprite = cache.createWithSpriteFrameName(name)) return sprite;
    KCacheManager::getInstance()->reload();
    return cache.createWithSpriteFrameName(name);
}

// A button picture pair of one frame, greyed while pressed.
bool setButtonImages(KCacheLocalManager& cache, eng::MenuItemImage& button, const char* frame) {
    // Two sprites of one frame, because the tint for the pressed state must not colour the normal
    // picture as well.
    eng::Sprite* normal = frameSprite(cache, frame);
    eng::Sprite* selected = frameSprite(cache, frame);
    // Tested before the button is touched, so a missing frame leaves it with the pair it had.
    if (!normal || !selected) return false;
    selected->setColor(kPictureButtonPressedTint);
    button.setNormalImage(normal);
    button.setSelectedImage(selected);
    return true;
}

}  // namespace

MyBonusTimeVideoAdsConfirmLayer* MyBonusTimeVideoAdsConfirmLayer::create(Callback onPlay,
                                                                         Callback onCancel) {
    return eng::create<MyBonusTimeVideoAdsConfirmLayer>(std::move(onPlay), std::move(onCancel));
}

bool MyBonusTimeVideoAdsConfirmLayer::init(Callback onPlay, Callback onCancel) {
    // Both callbacks are called later without a test, so neither may be empty.
    if (!onPlay || !onCancel || !eng::Layer::init()) return false;
    m_onPlay = std::move(onPlay);
    m_onCancel = std::move(onCancel);
    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(MyBonusTimeAtlas::startImage(),
                                                            MyBonusTimeAtlas::startPlist());
    if (batch == nullptr) return false;
    eng::Sprite* background = m_cache.createWithSpriteFrameName(kBackground);
    m_message = m_cache.createWithSpriteFrameName(kMessage);
    eng::Sprite* pig = m_cache.createWithSpriteFrameName(kPig);
    if (!background || !m_message || !pig) return false;
    addChild(batch, 0);
    const eng::Size size = background->contentSize();
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    batch->addChild(background, 0);
    // Hung by its upper left corner, the message keeps that corner in place when the second page
    // puts in a picture of another size.
    m_message->setAnchorPoint({0, 1});
    m_message->setPosition(66, 300);
    batch->addChild(m_message, 1);
    pig->setAnchorPoint({0.5f, 0});
    pig->setPosition(pig->contentSize().width / 2 + 44, 24);
    batch->addChild(pig, 2);
    pig->runAction(eng::repeatForever(eng::sequence({
        eng::sineInOut(eng::scaleTo(0.8f, 1.1f, 0.9f)),
        eng::sineInOut(eng::scaleTo(0.8f, 0.95f, 1.2f)),
    })));

    m_left = createPictureButton(m_cache, kCancel, this,
                                 &MyBonusTimeVideoAdsConfirmLayer::onPressedMenuCancel);
    m_right = createPictureButton(m_cache, kPlay, this,
                                  &MyBonusTimeVideoAdsConfirmLayer::onPressedMenuOk);
    if (!m_left || !m_right) return false;
    const eng::Size left = m_left->contentSize();
    const eng::Size right = m_right->contentSize();
    m_left->setPosition(left.width / 2 + 137, left.height / 2 + 35);
    m_right->setPosition(right.width / 2 + 323, right.height / 2 + 35);
    m_menu = eng::Menu::create({m_left, m_right});
    m_menu->setContentSize(size);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    addChild(m_menu, 1);

    // Comes last because it walks the children that exist by now. The flag lets the fades run on
    // the layer reach the pictures and buttons below it.
    setCascadeOpacityEnabledChildren(this);
    return true;
}

void MyBonusTimeVideoAdsConfirmLayer::setCascadeOpacityEnabledChildren(eng::Node* node) {
    if (node == nullptr) return;
    node->setCascadeOpacity(true);
    for (eng::Node* child : node->children()) setCascadeOpacityEnabledChildren(child);
}

void MyBonusTimeVideoAdsConfirmLayer::close(const Callback& callback) {
    // The owner drops the dialog in the callback: it lives until the callback returns.
    eng::Ref<MyBonusTimeVideoAdsConfirmLayer> keep(this);
    // The parameter refers to one of this dialog's own members. The copy stays whole even if that
    // member is replaced while it runs.
    Callback call = callback;
    call();
}

void MyBonusTimeVideoAdsConfirmLayer::onPressedMenuOk(eng::MenuItem*) {
    if (m_busy) return;
    // Not released again, since this answer closes the dialog.
    m_busy = true;
    eng::Settings& settings = eng::Settings::shared();
    int watched = settings.getInt(kWatchCountKey, 0);
    // Counted up before it is stored, so the setting and the event carry the same number: 4
    // becomes 5 in both. At INT_MAX the count stays where it is instead of overflowing.
    if (watched < INT_MAX) storeInt(kWatchCountKey, ++watched);
    storeInt(kThresholdKey, kThresholdAfterWatch);
    sendEvent("Watch", watched);
    // Last, so the settings and the event are done before the owner takes over.
    close(m_onPlay);
}

void MyBonusTimeVideoAdsConfirmLayer::onPressedMenuCancel(eng::MenuItem*) {
    if (m_busy) return;
    MySounds::playEffect(MySounds::kCursor);
    // For the 0.8 s of both fades neither button answers; the last step of the sequence frees them
    // again.
    m_busy = true;
    m_menu->setEnabled(false);
    sendEvent("Cancel", 0);
    // The pages are swapped between the two fades, when the dialog is fully transparent, so the
    // change isn't seen.
    runAction(eng::sequence({
        eng::fadeOut(kPageFade),
        eng::call([this] { switchToSecondPage(); }),
        eng::fadeIn(kPageFade),
        eng::call([this] {
            m_busy = false;
            m_menu->setEnabled(true);
        }),
    }));
}

void MyBonusTimeVideoAdsConfirmLayer::switchToSecondPage() {
    // If the frame is missing the caches are reloaded and it is tried once more. If that fails
    // too, the dialog closes as cancelled and stores nothing about the player's wish.
    if (!m_message->setDisplayFrame(kMessageAgain)) {
        KCacheManager::getInstance()->reload();
        if (!m_message->setDisplayFrame(kMessageAgain)) {
            close(m_onCancel);
            return;
        }
    }
    setButtonImages(m_cache, *m_left, kNever);
    setButtonImages(m_cache, *m_right, kNotNow);
    // The button objects stay and only their handlers change: the left one, cancel until now,
    // means never again, and the right one, play until now, means not now.
    m_left->setCallback([this](eng::MenuItem* item) { onPressedMenuDonotAgain(item); });
    m_right->setCallback([this](eng::MenuItem* item) { onPressedMenuDonotNow(item); });
    // The new button pictures are fresh nodes without the flag, so it has to be set again before
    // the fade-in.
    setCascadeOpacityEnabledChildren(this);
}

void MyBonusTimeVideoAdsConfirmLayer::onPressedMenuDonotAgain(eng::MenuItem*) {
    eng::Settings& settings = eng::Settings::shared();
    // Stored for good under a key of its own; the threshold that the other answers set is left as
    // it is.
    settings.setBool(kNeverKey, true);
    settings.flush();
    sendEvent("Don't show again", 0);
    close(m_onCancel);
}

void MyBonusTimeVideoAdsConfirmLayer::onPressedMenuDonotNow(eng::MenuItem*) {
    // Stores 30, where agreeing to a video stores 10.
    storeInt(kThresholdKey, kThresholdAfterNotNow);
    close(m_onCancel);
}
