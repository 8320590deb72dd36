/*
 * Decides for each kind of shop offer whether it is locked, what it says, what it costs and what
 * buying it changes. Count, grade, language and the list of showcases are taken when the offer is
 * made, whereas isLimit() asks the game manager for the rank and the number of showcases each
 * time, so a lock can open or close during an offer's life. purchase() doesn't look at the lock or
 * the price, so the caller has to ask isLimit() first.
 */
#include "model/shop/MyFurniturePurchaseCondition.h"

#include "model/game/MyGameManager.h"
#include "model/shop/MyFurnitureTable.h"

namespace {

// Id 1 gives entry 0 and id 7 entry 6; the table set (0) and kNone (-1) fall below the range and
// give null, which callers must test before using the texts.
const MyFurnitureTable::Texts* showcaseTexts(MyFurniturePurchaseCondition::FurnitureId id) {
    const int index = id - MyFurniturePurchaseCondition::kNewShowcase;
    if (index < 0 || index >= static_cast<int>(std::size(MyFurnitureTable::kShowcaseTexts))) {
        return nullptr;
    }
    return &MyFurnitureTable::kShowcaseTexts[index];
}

}  // namespace

MyFurniturePurchaseCondition::MyFurniturePurchaseCondition(FurnitureId id, int count)
    : m_id(id), m_count(count < 0 ? 0 : count), m_japanese(eng::Language::isJapanese()) {}

bool MyFurniturePurchaseCondition::setCount(int count) {
    if (count < 0) return false;
    m_count = count;
    return true;
}

MyFurniturePurchaseCondition::FurnitureId MyFurniturePurchaseCondition::convertFromTableId(
    TableId id) {
    // Only table id 0 has an offer id; any other becomes kNone.
    return id == 0 ? kTableSet : kNone;
}

MyFurniturePurchaseCondition::FurnitureId MyFurniturePurchaseCondition::convertFromShowcaseGrade(
    ShowcaseGrade grade) {
    return MyShowcaseGrade::isValid(grade) ? grade + kFirstUpgrade : kNone;
}

MyTablePurchaseCondition::MyTablePurchaseCondition(FurnitureId id, TableId tableId, int count)
    : MyFurniturePurchaseCondition(id, count), m_tableId(tableId) {}

bool MyTablePurchaseCondition::isLimit() const {
    const auto limit =
        MyShopRank::at(MyFurnitureTable::kTablesByRank, MyGameManager::sharedManager()->getRank());
    // Rank 1 has limit 1: with one table the offer is open, with two it is locked. A rank without
    // an entry in the table locks it too.
    return !limit || getCount() > *limit;
}

const char* MyTablePurchaseCondition::getName() const { return pick(MyFurnitureTable::kTableName); }

const char* MyTablePurchaseCondition::getDescription() const {
    return pick(MyFurnitureTable::kTableDescription);
}

int MyTablePurchaseCondition::getPrice() const {
    return getCount() == MyFurnitureTable::kFreeTableCount ? 0 : MyFurnitureTable::kTablePrice;
}

bool MyTablePurchaseCondition::purchase() {
    return MyGameManager::sharedManager()->getFloorContainer()->addTable();
}

// Copies the counter's list of shared pointers, so the offer still works after the counter is
// gone.
MyShowcasePurchaseCondition::MyShowcasePurchaseCondition(FurnitureId id, ShowcaseGrade grade,
                                                         int count,
                                                         const MyShowcaseCounter& counter)
    : MyFurniturePurchaseCondition(id, count), m_grade(grade), m_showcases(counter.showcases()) {}

MyShowcasePurchaseCondition::MyShowcasePurchaseCondition(FurnitureId id, ShowcaseGrade grade)
    : MyFurniturePurchaseCondition(id, 0), m_grade(grade) {}

bool MyShowcasePurchaseCondition::isLimit() const {
    MyGameManager* game = MyGameManager::sharedManager();
    const int showcases = game->getShowcaseContainer()->getShowcaseSize();
    if (getFunitureId() == kNewShowcase) {
        return !(game->getRank() >= MyShopRank::kFirst && game->isFinishTutorial() &&
                 showcases <= 1);
    }
    // This test has to come before the last line: kUpgradeFromRank has entries for grades 0 to 4
    // only, and m_grade indexes it there.
    if (!MyShowcaseGrade::isValid(m_grade) || m_grade == MyShowcaseGrade::kHighest) return true;
    // The lowest grade can't be raised until the second showcase stands.
    if (m_grade == MyShowcaseGrade::kLowest && showcases < 2) return true;
    return game->getRank() < MyFurnitureTable::kUpgradeFromRank[m_grade];
}

const char* MyShowcasePurchaseCondition::getName() const {
    const MyFurnitureTable::Texts* texts = showcaseTexts(getFunitureId());
    return texts ? pick(texts->name) : "";
}

const char* MyShowcasePurchaseCondition::getDescription() const {
    const MyFurnitureTable::Texts* texts = showcaseTexts(getFunitureId());
    return texts ? pick(texts->description) : "";
}

int MyShowcasePurchaseCondition::getPrice() const {
    // The new-showcase offer also carries a grade, the lowest; without this test it would cost
    // 25000 instead of 2000.
    if (getFunitureId() == kNewShowcase) return MyFurnitureTable::kNewShowcasePrice;
    if (m_grade >= MyShowcaseGrade::kLowest && m_grade < MyShowcaseGrade::kHighest) {
        return MyFurnitureTable::kUpgradePrice[m_grade];
    }
    return MyFurnitureTable::kOtherUpgradePrice;
}

bool MyShowcasePurchaseCondition::purchase() {
    if (getFunitureId() == kNewShowcase) {
        return MyGameManager::sharedManager()->getShowcaseContainer()->addShowcase();
    }
    // Without showcases the loop would do nothing and report success.
    if (m_showcases.empty()) return false;
    for (const auto& showcase : m_showcases) {
        if (!showcase->updateNextGrade()) return false;
    }
    return true;
}
