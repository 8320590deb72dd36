/*
 * Builds a row of five picture buttons from one language-dependent atlas, follows a single finger
 * over them and turns its release into a scene change. kButtons is indexed by id - 1, so init
 * creates the buttons in id order and find relies on that order. A touch goes from onTouchBegan
 * through onTouchMoved to onTouchEnded, which hands the button under the finger to onMenuPressed;
 * there the current screen, the host's transition or the tutorial step can still refuse it.
 * m_tracking and m_touchId tie these calls together, and other fingers are ignored meanwhile.
 */
#include "ui/menu/MySceneMenu.h"

#include <iterator>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/scene/KScene.h"
#include "ui/system/MyLanguageAtlas.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

using Step = MyTutorialStep;

// The two limits work differently: visibleAbove is exclusive and tested once, when the bar is
// built, while acceptedFrom is inclusive and tested at a press until the tutorial is finished. A
// button can thus be visible and still refuse. With limits 10 and 12, step 10 hides it, step 11
// shows it without effect and step 12 lets it work.
struct ButtonRow {
    const char* on;
    const char* off;
    int sceneIndex;
    // Shown once the stored step is above this.
    int visibleAbove;
    // A press counts from this step on.
    int acceptedFrom;
    const char* newKey;  // null: the button never shows news
};

// By MenuItemId - 1.
constexpr ButtonRow kButtons[] = {
    {"system_menu_floor_on.png", "system_menu_floor_off.png", kSceneMain, Step::kShowFarmButton,
     Step::kMissionFarmStart, nullptr},
    {"system_menu_farm_on.png", "system_menu_farm_off.png", kSceneFarm, Step::kShowFarmButton,
     Step::kMissionFarmStart, nullptr},
    {"system_menu_menu_on.png", "system_menu_menu_off.png", kSceneMenuCreate, Step::kAddFoodstuff,
     Step::kMissionMenuCreateStart, MySceneMenu::kNewMenuKey},
    {"system_menu_shopping_on.png", "system_menu_shopping_off.png", kSceneShopping,
     Step::kMenuCreateSuccess, Step::kMissionBuyTableSetStart, MySceneMenu::kNewShopKey},
    {"system_menu_apps_on.png", "system_menu_apps_off.png", kSceneSetting,
     Step::kMissionBuyTableSetEnd, Step::kMissionBuyTableSetEnd, MySceneMenu::kNewAppsKey},
};
constexpr int kButtonCount = static_cast<int>(std::size(kButtons));

constexpr const char* kNewMark = "system_menu_label_new.png";

// Five buttons 105 wide, 107 apart, in a row of 525 with 8 to spare.
constexpr float kRowWidth = 525;
constexpr float kRowSpare = 8;
// Four spacings and one button make 4 * 107 + 105 = 533, equal to kRowWidth + kRowSpare; the row
// stays centred only if these values change together.
constexpr float kButtonSpacing = 107;
constexpr float kButtonHalfWidth = 52.5f;
constexpr float kRowRaise = 2;

// The NEW mark sits tilted on the button's upper left corner.
constexpr float kMarkInset = 7;
constexpr float kMarkHeight = 72;
constexpr float kMarkTilt = -22;
constexpr float kMarkBlink = 0.7f;

}  // namespace

MySceneMenu* MySceneMenu::create(MySceneMenuEventListener* listener, int current, eng::Vec2 origin,
                                 eng::Size contentSize, eng::Size size) {
    return eng::create<MySceneMenu>(listener, current, origin, contentSize, size);
}

bool MySceneMenu::init(MySceneMenuEventListener* listener, int current, eng::Vec2 origin,
                       eng::Size contentSize, eng::Size size) {
    if (listener == nullptr || !eng::Layer::init()) return false;
    m_listener = listener;
    m_language = eng::Language::current();
    const int step = MyTutorialStep::current();
    m_tutorialFinished = step == MyTutorialStep::kAllFinish;
    m_current = current;
    m_barSize = size;
    m_barRect = eng::Rect(origin.x, origin.y, contentSize.width, kBarHeight);

    const MyLanguageAtlas atlas("image/system_menu", m_language);
    eng::Texture* texture = eng::TextureCache::shared().add(atlas.image);
    if (texture == nullptr || !eng::FrameCache::shared().addFramesFromFile(atlas.plist, texture)) {
        return false;
    }
    // The batch is built on the atlas texture, so the button looks and NEW marks added to it have
    // to be frames of that atlas.
    m_batch = eng::SpriteBatch::create(texture);
    if (!m_batch) return false;
    m_batch->setContentSize(size);
    m_batch->setAnchorPoint({0, 0});
    m_batch->setPosition(0, 0);
    addChild(m_batch);

    // The lower left corner of the first button. With origin.x 0 and a content width of 640 it is
    // (640 - 533) / 2 = 53.5, which puts the button centres at 106, 213, 320, 427 and 534, the
    // third in the middle.
    eng::Vec2 at(origin.x + (contentSize.width - kRowWidth - kRowSpare) / 2, origin.y + kRowRaise);
    for (int id = 1; id <= kButtonCount; ++id, at.x += kButtonSpacing) {
        if (!addMenu(id, at, step)) return false;
    }

    setContentSize(size);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

bool MySceneMenu::addMenu(int id, eng::Vec2 at, int step) {
    const ButtonRow& row = kButtons[id - 1];
    eng::FrameCache& frames = eng::FrameCache::shared();
    eng::SpriteFrame* onFrame = frames.get(row.on);
    eng::SpriteFrame* offFrame = frames.get(row.off);
    if (onFrame == nullptr || offFrame == nullptr) return false;
    eng::Sprite* on = eng::Sprite::createWithSpriteFrame(onFrame);
    eng::Sprite* off = eng::Sprite::createWithSpriteFrame(offFrame);
    for (eng::Sprite* look : {on, off}) {
        look->setAnchorPoint({0.5f, 0});
        look->setPosition(at.x + kButtonHalfWidth, at.y);
        m_batch->addChild(look, 1);
    }
    m_buttons.push_back(std::make_unique<MySceneMenuContainer>(id, id == m_current, on, off,
                                                               step > row.visibleAbove));
    const bool hasNews = row.newKey && eng::Settings::shared().getBool(row.newKey, false);
    // The mark has to come before setNew, because addNewLabel returns early for a button that
    // already counts as new. The current screen's button records its news without getting a mark.
    if (id != m_current && hasNews) addNewLabel(id);
    m_buttons.back()->setNew(hasNews);
    return true;
}

MySceneMenuContainer* MySceneMenu::find(int id) const {
    const bool listed = id >= 1 && id <= static_cast<int>(m_buttons.size());
    return listed ? m_buttons[id - 1].get() : nullptr;
}

bool MySceneMenu::addNewLabel(int id) {
    MySceneMenuContainer* button = find(id);
    if (button == nullptr) return false;
    if (button->isNew()) return true;
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kNewMark);
    if (mark) {
        const eng::Vec2 at = button->position();
        // Half the mark's width turns a left edge into a centre. For a button centred on 106 the
        // left edge is 53.5, and the mark's, before the tilt, is 46.5.
        mark->setPosition(at.x - kButtonHalfWidth - kMarkInset + mark->contentSize().width / 2,
                          at.y + kMarkHeight);
        mark->setRotation(kMarkTilt);
        // Neighbours blink in turn: odd buttons start unseen, even ones seen.
        const bool startsUnseen = id % 2 == 1;
        mark->setOpacity(startsUnseen ? 0 : 255);
        // Each half lasts 0.7 s, so a blink takes 1.4 s. The sequence starts from the opacity just
        // set and returns to it, so the loop repeats without a jump.
        eng::Action* blink =
            startsUnseen ? eng::sequence({eng::fadeIn(kMarkBlink), eng::fadeOut(kMarkBlink)})
                         : eng::sequence({eng::fadeOut(kMarkBlink), eng::fadeIn(kMarkBlink)});
        mark->runAction(eng::repeatForever(blink));
        m_batch->addChild(mark, 2);
    }
    button->setNew(true);
    return true;
}

bool MySceneMenu::addButton(int id) {
    MySceneMenuContainer* button = find(id);
    if (button == nullptr) return false;
    // The button is already active when the listener hears of it. The callback keeps a plain
    // pointer to the bar, which must still exist when the flight ends.
    button->startAddAnimation(m_barSize, [this, id] { m_listener->onCompleteAddMenu(id); });
    return true;
}

MySceneMenuContainer* MySceneMenu::buttonAt(eng::Vec2 point) {
    for (auto& button : m_buttons) {
        // A button not yet opened is hidden but still has a bounding box, so the active test must
        // keep it from being hit.
        if (button->isActive() && button->contains(point)) return button.get();
    }
    return nullptr;
}

void MySceneMenu::dimOthers(const MySceneMenuContainer* under) {
    for (auto& button : m_buttons) {
        // Inactive buttons must be skipped, since showLit(false) would make their normal picture
        // visible. The current button keeps its lit look wherever the finger goes.
        if (button.get() != under && button->isActive() && !button->isCurrent()) {
            button->showLit(false);
        }
    }
}

bool MySceneMenu::onTouchBegan(eng::Touch* touch) {
    if (!m_accepting || m_tracking || !isVisibleOnStage()) return false;
    const eng::Vec2 point = touch->locationInNode(this);
    if (!m_barRect.contains(point)) return false;
    MySceneMenuContainer* hit = buttonAt(point);
    if (hit == nullptr) return false;
    hit->showLit(true);
    if (m_highlighted && m_highlighted != hit && m_highlighted->isActive() &&
        !m_highlighted->isCurrent()) {
        m_highlighted->showLit(false);
    }
    m_highlighted = hit;
    m_tracking = true;
    m_touchId = touch->id();
    return true;
}

void MySceneMenu::onTouchMoved(eng::Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    MySceneMenuContainer* under = buttonAt(touch->locationInNode(this));
    // Dimming comes before the null test, so a finger that slides off the buttons puts out the one
    // it left. Tracking goes on, and sliding back lights a button again.
    dimOthers(under);
    if (under == nullptr) return;
    under->showLit(true);
    if (m_highlighted && m_highlighted != under && m_highlighted->isActive() &&
        !m_highlighted->isCurrent()) {
        m_highlighted->showLit(false);
    }
    m_highlighted = under;
}

void MySceneMenu::onTouchEnded(eng::Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    // Tracking is closed before the press is handled, so the bar is ready for a new touch whatever
    // the listener does. The button under the release counts, even if the touch began on another.
    m_tracking = false;
    m_highlighted = nullptr;
    MySceneMenuContainer* under = buttonAt(touch->locationInNode(this));
    dimOthers(under);
    if (under == nullptr) return;
    // A refused press leaves its button lit.
    under->showLit(true);
    onMenuPressed(under->getId());
}

void MySceneMenu::onTouchCancelled(eng::Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    // No press follows; clearing the flag is what lets the next touch begin.
    m_tracking = false;
    m_highlighted = nullptr;
}

void MySceneMenu::onMenuPressed(int id) {
    // Accepting is tested again here because it may have been switched off after the touch began.
    if (!m_accepting || id == m_current) return;
    // The screen that shows the bar leaves only once settled: not on a frame on which it has
    // asked for a new mode, nor between two scenes.
    const auto* host = dynamic_cast<const KScene*>(m_listener);
    // A listener that is not a KScene yields null from the cast and skips this test.
    if (host && host->isTransitionMode()) return;
    const ButtonRow& row = kButtons[id - 1];
    // The step is read again at the press because the tutorial may advance while the bar stands.
    // Once the end has been seen, the flag stays set and the step is no longer read.
    if (!m_tutorialFinished) {
        const int step = MyTutorialStep::current();
        m_tutorialFinished = step == MyTutorialStep::kAllFinish;
        if (!m_tutorialFinished && step < row.acceptedFrom) return;
    }
    m_listener->onChangeScene(row.sceneIndex);
    MySounds::playEffect(MySounds::kCursor);
}
