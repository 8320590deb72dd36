#pragma once

#include "screens/town/MyShoppingFurnitureScrollViewCell.h"
#include "screens/town/MyShoppingFurnitureScrollViewCellState.h"
#include "screens/town/MyShoppingPickList.h"
#include "screens/town/MyShoppingPickScrollView.h"

class SceneShoppingFurniture;

// The furniture shop's body: the offers of the floor and the showcases that are not at their
// limit, the table set first. During the tutorial's step 14 the shop is left only with the
// table set.
class MyShoppingFurnitureScrollView : public MyShoppingPickScrollView {
public:
    using List = MyShoppingPickList<MyShoppingFurnitureScrollViewCell,
                                    MyShoppingFurnitureScrollViewCellState>;
    static const MyShoppingLook kLook;

    // Null without a scene or without the shop's pictures.
    static MyShoppingFurnitureScrollView* create(SceneShoppingFurniture* scene,
                                                 const MyShoppingGeometry& geometry);
    bool init() override { return false; }
    bool init(SceneShoppingFurniture* scene, const MyShoppingGeometry& geometry);

    // At step 14 the shop warns and stays, unless the table set was already taken.
    void backScene() override;

    List* getPickList() const { return m_list; }

protected:
    void onPressedOk() override;

private:
    bool isTakingTableSet() const;
    // The tutorial's table set is on the floor already (a start after a purchase whose step
    // wasn't stored): the step is stored now and the shop left.
    bool isTableSetTaken() const;
    void finishTableSet();

    int m_tutorialStep = -1;
    eng::Ref<List> m_list;
};
