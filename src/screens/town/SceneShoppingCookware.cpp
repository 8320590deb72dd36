/*
 * Runs the cookware shop and, after news of a purchase, counts the notice time in onUpdate before
 * leaving for the town map.
 */
#include "screens/town/SceneShoppingCookware.h"

#include "ui/system/MySceneIndex.h"

namespace {
constexpr ExplanationId kExplanation = 4;
constexpr int kZExplanation = 30;
}  // namespace

SceneShoppingCookware* SceneShoppingCookware::scene() {
    return eng::create<SceneShoppingCookware>();
}

bool SceneShoppingCookware::onCreate(int, const KSceneParameter&) {
    m_scrollView = MyShoppingCookwareScrollView::create(this, geometry());
    if (!buildShop(m_scrollView, m_scrollView)) return false;
    openWithExplanation(kExplanation, kZExplanation);
    return true;
}

// The base method isn't virtual, so this one only hides it: a call through a SceneShoppingBase
// pointer would show the toast without starting the timed exit.
void SceneShoppingCookware::showNotificationInformation(const char* text) {
    setNextMode(kModeNotice);
    SceneShoppingBase::showNotificationInformation(text);
}

void SceneShoppingCookware::onUpdate(int mode, float dt) {
    if (mode != kModeNotice) return;
    m_noticeTimer += dt;
    if (m_noticeTimer > kNoticeSeconds) {
        // Leaving kModeNotice ends the counting above, so the scene change is asked for once.
        setNextMode(kModeLeaving);
        changeScene(kSceneShopping, false);
        m_noticeTimer = 0;
    }
}
