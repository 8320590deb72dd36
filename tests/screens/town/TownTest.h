#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/game/MyShopRank.h"
#include "screens/GameScreenTest.h"
#include "screens/town/SceneShopping.h"
#include "screens/town/SceneShoppingCookware.h"
#include "screens/town/SceneShoppingFoodstuff.h"
#include "screens/town/SceneShoppingFurniture.h"
#include "screens/town/SceneShoppingRecipe.h"
#include "ui/system/MySceneIndex.h"

namespace towntest {

// The town's own screens on a new game.
class TownTest : public screenstest::GameScreenTest {
protected:
    TownTest()
        : GameScreenTest({kSceneShopping, kSceneShoppingFoodstuff, kSceneShoppingCookware,
                          kSceneShoppingFurniture, kSceneShoppingRecipe}) {}

    void SetUp() override {
        // Seeded before the game loads, so that a run repeats from its start.
        eng::Clock::seed(20241229);
        GameScreenTest::SetUp();
    }

    // Raises the experience to the first point of the rank.
    static void setRank(int rank) {
        const int wanted = MyShopRank::kSteps[rank - MyShopRank::kFirst].fromPoints;
        game().addExperiencePoints(wanted - game().getTotalExperiencePoints());
    }
    static void setMoney(int money) { game().setMoney(money); }
    // The explanations of the shops seen before.
    static void explained() {
        eng::Settings& store = eng::Settings::shared();
        for (const char* key :
             {"key_score_explanation_foodstuff_wholesale", "key_score_explanation_buy_cookware",
              "key_score_explanation_buy_precipe"}) {
            store.setBool(key, true);
        }
    }

    // Changes to the scene and lets it settle after its fade.
    template <class Scene>
    Scene* open(int index) {
        manager.changeScene(index, true);
        seconds(0.5f);
        return dynamic_cast<Scene*>(manager.getCurrentScene());
    }
    int currentIndex() const { return manager.getCurrentIndex(); }

    // The visible node showing the picture, searched front to back under root; null if none.
    static const eng::Node* findPicture(const eng::Node* root, const std::string& name) {
        if (root == nullptr || !root->isVisible()) return nullptr;
        const auto& children = root->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (const eng::Node* found = findPicture(*it, name)) return found;
        }
        auto* sprite = dynamic_cast<const eng::Sprite*>(root);
        return sprite && sprite->pictureName() == name ? root : nullptr;
    }
    const eng::Node* onScreen(const std::string& name) const {
        return findPicture(manager.getCurrentScene(), name);
    }
    void tapPicture(const std::string& name) { tap(onScreen(name)); }
    // The cell of the row as the list shows it; null while it is off screen.
    static const eng::TableViewCell* cellOf(const MyScrollViewBase* list, std::size_t idx) {
        for (const eng::Node* child : list->getTableView()->container()->children()) {
            auto* cell = dynamic_cast<const eng::TableViewCell*>(child);
            if (cell && cell->isVisible() && cell->idx() == idx) return cell;
        }
        return nullptr;
    }
    // Taps the row at a point in the cell, its middle by default.
    void tapRow(const MyScrollViewBase* list, std::size_t idx, eng::Vec2 inCell = {-1, -1}) {
        const eng::TableViewCell* cell = cellOf(list, idx);
        ASSERT_TRUE(cell) << "row " << idx;
        if (inCell.x < 0) inCell = cell->contentSize().centre();
        tap(cell->convertToWorldSpace(inCell));
    }
    // What the shop's toast says.
    static std::string toast(SceneShoppingBase* shop) {
        return shop->getNotificationLayer()->getText()->string();
    }
};

}  // namespace towntest
