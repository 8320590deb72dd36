/*
 * Shows the menu book between a top and a bottom band and holds the menu creation scene's
 * workbench values meanwhile. onCreate reads them from the scene parameter, and the back button
 * writes them to the shared parameter before it changes scene. The tab layer gets the bands'
 * heights as its margins, so its tabs and lists fit between them.
 */
#include "screens/kitchen/SceneMenu.h"

#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/scene/KSceneManager.h"
#include "screens/kitchen/MyKitchenLook.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {

// The bands' heights beyond the status bar above and the banner below.
constexpr float kTopBand = 56;
constexpr float kBottomBand = 91;
constexpr float kTitleLift = 10;
constexpr float kButtonLift = 8;

}  // namespace

SceneMenu* SceneMenu::scene() { return eng::create<SceneMenu>(); }

// The fill with -1 matches the default used in onCreate, so a visit from another scene holds the
// same values as one whose keys were absent.
SceneMenu::SceneMenu() : m_language(eng::Language::current()) { m_workbench.fill(-1); }

bool SceneMenu::onCreate(int prevIndex, const KSceneParameter& parameter) {
    if (prevIndex == kSceneMenuCreate) {
        for (int key = 0; key < kWorkbenchKeys; ++key) {
            m_workbench[key] = parameter.getInt(key, -1);
        }
    }
    if (!MyKitchenLook::addBackdrop(m_cache, getContentLayer())) return false;

    AppSetting* setting = AppSetting::sharedSetting();
    const float banner = setting->getAdBannerHeight();
    const eng::Size size = getBackgroundContentSize();
    const float top = setting->getStatusBarHeight() + kTopBand;
    const float bottom = banner + kBottomBand;
    eng::Layer* content = getContentLayer();

    eng::ColorLayer* topBand = eng::ColorLayer::create(MyKitchenLook::kBand, size.width, top);
    topBand->setPosition(0, size.height - top);
    content->addChild(topBand, 2);
    // The title may be missing and the scene still opens; the back button and the lists are
    // required.
    if (eng::Sprite* title = m_cache.createSprite("image/menu_title.png")) {
        // With a height of 960 and a top band of 96, a title 36 high is centred at 960 - 96 + 10 +
        // 18 = 892, its lower edge 10 above the band's.
        title->setPosition(size.width / 2,
                           size.height - top + kTitleLift + title->contentSize().height / 2);
        content->addChild(title, 3);
    }
    content->addChild(eng::ColorLayer::create(MyKitchenLook::kBand, size.width, bottom), 2);

    eng::MenuItemImage* back = m_cache.createMenuItemImage(
        "cooking_button_back_off.png", "cooking_button_back_on.png", this, &SceneMenu::onMenuBack);
    if (back == nullptr) return false;
    back->setPosition(size.width / 2, banner + kButtonLift + back->contentSize().height / 2);
    m_backMenu = eng::Menu::create({back});
    m_backMenu->setContentSize(size);
    m_backMenu->setAnchorPoint({0, 0});
    m_backMenu->setPosition(0, 0);
    content->addChild(m_backMenu, 3);

    // Without its lists the book has nothing to show: the scene is not made.
    m_tabLayer = MyMenuScrollViewTab::create(size, top, bottom);
    if (!m_tabLayer) return false;
    m_tabLayer->setPosition(getValidGameContentOrigin().x, 0);
    content->addChild(m_tabLayer, 1);

    setNextMode(kModeShowing);
    return true;
}

void SceneMenu::onMenuBack(eng::MenuItem*) {
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    KSceneParameter& parameter = KSceneManager::sharedManager()->getSceneParameter();
    // Writes the same keys that onCreate reads, so the values go back unchanged.
    for (int key = 0; key < kWorkbenchKeys; ++key) parameter.add(key, m_workbench[key]);
    changeScene(kSceneMenuCreate, false);
}

void SceneMenu::onBackPressed(int mode) {
    if (mode != kModeShowing) return;
    MySounds::playEffect(MySounds::kCursor);
    changeScene(kSceneMenuCreate, false);
}
