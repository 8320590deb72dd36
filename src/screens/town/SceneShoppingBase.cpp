/*
 * Builds the frame a shop screen stands on and moves it between idle and talk. A derived scene's
 * onCreate calls buildShop first, since the later steps use the shop pointer stored there, and
 * then either opens a talk or goes idle. A talk locks the list through showTalk; its end comes
 * back through onHideTutorialLayer, which unlocks the list and lets closeTalk return the screen to
 * idle.
 */
#include "screens/town/SceneShoppingBase.h"

#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "ui/tutorial/MyExplanationFlag.h"

namespace {
// Later numbers draw over earlier ones: the toast covers the list and the banner strip covers
// both. Explanations bring their own z from the derived scene.
constexpr int kZBody = 1;
constexpr int kZToast = 10;
constexpr int kZBanner = 20;
// A talk sits this far under the valid area's bottom.
}  // namespace

MyShoppingGeometry SceneShoppingBase::geometry() const {
    AppSetting* setting = AppSetting::sharedSetting();
    return {getBackgroundContentSize(), getValidGameContentOrigin(), getValidGameContentSize(),
            setting->getAdBannerHeight(), setting->getStatusBarHeight()};
}

bool SceneShoppingBase::buildShop(eng::Layer* body, MyShoppingBody* shop) {
    // The shops pass the result of create() straight in, so a list that couldn't be built arrives
    // here as null and makes their onCreate return false.
    if (body == nullptr || shop == nullptr) return false;
    const eng::Size& size = getBackgroundContentSize();
    const eng::Vec2& origin = getValidGameContentOrigin();
    // The shops pass one object as both arguments. m_shop is a plain pointer and relies on the
    // reference held in m_body.
    m_body = body;
    m_shop = shop;
    body->setPosition(0, 0);
    getContentLayer()->addChild(body, kZBody);
    // The second argument is the top edge of the valid area: an origin at y 100 with a height of
    // 800 gives 900. Without a toast the shop still opens, and its notifications do nothing.
    m_toast = MyNotificationLayer::create(size, origin.y + getValidGameContentSize().height);
    if (m_toast) getContentLayer()->addChild(m_toast, kZToast);
    m_banner =
        MyVornakestBannerLayer::create(size, AppSetting::sharedSetting()->getAdBannerHeight());
    if (m_banner) {
        m_banner->setPosition(0, 0);
        getContentLayer()->addChild(m_banner, kZBanner);
    }
    return true;
}

void SceneShoppingBase::openWithExplanation(ExplanationId id, int z) {
    // Stored before anything is shown, because onHideTutorialLayer recognises the explanation by
    // comparing against this id.
    m_explanation = id;
    m_explanationZ = z;
    if (MyExplanationFlag::isClosed(id)) {
        setNextMode(kModeIdle);
        return;
    }
    constructExplanationLayer(getValidGameContentOrigin(), getValidGameContentSize(), id);
}

void SceneShoppingBase::constructExplanationLayer(const eng::Vec2& validOrigin,
                                                  const eng::Size& validSize, ExplanationId id) {
    showTalk(MyExplanationLayer::create(this, id, validOrigin, validSize), m_explanationZ);
}

void SceneShoppingBase::showTalk(MyTutorialSpeakLayer* talk, int z) {
    setNextMode(kModeTalk);
    m_talk = talk;
    if (!m_talk) return;
    m_talk->showOver(getContentLayer(), getValidGameContentOrigin().y, z);
    // Needs a shop, so buildShop must have succeeded before any talk is shown.
    m_shop->setTouchEnabledTableView(false);
}

void SceneShoppingBase::onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) {
    // Another talk's id skips the mark and the unlocking, so a scene with its own talk must unlock
    // the list itself.
    if (id == m_explanation) {
        MyExplanationFlag::markClosed(id);
        m_shop->setTouchEnabledTableView(true);
    }
    closeTalk(layer);
}

void SceneShoppingBase::closeTalk(MyTutorialSpeakLayer* layer) {
    setNextMode(kModeIdle);
    if (layer) layer->setVisible(false);
    eng::Settings::shared().flush();
}

void SceneShoppingBase::onBackPressed(int mode) {
    // A talk, or a mode that a derived scene adds, swallows the key. The transition test covers
    // the time when a change is under way while the mode still reads idle.
    if (mode == kModeIdle && !isTransitionMode() && m_shop) m_shop->backScene();
}

void SceneShoppingBase::onChangeScene(int sceneIndex) { changeScene(sceneIndex, false); }

void SceneShoppingBase::showNotificationWarning(const char* text) {
    if (m_toast) m_toast->showWarning(text);
}

void SceneShoppingBase::showNotificationInformation(const char* text) {
    if (m_toast) m_toast->showInformation(text);
}
