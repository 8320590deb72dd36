/*
 * Runs the furniture shop, whose opening depends on the tutorial step instead of a first-visit
 * flag. The step is read on arrival, the list is built, and then the talk is shown or the shop
 * goes idle.
 */
#include "screens/town/SceneShoppingFurniture.h"

#include "ui/tutorial/MyTutorialStep.h"

namespace {
constexpr int kZTalk = 20;
}  // namespace

SceneShoppingFurniture* SceneShoppingFurniture::scene() {
    return eng::create<SceneShoppingFurniture>();
}

bool SceneShoppingFurniture::onCreate(int, const KSceneParameter&) {
    // Kept for the whole visit: it decides whether a talk opens and is also the id the talk is
    // created with.
    m_tutorialStep = MyTutorialStep::current();
    m_scrollView = MyShoppingFurnitureScrollView::create(this, geometry());
    if (!buildShop(m_scrollView, m_scrollView)) return false;
    if (m_tutorialStep == MyTutorialStep::kGoingFuniture) {
        constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
    } else {
        setNextMode(kModeIdle);
    }
    return true;
}

void SceneShoppingFurniture::constructTutorialLayer(const eng::Vec2& validOrigin,
                                                    const eng::Size& validSize) {
    showTalk(MyTutorialSpeakLayer::create(this, m_tutorialStep, validOrigin, validSize), kZTalk);
}

void SceneShoppingFurniture::onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) {
    if (id != MyTutorialStep::kGoingFuniture) return;
    // The base handler wouldn't unlock the list, as openWithExplanation isn't used here and its
    // stored id stays -1.
    shop()->setTouchEnabledTableView(true);
    closeTalk(layer);
}
