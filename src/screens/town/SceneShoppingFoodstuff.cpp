/*
 * Puts the tabbed list into the shared shop frame, then opens with explanation 3, or idle once
 * that was closed.
 */
#include "screens/town/SceneShoppingFoodstuff.h"

namespace {
constexpr ExplanationId kExplanation = 3;
constexpr int kZExplanation = 40;
}  // namespace

SceneShoppingFoodstuff* SceneShoppingFoodstuff::scene() {
    return eng::create<SceneShoppingFoodstuff>();
}

bool SceneShoppingFoodstuff::onCreate(int, const KSceneParameter&) {
    m_tabLayer = MyShoppingFoodstuffScrollViewTab::create(this, geometry());
    // A null tab layer is refused here, before any talk needs it.
    if (!buildShop(m_tabLayer, m_tabLayer)) return false;
    openWithExplanation(kExplanation, kZExplanation);
    return true;
}
