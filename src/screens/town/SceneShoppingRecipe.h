#pragma once

#include "screens/town/MyShoppingRecipeScrollView.h"
#include "screens/town/SceneShoppingBase.h"

// Scene 15: the recipe-book shop. The first visit begins with its explanation.
class SceneShoppingRecipe : public SceneShoppingBase {
public:
    static SceneShoppingRecipe* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;

    MyShoppingRecipeScrollView* getScrollView() const { return m_scrollView; }

private:
    eng::Ref<MyShoppingRecipeScrollView> m_scrollView;
};
