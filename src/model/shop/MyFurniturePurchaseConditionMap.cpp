/*
 * Turns the current tables and showcases into a map of offers by id, once, in the constructor.
 * Both are first grouped and counted, then the groups become offers, and the second showcase's
 * offer is added last. The map doesn't follow later changes of the floor; a fresh one has to be
 * built for that.
 */
#include "model/shop/MyFurniturePurchaseConditionMap.h"

#include "model/game/MyGameManager.h"

MyFurniturePurchaseConditionMap::MyFurniturePurchaseConditionMap() { collect(); }

void MyFurniturePurchaseConditionMap::collect() {
    MyGameManager* game = MyGameManager::sharedManager();
    std::map<TableId, int> tables;
    game->getFloorContainer()->iterate([&](const std::shared_ptr<MyTable>& table, int) {
        ++tables[table->getTableSetId()];
        return true;
    });
    for (const auto& [tableId, count] : tables) {
        const FurnitureId id = MyFurniturePurchaseCondition::convertFromTableId(tableId);
        // try_emplace keeps the first offer under an id. Table ids other than 0 all become kNone,
        // so of those only the lowest gets in.
        m_conditions.try_emplace(id,
                                 std::make_shared<MyTablePurchaseCondition>(id, tableId, count));
    }

    std::map<ShowcaseGrade, MyShowcaseCounter> grades;
    game->getShowcaseContainer()->iterate([&](std::shared_ptr<MyShowCase> showcase, int) {
        auto [it, added] = grades.try_emplace(showcase->getGrade(), showcase);
        // try_emplace has already put the showcase into a new group; adding it again would count
        // it twice.
        if (!added) it->second.add(showcase);
        return true;
    });
    for (const auto& [grade, counter] : grades) {
        const FurnitureId id = MyFurniturePurchaseCondition::convertFromShowcaseGrade(grade);
        m_conditions.try_emplace(id, std::make_shared<MyShowcasePurchaseCondition>(
                                         id, grade, counter.getSize(), counter));
    }

    // Made even when two showcases stand; isLimit() does the locking. Id 1 is still free here,
    // since the groups above yield only -1, 0 and 2 to 7.
    m_conditions.try_emplace(
        MyFurniturePurchaseCondition::kNewShowcase,
        std::make_shared<MyShowcasePurchaseCondition>(MyFurniturePurchaseCondition::kNewShowcase,
                                                      MyShowcaseGrade::kLowest));
}

std::shared_ptr<MyFurniturePurchaseCondition> MyFurniturePurchaseConditionMap::getCondition(
    FurnitureId id) const {
    auto it = m_conditions.find(id);
    return it == m_conditions.end() ? nullptr : it->second;
}

bool MyFurniturePurchaseConditionMap::iterate(
    const std::function<bool(FurnitureId, std::shared_ptr<MyFurniturePurchaseCondition>)>& visit)
    const {
    if (!visit) return false;
    for (const auto& [id, condition] : m_conditions) {
        if (condition && !visit(id, condition)) return false;
    }
    return true;
}
