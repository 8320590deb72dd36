#pragma once

#include "screens/town/MyShoppingFoodstuffScrollViewTab.h"
#include "screens/town/SceneShoppingBase.h"

// Scene 12: the foodstuff wholesale shop. The first visit begins with its explanation.
class SceneShoppingFoodstuff : public SceneShoppingBase {
public:
    static SceneShoppingFoodstuff* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;

    MyShoppingFoodstuffScrollViewTab* getTabLayer() const { return m_tabLayer; }

private:
    eng::Ref<MyShoppingFoodstuffScrollViewTab> m_tabLayer;
};
