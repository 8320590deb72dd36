/*
 * Keeps a showcase's dishes in three things that must agree: m_items by item id, one bit per slot
 * in m_slotUse, and m_limitSize from the grade. New dishes come in through addItem(), which saves
 * them and tells the listeners; rows already saved come in through addItemFromDB(), which does
 * neither. collectItems() picks what can be offered, and purchaseItem() sells a portion and frees
 * the slot with the last one.
 */
#include "model/showcase/MyShowCase.h"

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "model/menu/MyMenuTable.h"
#include "model/save/MyDatabaseManager.h"

MyShowCase::MyShowCase(int no) : MyShowCase(0, no, MyShowcaseGrade::kLowest) {}

MyShowCase::MyShowCase(long long id, int no, ShowcaseGrade grade)
    : m_id(id), m_no(no), m_grade(MyShowcaseGrade::clamp(grade)) {
    m_limitSize = MyShowcaseGrade::kRows[m_grade].slots;
}

// The index has to be 0 to 31, the width of the mask; index 2 sets the bit worth 4.
void MyShowCase::setSlotUsed(int index, bool used) {
    if (used) {
        m_slotUse |= 1u << index;
    } else {
        m_slotUse &= ~(1u << index);
    }
}

std::shared_ptr<MyShowCaseItem> MyShowCase::addItem(MyMenuItem* dish) {
    if (!dish || dish->getMenuId() <= 0 || !isEmpty()) return nullptr;
    int index = 0;
    while (index < m_limitSize && isSlotUsed(index)) ++index;
    if (index == m_limitSize) return nullptr;
    setSlotUsed(index, true);
    std::shared_ptr<MyShowCaseItem> item = constructShowcaseItem(index, dish->getMenuId());
    // constructShowcaseItem() can refuse without touching the slot, so the reservation is undone
    // here.
    if (!item) setSlotUsed(index, false);
    return item;
}

std::shared_ptr<MyShowCaseItem> MyShowCase::constructShowcaseItem(int index, MenuId menuId) {
    if (menuId <= 0 || index < 0 || index >= m_limitSize || !MyShowcaseGrade::isValid(m_grade)) {
        return nullptr;
    }
    // The item takes m_id as it stands now, so the showcase's own id has to be set before.
    auto item = std::make_shared<MyShowCaseItem>(m_id, menuId, index,
                                                 MyShowcaseGrade::kRows[m_grade].portions,
                                                 static_cast<long>(eng::Clock::now()));
    // Has to come before the insert below, which uses the id that saving gives the item.
    MyDatabaseManager::sharedManager()->addShowcaseItem(*item);
    // Two items whose rows both failed share the id 0: the second one isn't placed.
    if (!m_items.try_emplace(item->getId(), item).second) {
        setSlotUsed(index, false);
        return nullptr;
    }
    setSlotUsed(index, true);
    m_changeListeners.notify([&](auto& listener) { listener.onShowCaseItemAdd(this, item); });
    return item;
}

bool MyShowCase::addItemFromDB(std::shared_ptr<MyShowCaseItem> item) {
    if (!item || !item->isValid() || !isEmpty()) return false;
    const int index = item->getIndex();
    if (!MyMenuTable::find(item->getMenuId()) || item->getSize() < 1 || index < 0 ||
        index >= m_limitSize || isSlotUsed(index)) {
        return false;
    }
    if (!m_items.try_emplace(item->getId(), item).second) return false;
    setSlotUsed(index, true);
    return true;
}

bool MyShowCase::purchaseItem(std::shared_ptr<MyShowCaseItem> item) {
    if (!item) return false;
    auto it = m_items.find(item->getId());
    // An id alone doesn't prove identity; a different object under the same id is refused.
    if (it == m_items.end() || it->second != item) return false;
    if (item->decreaseSize() < 0) return false;
    MyGameManager::sharedManager()->getMenu()->getItem(item->getMenuId())->incrementCountOfSales();
    if (item->getSize() == 0) {
        // Listeners are told while the item is still in the map and its slot still taken.
        m_changeListeners.notify(
            [&](auto& listener) { listener.onShowCaseItemRemove(this, item); });
        setSlotUsed(item->getIndex(), false);
        // Erased by id, so nothing depends on the iterator having survived the listeners.
        m_items.erase(item->getId());
    }
    return true;
}

bool MyShowCase::collectItems(std::shared_ptr<MyShowCase> self, MyPurchaseCandidates& foods,
                              MyPurchaseCandidates& soups) {
    const MyMenu* menu = MyGameManager::sharedManager()->getMenu();
    for (const auto& [id, item] : m_items) {
        const MenuKind kind = menu->getItem(item->getMenuId())->getMenuKind();
        if (kind < 0 || kind > MyMenuItem::kKindSoup) continue;
        MyPurchaseCandidates& candidates = kind == MyMenuItem::kKindSoup ? soups : foods;
        // The maps may already hold the dish from another showcase, so the comparison below also
        // works across showcases.
        auto [it, added] = candidates.try_emplace(item->getMenuId(), self, item);
        if (added) continue;
        const MyShowCaseItem& held = *it->second.item;
        const bool older = item->getStartTime() < held.getStartTime();
        const bool sameAgeFewer =
            item->getStartTime() == held.getStartTime() && item->getSize() < held.getSize();
        // An older batch wins, and at equal age the one with fewer portions: start 100 with 5
        // portions beats start 200 with 1, and at start 100, 3 portions beat 5.
        if (older || sameAgeFewer) it->second = MyShowcaseItemPurchaseData(self, item);
    }
    return true;
}

bool MyShowCase::updateNextGrade() {
    if (m_grade >= MyShowcaseGrade::kHighest) return false;
    const ShowcaseGrade oldGrade = m_grade;
    const int oldLimit = m_limitSize;
    ++m_grade;
    updateLimitSize();
    // Saved only after grade and slots have changed, so that the new values are there to write. A
    // failed save alters only the result: the grade stays raised and the listeners are still told.
    const bool written = MyDatabaseManager::sharedManager()->updateShowcase(*this);
    m_changeListeners.notify([&](auto& listener) {
        listener.onChangeGrade(this, m_grade, oldGrade, m_limitSize, oldLimit);
    });
    return written;
}

bool MyShowCase::updateLimitSize() {
    if (!MyShowcaseGrade::isValid(m_grade)) return false;
    const int limit = MyShowcaseGrade::kRows[m_grade].slots;
    if (limit == m_limitSize) return false;
    m_limitSize = limit;
    // Keeps the bits below the limit: for 4 slots the mask is 16 - 1 = 15, bits 0 to 3.
    m_slotUse &= (1u << limit) - 1;
    return true;
}

bool MyShowCase::iterate(
    const std::function<bool(MyShowCase*, std::shared_ptr<MyShowCaseItem>)>& visit) {
    if (!visit) return false;
    for (const auto& [id, item] : m_items) {
        // visit must not sell the item's last portion: purchaseItem() would erase the entry the
        // loop stands on.
        if (!visit(this, item)) return false;
    }
    return true;
}

bool MyShowCase::findShowcaseItem(const std::shared_ptr<MyShowCaseItem>& item) const {
    if (!item) return false;
    auto it = m_items.find(item->getId());
    return it != m_items.end() && it->second == item;
}

// Works in memory only; no listener is told and no row is touched.
void MyShowCase::dispose() {
    m_items.clear();
    m_slotUse = 0;
}

bool MyShowCase::setLimitSize(int limit) {
    if (limit <= 0) return false;
    m_limitSize = limit;
    return true;
}

// Leaves the slot count alone; it follows the grade only when updateLimitSize() runs.
bool MyShowCase::setGrade(ShowcaseGrade grade) {
    if (!MyShowcaseGrade::isValid(grade)) return false;
    m_grade = grade;
    return true;
}

bool MyShowCase::setNo(int no) {
    if (no < 0) return false;
    m_no = no;
    return true;
}

bool MyShowCase::setId(long long id) {
    if (id <= 0) return false;
    m_id = id;
    return true;
}

bool MyShowCase::addChangeEventListener(MyShowCaseChangeEventListener* listener) {
    return m_changeListeners.add(listener);
}

bool MyShowCase::removeChangeEventListener(MyShowCaseChangeEventListener* listener) {
    return m_changeListeners.remove(listener);
}
