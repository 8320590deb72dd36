/*
 * Brings a start button in from the right edge, shakes it to draw the eye and turns a press into a
 * running bonus time. init() shows it when one can already be started; later the model's event
 * arrives at onFullBonusTime() and goes on to showFromEvent(), which waits and retries while the
 * place is blocked. show() slides the button in with the menu off, and onCompleteMove() turns the
 * menu on and starts the shaking. A press tells the owner, starts the bonus time and calls hide().
 * m_pressed lets one press through for each appearance.
 */
#include "screens/floor/MyBonusTimeStartButtonLayer.h"

#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyBonusTimeAtlas.h"
#include "screens/floor/SceneMain.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kButtonOff = "floor_bonustime_start_button_off.png";
constexpr const char* kButtonOn = "floor_bonustime_start_button_on.png";
constexpr const char* kStar = "floor_bonustime_start_button_star.png";
constexpr const char* kOfferCountKey = "key_construct_video_ads_count";
constexpr float kLift = 116;
constexpr float kShake = 5;

}  // namespace

MyBonusTimeStartButtonLayer* MyBonusTimeStartButtonLayer::create(SceneMain* scene,
                                                                 Callback onPressed,
                                                                 BlockedTest isBlocked) {
    return eng::create<MyBonusTimeStartButtonLayer>(scene, std::move(onPressed),
                                                    std::move(isBlocked));
}

MyBonusTimeStartButtonLayer::~MyBonusTimeStartButtonLayer() {
    // A layer whose init() failed before it registered has nothing to take back.
    if (m_listening) MyGameManager::sharedManager()->removeFullBonusTimeEventListener(this);
}

bool MyBonusTimeStartButtonLayer::init(SceneMain* scene, Callback onPressed,
                                       BlockedTest isBlocked) {
    // isBlocked may be empty; blocked() then answers false.
    if (scene == nullptr || !onPressed || !eng::Layer::init()) return false;
    m_onPressed = std::move(onPressed);
    m_isBlocked = std::move(isBlocked);
    const eng::Size background = scene->getBackgroundContentSize();
    setContentSize(background);
    setPosition(0, 0);
    if (m_cache.loadTextureAtlas(MyBonusTimeAtlas::startImage(), MyBonusTimeAtlas::startPlist())
            .expired()) {
        return false;
    }
    m_button = m_cache.createMenuItemImage(kButtonOff, kButtonOn, this,
                                           &MyBonusTimeStartButtonLayer::onPressedMenu);
    eng::Sprite* star = m_cache.createWithSpriteFrameName(kStar);
    if (!m_button || !star) return false;
    m_button->setAnchorPoint({0.5f, 0});
    const eng::Size starSize = star->contentSize();
    star->setPosition(starSize.width / 2 - 29, starSize.height / 2 + 49);
    m_button->addChild(star);
    star->runAction(MyBonusTimeAtlas::twinkle(false));

    m_menu = eng::Menu::create({m_button});
    m_menu->setContentSize(background);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    // Stays off until onCompleteMove(), so the button can't be pressed while it slides in.
    m_menu->setEnabled(false);
    addChild(m_menu);

    AppSetting* setting = AppSetting::sharedSetting();
    const float y = scene->getValidGameContentOrigin().y + kLift;
    const float half = m_button->contentSize().width / 2;
    // The button is anchored at its middle. With a background and a visible area both 640 wide
    // from x = 0 and a button 100 wide, it hides at 690, just past the edge, and stands at 590,
    // flush with it.
    m_hiddenPosition = {background.width + half, y};
    m_shownPosition = {setting->getVisibleOrigin().x + setting->getVisibleSize().width - half, y};
    m_button->setPosition(m_hiddenPosition);

    MyGameManager* manager = MyGameManager::sharedManager();
    // Asked directly, because the layer isn't registered for the model's event until further down.
    if (manager->canStartBonustTime()) {
        show(false);
    } else {
        setVisible(false);
    }
    m_listening = manager->addFullBonusTimeEventListener(this);
    return true;
}

void MyBonusTimeStartButtonLayer::show(bool fast) {
    if (blocked()) return;
    // Ends the shaking or a hide() under way. The closing call of hide() would otherwise make the
    // layer invisible in the middle of the new slide.
    m_button->stopAllActions();
    // The shaking may have been stopped while the button was enlarged.
    m_button->setScale(1);
    setVisible(true);
    // Drops a retry that showFromEvent() may still have waiting on the layer.
    stopAllActions();
    m_menu->setEnabled(false);
    const float span = m_hiddenPosition.x - m_shownPosition.x;
    const float f = span != 0 ? std::abs((m_button->position().x - m_shownPosition.x) / span) : 0;
    // The time follows the way left: from the hidden position 0.6 s, or 0.3 s when fast; from half
    // way half of that; in place 0.
    const float time = (fast ? 0.3f : 0.6f) * (1 - std::cos(std::numbers::pi_v<float> * f)) / 2;
    m_button->runAction(eng::sequence({
        eng::sineInOut(eng::moveTo(time, m_shownPosition)),
        eng::call([this] { onCompleteMove(m_button); }),
    }));
}

void MyBonusTimeStartButtonLayer::onCompleteMove(eng::Node*) {
    m_menu->setEnabled(true);
    m_pressed = false;
    const float x = m_button->position().x;
    const float y = m_button->position().y;
    // The moves go to fixed points about the resting place and end on it, so the button doesn't
    // drift however long it repeats. A round takes 2.25 s: 0.35 of shaking, 0.9 of growing and
    // shrinking with a short hold, and 1 of rest.
    std::vector<eng::Action*> shake{eng::moveTo(0.025f, {x - kShake, y})};
    for (int i = 0; i < 3; ++i) {
        shake.push_back(eng::moveTo(0.05f, {x + kShake, y}));
        shake.push_back(eng::moveTo(0.05f, {x - kShake, y}));
    }
    shake.push_back(eng::moveTo(0.025f, {x, y}));
    shake.push_back(eng::sineInOut(eng::scaleTo(0.4f, 1.5f)));
    shake.push_back(eng::delay(0.1f));
    shake.push_back(eng::sineInOut(eng::scaleTo(0.4f, 1)));
    shake.push_back(eng::delay(1));
    m_button->runAction(eng::repeatForever(eng::sequence(shake)));
}

void MyBonusTimeStartButtonLayer::onFullBonusTime(MyGameManager*) { showFromEvent(); }

void MyBonusTimeStartButtonLayer::showFromEvent() {
    if (isVisible()) return;
    if (blocked()) {
        // The wait runs on the layer, not on the button, and comes back here after kRetry seconds
        // until the place is free or the button is already showing.
        runAction(eng::sequence({eng::delay(kRetry), eng::call([this] { showFromEvent(); })}));
        return;
    }
    show(true);
}

void MyBonusTimeStartButtonLayer::onPressedMenu(eng::MenuItem*) {
    if (!isVisible() || m_pressed) return;
    // Set before anything else, since the menu stays on while the button slides out and a second
    // tap must not start the bonus time again.
    m_pressed = true;
    m_onPressed();
    MySounds::playEffect(kDecision);
    eng::Settings& settings = eng::Settings::shared();
    // A started bonus time sets the stored count back to 0, written out at once.
    settings.setInt(kOfferCountKey, 0);
    settings.flush();
    MyGameManager::sharedManager()->startBonusTime();
    hide();
}

void MyBonusTimeStartButtonLayer::hide() {
    if (!isVisible()) return;
    m_button->stopAllActions();
    m_button->runAction(eng::sequence({
        eng::sineInOut(eng::moveTo(0.8f, m_hiddenPosition)),
        eng::call([this] {
            // Cleared only when the button is out of reach. If show() cuts the slide short,
            // onCompleteMove() clears it instead.
            m_pressed = false;
            m_menu->setEnabled(false);
            setVisible(false);
        }),
    }));
}
