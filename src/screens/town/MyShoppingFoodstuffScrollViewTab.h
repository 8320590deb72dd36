#pragma once

#include <vector>

#include "model/stock/MyFoodstuffContainer.h"
#include "screens/town/MyShoppingBody.h"
#include "screens/town/MyShoppingFoodstuffScrollView.h"
#include "screens/town/MyShoppingFrame.h"
#include "ui/list/MyScrollViewTab.h"

class SceneShoppingFoodstuff;

// The foodstuff shop's body: all 73 foodstuffs under four tabs by kind, the units picked on
// each tab's badge, the shop's frame with the running total, back and OK. OK buys the picks
// of all four tabs together.
class MyShoppingFoodstuffScrollViewTab : public MyScrollViewTabBase,
                                         public MyFoodstuffIterateHandler,
                                         public MyShoppingBody {
public:
    static constexpr int kKindCount = 4;
    static const MyShoppingLook kLook;

    // Null without a scene or without the shop's pictures.
    static MyShoppingFoodstuffScrollViewTab* create(SceneShoppingFoodstuff* scene,
                                                    const MyShoppingGeometry& geometry);
    using MyScrollViewTabBase::init;
    bool init(SceneShoppingFoodstuff* scene, const MyShoppingGeometry& geometry);

    bool onIterate(MyFoodstuffContainer* container, MyFoodstuffItem& item, void* context) override;
    // A unit picked (a positive price) or dropped, on the list's kind.
    void addPrice(MyShoppingFoodstuffScrollView* list, int amount);

    void onPressedMenuOk(eng::MenuItem* sender);
    void onPressedMenuBack(eng::MenuItem* sender);
    void backScene() override;
    void setTouchEnabledTableView(bool enabled) override;

    int getTotal() const { return m_total; }
    MyShoppingFoodstuffScrollView* getFoodstuffList(int kind) const;
    MyShoppingPaymentLayer* getPaymentLayer() const { return m_frame.getPaymentLayer(); }
    eng::Menu* getMenu() const { return m_frame.getMenu(); }

private:
    bool addTabs(const MyShoppingGeometry& geometry);

    SceneShoppingFoodstuff* m_scene = nullptr;
    MyShoppingFrame m_frame;
    int m_total = 0;
};
