#pragma once

#include "model/menu/MyRecipeContainer.h"
#include "screens/town/MyShoppingPickList.h"
#include "screens/town/MyShoppingPickScrollView.h"
#include "screens/town/MyShoppingRecipeScrollViewCell.h"
#include "screens/town/MyShoppingRecipeScrollViewCellState.h"

class SceneShoppingRecipe;

// The recipe-book shop's body: every book not bought yet whose shop rank and cookware are
// there. A paid purchase marks menu creation NEW on the menu bar.
class MyShoppingRecipeScrollView : public MyShoppingPickScrollView,
                                   public MyRecipeContainerIterateHandler {
public:
    using List =
        MyShoppingPickList<MyShoppingRecipeScrollViewCell, MyShoppingRecipeScrollViewCellState>;
    static const MyShoppingLook kLook;

    // Null without a scene or without the shop's pictures.
    static MyShoppingRecipeScrollView* create(SceneShoppingRecipe* scene,
                                              const MyShoppingGeometry& geometry);
    bool init() override { return false; }
    bool init(SceneShoppingRecipe* scene, const MyShoppingGeometry& geometry);

    // Whether the book's gate is open at the rank with the cookware owned now.
    static bool isOnSale(MyRecipeItem::BookId id, int rank);

    bool onIterate(MyRecipeContainer* container, MyRecipeItem& book, void* context) override;

    List* getPickList() const { return m_list; }

protected:
    void onPressedOk() override;

private:
    eng::Ref<List> m_list;
};
