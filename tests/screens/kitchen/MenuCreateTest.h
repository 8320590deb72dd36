#pragma once

#include <string>
#include <vector>

#include "screens/kitchen/KitchenTest.h"
#include "screens/kitchen/MyMenuCreateCookwareScrollView.h"
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewTab.h"
#include "screens/kitchen/SceneMenuCreate.h"

namespace kitchentest {

// Menu creation on a new game whose tutorial is over, reached from a probe of the floor.
class MenuCreateTest : public KitchenTest {
protected:
    // The kitchen's scenes with menu creation among them.
    MenuCreateTest() : KitchenTest({kSceneCooking, kSceneMenu, kSceneMenuCreate}) {}

    SceneMenuCreate* workbench(int from = kSceneMain) {
        SceneMenuCreate* scene = open<SceneMenuCreate>(kSceneMenuCreate, from);
        EXPECT_TRUE(scene);
        if (scene) bench = scene->getWorkbench();
        return scene;
    }
    // Found, with that many units.
    static void stock(MyFoodstuffItem::StuffId id, int units) {
        MyFoodstuffItem* stuff = game().getFoodstuffContainer()->getItem(id);
        stuff->setDiscoverd(true, true);
        stuff->setSize(units);
    }
    static int units(MyFoodstuffItem::StuffId id) {
        return game().getFoodstuffContainer()->getItem(id)->getSize();
    }
    static void own(MyCookwareItem::CookwareId id) {
        game().getCookwareContainer()->getItem(id)->setPurchased(true);
    }
    MyMenuCreateFoodstuffScrollViewTab* foodstuffPicker() const {
        return bench->getFoodstuffPicker();
    }
    MyMenuCreateCookwareScrollView* cookwarePicker() const { return bench->getCookwarePicker(); }
    // Taps row idx of a list, which must be in view.
    void tapRow(MyScrollViewBase* list, std::size_t idx) {
        tap(list->getTableView()->cellAtIndex(idx));
    }
    // Opens the foodstuff picker, taps the rows given as (kind, row) and presses OK.
    void pickFoodstuffs(const std::vector<std::pair<int, std::size_t>>& rows) {
        tap(bench->getFoodstuffPanel());
        for (const auto& [kind, idx] : rows) {
            tap(foodstuffPicker()->getTab(kind));
            tapRow(foodstuffPicker()->getList(kind), idx);
        }
        foodstuffPicker()->onPressedMenuOk(nullptr);
        frames(2);
    }
    void pickCookware(std::size_t row) {
        tap(bench->getCookwarePanel());
        tapRow(cookwarePicker(), row);
        cookwarePicker()->onPressedMenuOk(nullptr);
        frames(2);
    }
    std::string toast() const { return bench->getToast()->getText()->string(); }
    // What the probe scene that came next was handed, by key.
    std::map<int, std::string> handedOn() {
        fwtest::ProbeScene* next = current();
        return next ? next->parameterSeen : std::map<int, std::string>{};
    }

    MyMenuCreateFoodstuffLayer* bench = nullptr;
};

}  // namespace kitchentest
