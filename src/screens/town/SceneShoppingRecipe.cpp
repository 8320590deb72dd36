/*
 * Puts the recipe-book list into the shared shop frame, then opens with explanation 5, or idle
 * once that was closed.
 */
#include "screens/town/SceneShoppingRecipe.h"

namespace {
constexpr ExplanationId kExplanation = 5;
constexpr int kZExplanation = 40;
}  // namespace

SceneShoppingRecipe* SceneShoppingRecipe::scene() { return eng::create<SceneShoppingRecipe>(); }

bool SceneShoppingRecipe::onCreate(int, const KSceneParameter&) {
    m_scrollView = MyShoppingRecipeScrollView::create(this, geometry());
    // Must come before the explanation, which locks the list stored here.
    if (!buildShop(m_scrollView, m_scrollView)) return false;
    openWithExplanation(kExplanation, kZExplanation);
    return true;
}
