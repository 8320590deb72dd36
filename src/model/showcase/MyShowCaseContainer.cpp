/*
 * Keeps the counter's showcases together with two running totals, dishes on display and slots, so
 * that reading a total needs no walk. initialize() sets the totals; after that the container,
 * listening to each showcase it adds, moves them in the on... callbacks and passes the item
 * changes on to its notice listeners. Dishes come in through addItem() and are offered to a
 * visitor's basket through collectItems().
 */
#include "model/showcase/MyShowCaseContainer.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"
#include "model/showcase/MyPurchaseItemContainer.h"

// Showcases are shared and may outlive the container, so it stops listening before it goes; a
// later event would otherwise reach a destroyed object.
MyShowCaseContainer::~MyShowCaseContainer() {
    for (const auto& showcase : m_showcases) {
        showcase->removeChangeEventListener(this);
        showcase->dispose();
    }
}

void MyShowCaseContainer::initialize(bool fromDatabase) {
    // Zeroed first, because addShowcase() adds its slots to the total.
    m_slotTotal = 0;
    m_itemTotal = 0;
    if (!fromDatabase) {
        addShowcase();
        return;
    }
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    database->loadShowcase(*this);
    // Needs the showcases from the call before, as the dishes are loaded into them.
    database->loadShowcaseItem(m_showcases);
    for (const auto& showcase : m_showcases) {
        m_itemTotal += showcase->getItemSize();
        m_slotTotal += showcase->getLimitSize();
    }
}

bool MyShowCaseContainer::addShowcase() {
    if (getShowcaseSize() >= kShowcaseLimit) return false;
    // Numbers start at 1: with one showcase present, the new one gets number 2.
    auto showcase = std::make_shared<MyShowCase>(getShowcaseSize() + 1);
    m_showcases.push_back(showcase);
    showcase->addChangeEventListener(this);
    m_slotTotal += showcase->getLimitSize();
    return MyDatabaseManager::sharedManager()->addShowcase(*showcase);
}

// Writes nothing and leaves m_slotTotal alone: initialize() sums the slots once loading is done,
// so adding them here would count them twice.
bool MyShowCaseContainer::addShowcaseFromDB(long long id, int no, ShowcaseGrade grade) {
    if (id <= 0 || getShowcaseSize() >= kShowcaseLimit) return false;
    auto showcase = std::make_shared<MyShowCase>(id, no, grade);
    m_showcases.push_back(showcase);
    showcase->addChangeEventListener(this);
    return true;
}

bool MyShowCaseContainer::addItem(MyMenuItem* dish) {
    if (!dish) return false;
    for (const auto& showcase : m_showcases) {
        // The first showcase that reports room decides the result; if its addItem() gives null,
        // the next one isn't tried.
        if (showcase->isEmpty()) return showcase->addItem(dish) != nullptr;
    }
    return false;
}

int MyShowCaseContainer::getEmptySize() const {
    int free = 0;
    for (const auto& showcase : m_showcases) free += showcase->getEmptySize();
    return free;
}

bool MyShowCaseContainer::iterate(
    const std::function<bool(std::shared_ptr<MyShowCase>, int)>& visit) const {
    if (!visit) return false;
    int position = 0;
    for (const auto& showcase : m_showcases) {
        if (!visit(showcase, position++)) return false;
    }
    return true;
}

bool MyShowCaseContainer::collectItems(MyPurchaseItemContainer& basket) {
    basket.initialize();
    MyPurchaseCandidates foods;
    MyPurchaseCandidates soups;
    for (const auto& showcase : m_showcases) showcase->collectItems(showcase, foods, soups);
    const MyMenu* menu = MyGameManager::sharedManager()->getMenu();
    for (MyPurchaseCandidates* candidates : {&foods, &soups}) {
        if (candidates->empty()) continue;
        // The empty check above must come first, since there would be no entry to step to.
        auto it = std::next(candidates->begin(),
                            eng::Clock::randomInt(static_cast<int>(candidates->size())));
        const MenuKind kind = menu->getItem(it->first)->getMenuKind();
        if (!basket.getPurchaseItem(kind)) {
            basket.setPurchaseItem(kind, it->second.showcase, it->second.item);
        }
    }
    // True even when nothing was on display, so a caller has to look in the basket.
    return true;
}

void MyShowCaseContainer::onShowCaseItemAdd(const MyShowCase*, std::shared_ptr<MyShowCaseItem>) {
    ++m_itemTotal;
    // Sent after the count has moved, so listeners get the total that includes this dish.
    m_noticeListeners.notify(
        [&](auto& listener) { listener.onAddShowcaseItem(this, m_itemTotal, m_slotTotal); });
}

void MyShowCaseContainer::onShowCaseItemRemove(const MyShowCase*, std::shared_ptr<MyShowCaseItem>) {
    m_itemTotal = std::max(0, m_itemTotal - 1);
    m_noticeListeners.notify(
        [&](auto& listener) { listener.onRemoveShowcaseItem(this, m_itemTotal, m_slotTotal); });
}

void MyShowCaseContainer::onChangeGrade(const MyShowCase*, ShowcaseGrade, ShowcaseGrade,
                                        int newSlotLimit, int oldSlotLimit) {
    // Only the difference is added: going from grade 2 to 3 turns 4 slots into 8 and adds 4, while
    // 3 to 4 keeps 8 and adds 0.
    m_slotTotal += newSlotLimit - oldSlotLimit;
}

bool MyShowCaseContainer::addShowcaseNoticeEventListener(MyShowcaseNoticeEventListener* listener) {
    return m_noticeListeners.add(listener);
}

bool MyShowCaseContainer::removeShowcaseNoticeEventListener(
    MyShowcaseNoticeEventListener* listener) {
    return m_noticeListeners.remove(listener);
}
