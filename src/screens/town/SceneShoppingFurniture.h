#pragma once

#include "screens/town/MyShoppingFurnitureScrollView.h"
#include "screens/town/SceneShoppingBase.h"

// Scene 14: the furniture shop. Arriving at the tutorial's step 14, the talk that sends the
// player for the table set comes first.
class SceneShoppingFurniture : public SceneShoppingBase {
public:
    static SceneShoppingFurniture* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    // The talk of step 14 over the list.
    void constructTutorialLayer(const eng::Vec2& validOrigin, const eng::Size& validSize);
    // Only the talk of step 14 is answered.
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) override;

    MyShoppingFurnitureScrollView* getScrollView() const { return m_scrollView; }

private:
    int m_tutorialStep = -1;
    eng::Ref<MyShoppingFurnitureScrollView> m_scrollView;
};
