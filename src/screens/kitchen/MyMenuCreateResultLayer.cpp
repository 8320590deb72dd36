/*
 * Stages the reveal of a cooking result, with one course for a new dish and another shared by a
 * failure and a dish already known. init builds the pieces hidden, starts the drum roll and
 * schedules udpate, which acts on m_state once a frame. The skeleton's event sets the ingredients
 * layer going, whose callbacks bring in the star, the flash and the dish. finishStar then picks
 * the state from which udpate calls presentNewDish or presentOtherOutcome, and showButtons ends
 * the sequence. Actions and listeners move m_state on between frames, so the order in which a
 * method sets it matters.
 */
#include "screens/kitchen/MyMenuCreateResultLayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/action/Action.h"
#include "engine/system/Language.h"
#include "screens/kitchen/SceneMenuCreateResult.h"
#include "ui/system/MyLanguageAtlas.h"
#include "ui/system/MySkeletonDataCache.h"
#include "ui/system/MySounds.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kAtlasStem = "image/result_textures";
constexpr const char* kSkeletonJson = "skeleton/result_scene.json";
constexpr const char* kSkeletonAtlas = "skeleton/result_scene.atlas";
constexpr const char* kIngredientsEvent = "fade_in_ingredients";
constexpr const char* kBackground = "image/result_background.png";
constexpr const char* kBackground2 = "image/result_background2.png";
constexpr const char* kFailedDish = "image/result_fail_menu.png";
constexpr const char* kVictory = "sound/e1-004_victory_01.ogg";
constexpr const char* kDefeat = "sound/e1-005_defeat_01.ogg";
constexpr eng::Color3 kTextColour{87, 56, 67};
constexpr eng::TextPair kKnownDishText = {"作ったことある\nメニューだった...",
                                          "It was the menu\nwhich I had already made."};
constexpr eng::TextPair kFailureText = {"失敗しちゃった", "I blew it."};

// Depths in the layer.
enum Z : int {
    kZBackground = 0,
    kZSunray = 1,
    kZParticlesBehind = 2,
    kZSkeleton = 3,
    kZIngredients = 4,
    kZDish = 5,
    kZButtons = 5,
    kZParticlesFront = 6,
    kZAtlas = 7,
    kZText = 8,
    // Above the rest of the scene, so that the flash can cover the change of background.
    kZVeil = 1000,
    kZSpinner = 1001,
};
// Depths in the result atlas node.
constexpr int kZStar = 3;
// One below the label, which casts it.
constexpr int kZShadow = 3;
constexpr int kZLabel = 4;

constexpr float kCentreY = 448;
constexpr float kSpinnerDrop = 366;
constexpr float kStarY = 710;
constexpr eng::Vec2 kIngredientsAt{90, 521};
constexpr float kDishFoot = 356;
constexpr float kTextTop = 822;
constexpr float kTextHeight = 126;
constexpr float kTextMargin = 20;
constexpr float kLabelY = 820;
constexpr float kShadowY = 790;
constexpr float kNewLabelRise = 845;
constexpr float kOtherLabelRise = 850;
constexpr float kChatLift = 116;
constexpr float kBackLift = 13;
// udpate still takes a step at 64, so the darkening comes to rest at 63: from 255 that is 192
// frames.
constexpr std::uint8_t kDarkest = 64;

constexpr float kStarTurn = 0.6f;
constexpr float kStarFlight = 0.8f;
constexpr float kStarBurst = 1.2f;
constexpr float kStarBurstScale = 3;
constexpr float kFlashHalf = 0.6f;
// Both delays count from the end of the ingredients' fade-out. The star flies for 0.8 seconds and
// bursts for 1.2, so a new dish starts to show at 1.1, during the flash, and any other at 3.1,
// about when its lettering has settled.
constexpr float kNewDishDelay = 1.1f;
constexpr float kOtherDishDelay = 3.1f;
constexpr float kDishFadeIn = 1.2f;
constexpr float kBrightening = 1.2f;
constexpr float kSunrayIn = 1;
constexpr float kSunrayTurn = 20;
constexpr float kLabelIn = 1;
constexpr float kTextIn = 1;
constexpr float kButtonsIn = 0.5f;
constexpr float kShareButtonsIn = 0.8f;
constexpr float kBalloonIn = 0.4f;
constexpr float kPulse = 0.8f;
constexpr float kRate = 2;

// An endless to-and-fro of two eased halves.
eng::Action* pulse(eng::Action* there, eng::Action* back) {
    // The two halves follow each other without a reset, so a pair of moveBy has to cancel out or
    // the node would drift a little further each round.
    return eng::repeatForever(
        eng::sequence({eng::easeInOut(there, kRate), eng::easeInOut(back, kRate)}));
}

void fadeInFromClear(eng::Node* node, float seconds) {
    // Cleared before it is shown, so that the node can't appear at full strength for a moment.
    node->setOpacity(0);
    node->setVisible(true);
    node->runAction(eng::fadeIn(seconds));
}

}  // namespace

MyMenuCreateResultLayer* MyMenuCreateResultLayer::create(SceneMenuCreateResult* scene,
                                                         eng::Size size, eng::Vec2 validOrigin,
                                                         eng::Size validSize) {
    return eng::create<MyMenuCreateResultLayer>(scene, size, validOrigin, validSize);
}

MyMenuCreateResultLayer::MyMenuCreateResultLayer() : m_language(eng::Language::current()) {}

// The layer may go before the star has finished, and the drum roll must not outlast it.
MyMenuCreateResultLayer::~MyMenuCreateResultLayer() { stopDrumroll(); }

bool MyMenuCreateResultLayer::init(SceneMenuCreateResult* scene, eng::Size size,
                                   eng::Vec2 validOrigin, eng::Size validSize) {
    if (scene == nullptr || !eng::Layer::init()) return false;
    // The one picture the layer can't do without: star, label and shadow become this node's
    // children. The other pictures may be missing, and the code that uses them tests for null.
    m_atlasNode = MyLanguageAtlas(kAtlasStem, m_language).batch(m_cache);
    if (!m_atlasNode) return false;
    addChild(m_atlasNode, kZAtlas);

    // These fields are set before the build methods, which read the scene, the sizes and the ids
    // from them.
    m_scene = scene;
    m_origin = validOrigin;
    m_size = size;
    m_validSize = validSize;
    setContentSize(size);
    m_newMenuId = scene->getMenuId();
    m_madeMenuId = scene->getMenuIdOriginal();
    m_alreadyDiscovered = scene->isAlreadyDiscovered();
    m_spinnerPoint = {size.width / 2, validOrigin.y + validSize.height - kSpinnerDrop};
    m_centre = {size.width / 2, kCentreY};

    buildSkeleton();
    m_background = m_cache.createSprite(kBackground);
    if (m_background) {
        m_background->setAnchorPoint({0, 0});
        m_background->setPosition(0, 0);
        addChild(m_background, kZBackground);
    }
    if (isNewDish()) {
        // Waits hidden at the first background's depth until flash uncovers it under the white
        // veil.
        m_background2 = m_cache.createSprite(kBackground2);
        if (m_background2) {
            m_background2->setAnchorPoint({0, 0});
            m_background2->setPosition(0, 0);
            m_background2->setVisible(false);
            addChild(m_background2, kZBackground);
        }
    }
    m_sunray = m_cache.createWithSpriteFrameName("result_sunray.png");
    if (m_sunray) {
        m_sunray->setVisible(false);
        m_sunray->setPosition(m_centre);
        addChild(m_sunray, kZSunray);
    }
    if (isNewDish()) buildShareMembers();
    m_star = m_cache.createWithSpriteFrameName("result_effect_star.png");
    if (m_star) {
        m_star->setVisible(false);
        m_star->setPosition(size.width / 2, kStarY);
        m_atlasNode->addChild(m_star, kZStar);
    }
    buildParticles();
    buildIngredients();
    buildDish();
    buildOutcomeWords();
    buildButtons();

    // White and fully clear; flash raises its opacity and lowers it again.
    m_veil = eng::ColorLayer::create({255, 255, 255, 0}, size.width, size.height);
    m_veil->setVisible(false);
    addChild(m_veil, kZVeil);
    m_spinner = m_cache.createWithSpriteFrameName("result_wait.png");
    if (m_spinner) {
        m_spinner->setVisible(false);
        m_spinner->setPosition(m_spinnerPoint);
        addChild(m_spinner, kZSpinner);
    }

    // Started when nothing in init can fail any more. The id is kept because stopDrumroll needs it
    // to stop this one sound.
    m_drumrollId = eng::Audio::shared().playEffect(MySounds::kDrumroll, true);
    m_drumrollPlaying = true;
    schedule("udpate", [this](float dt) { udpate(dt); });
    m_state = kStateStart;
    return true;
}

void MyMenuCreateResultLayer::buildSkeleton() {
    m_skeleton = MySkeletonDataCache::getInstance()->create(kSkeletonJson, kSkeletonAtlas, 1);
    // Without a skeleton init carries on, and startSkeleton starts the ingredients directly.
    if (!m_skeleton) return;
    m_skeleton->setVisible(false);
    m_skeleton->setPosition(m_size.width / 2, 0);
    addChild(m_skeleton, kZSkeleton);
}

void MyMenuCreateResultLayer::buildParticles() {
    // A known dish gets no particles at all, so finishStar finds m_failParticles null for it.
    if (m_alreadyDiscovered) return;
    auto particles = [this](const char* path, int z) {
        eng::ParticleSystem* system = eng::ParticleSystem::create(path);
        if (system == nullptr) return system;
        system->setPosition(m_centre);
        // Hidden until its outcome is shown, when the system is reset so that it plays from the
        // beginning.
        system->setVisible(false);
        addChild(system, z);
        return system;
    };
    if (isFailure()) {
        m_failParticles = particles("particles/result_effect_fail.plist", kZParticlesFront);
        return;
    }
    const std::pair<const char*, int> kSuccess[] = {
        {"particles/result_effect_success1.plist", kZParticlesFront},
        {"particles/result_effect_success2.plist", kZParticlesBehind},
        {"particles/result_effect_success3.plist", kZParticlesBehind},
    };
    for (const auto& [path, z] : kSuccess) {
        if (eng::ParticleSystem* system = particles(path, z)) m_particles.emplace_back(system);
    }
}

void MyMenuCreateResultLayer::buildIngredients() {
    m_ingredients = eng::create<MyMenuCreateResultIngredientsLayer>(
        m_scene->getCookwareId(), m_scene->getFoodstuffId1(), m_scene->getFoodstuffId2(),
        m_scene->getFoodstuffId3(), m_scene->getFoodstuffId4(), kIngredientsDuration,
        [this] { onCompleteAnimateFadeIn(); }, [this] { onStartAnimateFadeOut(); },
        [this] { onCompleteAnimateFadeOut(); });
    // Null when the ingredients layer refuses its input, for example a first foodstuff below 1;
    // startIngredients then makes the fade-out calls itself.
    if (!m_ingredients) return;
    m_ingredients->setPosition(kIngredientsAt);
    addChild(m_ingredients, kZIngredients);
}

void MyMenuCreateResultLayer::buildDish() {
    if (isFailure()) {
        m_dish = m_cache.createSprite(kFailedDish);
        if (m_dish) m_dish->setPosition(m_centre);
    } else {
        char path[32];
        // Padded to three digits: id 7 gives "image/menu_007.png". The buffer has room for any
        // int.
        std::snprintf(path, sizeof path, "image/menu_%03d.png", m_madeMenuId);
        m_dish = m_cache.createSprite(path);
        if (m_dish) {
            // A made dish stands on its foot at a fixed height, whatever the height of its
            // picture, while the failed one is centred on m_centre.
            m_dish->setAnchorPoint({0.5f, 0});
            m_dish->setPosition(m_size.width / 2, kDishFoot);
        }
    }
    if (!m_dish) return;
    m_dish->setVisible(false);
    addChild(m_dish, kZDish);
}

void MyMenuCreateResultLayer::buildOutcomeWords() {
    std::string text;
    if (isNewDish()) {
        // The name goes by m_newMenuId, while the picture in buildDish goes by m_madeMenuId.
        const std::string name = MyMenuItem::getName(m_newMenuId);
        text =
            m_language == eng::Language::kJapanese ? name + "\nを開発したよ" : "I got a\n" + name;
    } else {
        text = eng::Language::pick(isFailure() ? kFailureText : kKnownDishText);
    }
    m_outcomeText =
        eng::Label::create(text, "", 30, {0, kTextHeight}, eng::HAlign::Centre, eng::VAlign::Top);
    // A long name stays on its line, set smaller to fit the strip a phone shows.
    const float room = m_validSize.width - 2 * kTextMargin;
    if (m_outcomeText->contentSize().width > room) {
        // On a strip 640 wide the room is 600, so a text 750 wide is set at 0.8.
        m_outcomeText->setScale(room / m_outcomeText->contentSize().width);
    }
    m_outcomeText->setColor(kTextColour);
    // Hung from its top edge, so that a text set smaller still starts at the same height.
    m_outcomeText->setAnchorPoint({0.5f, 1});
    m_outcomeText->setPosition(m_size.width / 2, kTextTop);
    m_outcomeText->setVisible(false);
    addChild(m_outcomeText, kZText);

    // A known dish counts as no success here: it gets the same lettering as a failure, and its own
    // words tell the two apart.
    const bool success = isNewDish();
    auto lettering = [this](const char* frame, float y, int z) {
        eng::Sprite* sprite = m_cache.createWithSpriteFrameName(frame);
        if (sprite == nullptr) return sprite;
        // Anchored at the foot, so that scaling from 0 makes the lettering grow upwards from its
        // line.
        sprite->setAnchorPoint({0.5f, 0});
        sprite->setPosition(m_size.width / 2, y);
        sprite->setVisible(false);
        m_atlasNode->addChild(sprite, z);
        return sprite;
    };
    m_outcomeLabel =
        lettering(success ? "result_label_success.png" : "result_label_fail.png", kLabelY, kZLabel);
    m_outcomeShadow =
        lettering(success ? "result_label_success_shadow.png" : "result_label_fail_shadow.png",
                  kShadowY, kZShadow);
}

// Adds a hidden button to m_buttonMenu, which buildButtons therefore makes first. Returns null
// when the picture is missing, and the callers pass that on to code that tests for it.
eng::MenuItemImage* MyMenuCreateResultLayer::addButton(
    const char* frame, void (MyMenuCreateResultLayer::*handler)(eng::MenuItem*)) {
    eng::MenuItemImage* button = createPictureButton(m_cache, frame, this, handler);
    if (button == nullptr) return nullptr;
    button->setVisible(false);
    m_buttonMenu->addChild(button);
    return button;
}

void MyMenuCreateResultLayer::buildButtons() {
    m_buttonMenu = eng::Menu::create();
    m_buttonMenu->setContentSize(m_size);
    m_buttonMenu->setPosition(0, 0);
    m_buttonMenu->setVisible(false);
    addChild(m_buttonMenu, kZButtons);
    if (isNewDish()) buildShareRow();
    auto placeAbove = [this](eng::MenuItemImage* button, float lift) {
        if (button) {
            // The lift is the gap between the strip's lower edge and the button's: with a lift of
            // 13, a button 80 high is centred 53 above the edge.
            button->setPosition(m_size.width / 2,
                                m_origin.y + lift + button->contentSize().height / 2);
        }
    };
    // The chat button is offered when no dish was made.
    if (m_madeMenuId == MyMenuItem::kNone) {
        m_chatButton =
            addButton("result_button_chat.png", &MyMenuCreateResultLayer::onPressedMenuLobi);
        placeAbove(m_chatButton, kChatLift);
    }
    m_backButton = addButton("result_button_back.png", &MyMenuCreateResultLayer::onPressedTapHere);
    placeAbove(m_backButton, kBackLift);
}

void MyMenuCreateResultLayer::udpate(float) {
    // The states without a case are waits, ended by an action or a listener. The start, present
    // and button states are left by the method they call, so their work is done once and not again
    // on the next frame.
    switch (m_state) {
        case kStateStart:
            startSkeleton();
            break;
        case kStateDarken:
            if (m_brightness >= kDarkest) {
                --m_brightness;
                setBackgroundBrightness();
            }
            break;
        case kStateBrighten:
            if (m_brightness == 255) {
                m_state = kStateStarFlight;
            } else if (m_brightness + m_brighteningStep > 255) {
                m_brightness = 255;
                m_state = kStateStarFlight;
            } else {
                m_brightness += m_brighteningStep;
            }
            setBackgroundBrightness();
            break;
        case kStateNewDish:
            presentNewDish();
            break;
        case kStateOtherOutcome:
            presentOtherOutcome();
            break;
        case kStateShowButtons:
            showButtons();
            break;
        case kStateWaitScreenShot:
            // A missing wait counts as finished, so this state can't hang on it.
            if (!m_screenShotWait || m_screenShotWait->isComplete()) finishScreenShotWait();
            break;
        default:
            break;
    }
}

void MyMenuCreateResultLayer::setBackgroundBrightness() {
    // The second background is never tinted; it is brought in under the flash.
    if (m_background) m_background->setColor({m_brightness, m_brightness, m_brightness});
}

// The spiral starts on the skeleton's event; without a skeleton, its first animation or the
// event, it starts at once or when that animation ends, so that the reveal always comes.
void MyMenuCreateResultLayer::startSkeleton() {
    // Set before the ingredients are started: without an ingredients layer startIngredients moves
    // m_state on within the call, and setting it afterwards would undo that.
    m_state = kStateWaitIngredients;
    eng::TrackEntry* entry = m_skeleton ? m_skeleton->setAnimation(0, "scene1", false) : nullptr;
    if (entry == nullptr) {
        startIngredients();
        return;
    }
    m_skeleton->setVisible(true);
    entry->setEventListener([this](int, const std::string& event) {
        if (event == kIngredientsEvent) startIngredients();
    });
    entry->setCompleteListener([this](int, int) {
        startIngredients();
        // A reveal that came first keeps its own animation.
        if (isNewDish() && m_state < kStateNewDish) m_skeleton->setAnimation(0, "success", false);
    });
}

void MyMenuCreateResultLayer::startIngredients() {
    // Both the skeleton's event and the end of its animation lead here, and the first one wins.
    if (m_ingredientsStarted) return;
    m_ingredientsStarted = true;
    if (m_ingredients) {
        m_ingredients->start();
    } else {
        // No ingredients to wait for, so both ends of their fade-out are reported at once and the
        // star appears and sets off together.
        onStartAnimateFadeOut();
        onCompleteAnimateFadeOut();
    }
}

void MyMenuCreateResultLayer::onStartAnimateFadeOut() {
    if (!m_star) return;
    m_star->setOpacity(0);
    m_star->setVisible(true);
    // The star comes in over the same time in which the ingredients go out.
    const float fade = m_ingredients ? m_ingredients->getFadeOutDuration()
                                     : MyMenuCreateResultIngredientsLayer::kFadeOut;
    m_star->runAction(eng::spawn({
        eng::repeatForever(
            eng::sequence({eng::rotateTo(kStarTurn, 90), eng::rotateTo(kStarTurn, 180),
                           eng::rotateTo(kStarTurn, 270), eng::rotateTo(kStarTurn, 0)})),
        eng::fadeIn(fade),
    }));
}

void MyMenuCreateResultLayer::onCompleteAnimateFadeOut() {
    if (m_star) {
        // Flies to the centre, sets off the flash there, then grows to three times its size while
        // fading. finishStar follows 2 seconds after the start, as the flash ends.
        m_star->runAction(eng::sequence({
            eng::sineInOut(eng::moveTo(kStarFlight, m_centre)),
            eng::call([this] { flash(); }),
            eng::spawn({eng::fadeOut(kStarBurst), eng::scaleTo(kStarBurst, kStarBurstScale)}),
            eng::call([this] { finishStar(); }),
        }));
    } else {
        finishStar();
    }
    if (m_dish) {
        m_dish->setOpacity(0);
        // Shown now but clear; the delay decides when it can be seen.
        m_dish->setVisible(true);
        m_dish->runAction(eng::sequence(
            {eng::delay(isNewDish() ? kNewDishDelay : kOtherDishDelay), eng::fadeIn(kDishFadeIn)}));
    }
    if (m_ingredients) m_ingredients->setVisible(false);
    m_state = kStateBrighten;
    // At brightness 155 the step is 100 / 1.2, cut to 83. At 255 the quotient is 0, and max keeps
    // the step at 1.
    m_brighteningStep = static_cast<std::uint8_t>(
        std::max(1, static_cast<int>((255 - m_brightness) / kBrightening)));
}

// Covers the screen with white for a moment. For a new dish the second background is switched on
// while the veil is at its whitest, so the change itself isn't seen.
void MyMenuCreateResultLayer::flash() {
    const bool newDish = isNewDish();
    m_veil->setOpacity(0);
    m_veil->setVisible(true);
    m_veil->runAction(eng::sequence({
        eng::fadeIn(kFlashHalf),
        eng::call([this, newDish] {
            if (newDish && m_background2) m_background2->setVisible(true);
        }),
        eng::fadeOut(kFlashHalf),
        eng::hide(),
        eng::call([this, newDish] {
            // The first background goes when the second has taken its place; without a second one
            // it stays, so that the scene keeps a ground.
            if (newDish && m_background && m_background2) m_background->setVisible(false);
        }),
    }));
}

void MyMenuCreateResultLayer::stopDrumroll() {
    // Called at the end of the star and again by the destructor; the flag makes the second call do
    // nothing, so the old id isn't used twice.
    if (!m_drumrollPlaying) return;
    eng::Audio::shared().stopEffect(m_drumrollId);
    m_drumrollPlaying = false;
}

void MyMenuCreateResultLayer::finishStar() {
    stopDrumroll();
    if (isNewDish()) {
        // The method sets the state and leaves the showing to the next udpate.
        m_state = kStateNewDish;
        return;
    }
    if (m_failParticles) {
        m_failParticles->resetSystem();
        m_failParticles->setVisible(true);
    }
    m_state = kStateOtherOutcome;
}

void MyMenuCreateResultLayer::presentNewDish() {
    // Back to the untinted picture, however far the brightening has come.
    if (m_background) m_background->setColor(eng::Color3::white());
    if (m_skeleton) m_skeleton->setAnimation(0, "success_loop", true);
    if (m_sunray) {
        m_sunray->setOpacity(0);
        m_sunray->setVisible(true);
        m_sunray->runAction(eng::sequence(
            {eng::fadeIn(kSunrayIn), eng::repeatForever(eng::rotateBy(kSunrayTurn, 360))}));
    }
    for (const auto& system : m_particles) {
        system->resetSystem();
        system->setVisible(true);
    }
    if (m_outcomeLabel) {
        // Grows from nothing while it rises from 820 to 845.
        m_outcomeLabel->setScale(0);
        m_outcomeLabel->setVisible(true);
        m_outcomeLabel->runAction(eng::spawn({
            eng::backOut(eng::spawn({eng::scaleTo(kLabelIn, 1),
                                     eng::moveTo(kLabelIn, {m_size.width / 2, kNewLabelRise})})),
            eng::call([this] { onCompleteAnimateFadeInResult(); }),
        }));
    } else {
        // Run as an action on the layer, because a direct call would come before m_state is set at
        // the end of this method.
        runAction(eng::call([this] { onCompleteAnimateFadeInResult(); }));
    }
    if (m_outcomeShadow) {
        m_outcomeShadow->setScale(0);
        m_outcomeShadow->setVisible(true);
        m_outcomeShadow->runAction(eng::backOut(eng::spawn(
            {eng::scaleTo(kLabelIn, 1), eng::moveTo(kLabelIn, {m_size.width / 2, kLabelY})})));
    }
    fadeInFromClear(m_outcomeText, kTextIn);
    MySounds::playEffect(kVictory);
    m_state = kStateNewDishShown;
}

void MyMenuCreateResultLayer::presentOtherOutcome() {
    if (m_background) m_background->setColor(eng::Color3::white());
    if (m_skeleton) {
        const bool failure = isFailure();
        m_skeleton->setAnimation(0, failure ? "fail" : "same_menu", false);
        // Queued behind the first animation, so the loop takes over when that one has played
        // through.
        m_skeleton->addAnimation(0, failure ? "fail_loop" : "same_menu_loop", true);
    }
    // Made once and used in one of the two branches below: after the label's bounce, or on the
    // layer when there is no label.
    eng::Action* settled = eng::call([this] { onCompleteAnimateFadeInResult(); });
    if (m_outcomeLabel) {
        m_outcomeLabel->setVisible(true);
        // The label rises from 820 to 850 and the shadow from 790 to 820, so they stay 30 apart.
        m_outcomeLabel->runAction(eng::sequence(
            {eng::bounceOut(eng::moveTo(kLabelIn, {m_size.width / 2, kOtherLabelRise})), settled}));
    } else {
        runAction(settled);
    }
    if (m_outcomeShadow) {
        m_outcomeShadow->setVisible(true);
        m_outcomeShadow->runAction(
            eng::bounceOut(eng::moveTo(kLabelIn, {m_size.width / 2, kLabelY})));
    }
    fadeInFromClear(m_outcomeText, kTextIn);
    // The defeat sound is played for a known dish as well as for a failure.
    MySounds::playEffect(kDefeat);
    m_state = kStateOtherOutcomeShown;
}

void MyMenuCreateResultLayer::showButtons() {
    m_scene->finishAnimation();
    // The menu was hidden as a whole, so it has to be shown before its buttons can fade in.
    m_buttonMenu->setVisible(true);
    if (m_backButton) fadeInFromClear(m_backButton, kButtonsIn);
    if (m_chatButton) fadeInFromClear(m_chatButton, kButtonsIn);
    if (!isNewDish()) {
        if (m_outcomeLabel) {
            m_outcomeLabel->runAction(
                pulse(eng::moveBy(kPulse, {0, -10}), eng::moveBy(kPulse, {0, 10})));
        }
        if (m_outcomeShadow) {
            m_outcomeShadow->runAction(
                pulse(eng::moveBy(kPulse, {0, -6.5f}), eng::moveBy(kPulse, {0, 6.5f})));
        }
    } else {
        if (m_outcomeLabel) {
            m_outcomeLabel->runAction(
                pulse(eng::scaleTo(kPulse, 1.2f), eng::scaleTo(kPulse, 0.8f)));
        }
        if (m_outcomeShadow) {
            m_outcomeShadow->runAction(
                pulse(eng::scaleTo(kPulse, 1.1f), eng::scaleTo(kPulse, 0.95f)));
        }
        for (const auto& button : m_shareButtons) fadeInFromClear(button, kShareButtonsIn);
        m_scene->showReviewDialog();
        if (m_shareBalloon) fadeInFromClear(m_shareBalloon, kBalloonIn);
    }
    // Leaves kStateShowButtons, or the next frame would start all these fades and pulses again.
    m_state = kStateIdle;
}

void MyMenuCreateResultLayer::onPressedTapHere(eng::MenuItem*) {
    // Presses are dropped while m_cardShown is set or the scene is changing, so that backScene
    // isn't asked for in the middle of either.
    if (m_cardShown || m_scene->isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    m_scene->backScene();
}

void MyMenuCreateResultLayer::onPressedMenuLobi(eng::MenuItem*) {
    // A pending screenshot wait blocks this button too, which the back button doesn't check.
    if (m_cardShown || m_screenShotWait || m_scene->isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    m_scene->showLobi();
}
