#pragma once

#include "model/stock/MyCookwareContainer.h"
#include "screens/town/MyShoppingCookwareScrollViewCell.h"
#include "screens/town/MyShoppingCookwareScrollViewCellState.h"
#include "screens/town/MyShoppingPickList.h"
#include "screens/town/MyShoppingPickScrollView.h"

class SceneShoppingCookware;

// The cookware shop's body: every piece not owned yet that the shop rank allows, in id order.
// Buying a piece that opens recipe books ends with the news that the bookstore has new tips.
class MyShoppingCookwareScrollView : public MyShoppingPickScrollView,
                                     public MyCookwareIterateHandler {
public:
    using List =
        MyShoppingPickList<MyShoppingCookwareScrollViewCell, MyShoppingCookwareScrollViewCellState>;
    static const MyShoppingLook kLook;

    // Null without a scene or without the shop's pictures.
    static MyShoppingCookwareScrollView* create(SceneShoppingCookware* scene,
                                                const MyShoppingGeometry& geometry);
    bool init() override { return false; }
    bool init(SceneShoppingCookware* scene, const MyShoppingGeometry& geometry);

    // The lowest shop rank at which a piece is sold; above 10 for none.
    static int minimumRank(MyCookwareItem::CookwareId id);

    bool onIterate(MyCookwareContainer* container, MyCookwareItem& item, void* context) override;

    List* getPickList() const { return m_list; }

protected:
    void onPressedOk() override;

private:
    SceneShoppingCookware* m_cookwareScene = nullptr;
    int m_rank = 1;
    eng::Ref<List> m_list;
};
