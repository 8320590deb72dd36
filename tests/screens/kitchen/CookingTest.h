#pragma once

#include <string>
#include <vector>

#include "screens/kitchen/KitchenTest.h"
#include "screens/kitchen/MyCookingScrollViewCell.h"
#include "ui/tutorial/MyExplanationFlag.h"

namespace kitchentest {

// The cooking screen after the tutorial, its rarity explanation already heard, opened from the
// floor.
class CookingTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        game().setFinishTutorial(true);
        MyExplanationFlag::markClosed(SceneCooking::kRarityExplanation);
    }

    SceneCooking* cooking(int from = kSceneMain) {
        SceneCooking* scene = open<SceneCooking>(kSceneCooking, from);
        EXPECT_TRUE(scene);
        if (scene) tab = scene->getTabLayer();
        effects();
        return scene;
    }
    static void stock(MyFoodstuffItem::StuffId id, int units) {
        game().getFoodstuffContainer()->getItem(id)->setSize(units);
    }
    static int realStock(MyFoodstuffItem::StuffId id) {
        return game().getFoodstuffContainer()->getItem(id)->getSize();
    }
    MyCookingScrollView* list(MenuKind kind) const { return tab->getCookingList(kind); }
    // The cell that shows row idx of a kind's list, or null when it is out of view.
    MyCookingScrollViewCell* cell(MenuKind kind, std::size_t idx) const {
        return dynamic_cast<MyCookingScrollViewCell*>(list(kind)->getTableView()->cellAtIndex(idx));
    }
    const MyCookingScrollViewCellState& row(MenuKind kind, std::size_t idx) const {
        return *list(kind)->getRows().at(idx);
    }
    void plus(MenuKind kind, std::size_t idx) { tap(cell(kind, idx)->getPlusButton()); }
    void minus(MenuKind kind, std::size_t idx) { tap(cell(kind, idx)->getMinusButton()); }
    // The dishes of a kind's list in the order shown.
    std::vector<MenuId> order(MenuKind kind) const {
        std::vector<MenuId> ids;
        for (const auto& state : list(kind)->getRows())
            ids.push_back(state->getMenuItem()->getMenuId());
        return ids;
    }
    MyCookingScrollViewTab* tab = nullptr;
};

}  // namespace kitchentest
