/*
 * Holds one placed dish and counts its portions down, keeping the saved row in step.
 * decreaseSize() changes the count, then the row, then tells the size listeners, so a listener
 * sees the new state.
 */
#include "model/showcase/MyShowCaseItem.h"

#include "engine/system/Clock.h"
#include "model/save/MyDatabaseManager.h"

MyShowCaseItem::MyShowCaseItem() : m_startTime(static_cast<long>(eng::Clock::now())) {}

MyShowCaseItem::MyShowCaseItem(long long id, long long showcaseId, MenuId menuId, int index,
                               int size, long startTime)
    : m_id(id),
      m_showcaseId(showcaseId),
      m_menuId(menuId),
      m_index(index),
      m_startTime(startTime),
      m_size(size) {}

// Id 0 marks a dish without a row id yet; isValidId() stays false until setId() gives it one.
MyShowCaseItem::MyShowCaseItem(long long showcaseId, MenuId menuId, int index, int size,
                               long startTime)
    : MyShowCaseItem(0, showcaseId, menuId, index, size, startTime) {}

// The copy keeps the row id too, so decreaseSize() on either object writes the same row.
MyShowCaseItem::MyShowCaseItem(const MyShowCaseItem& other)
    : MyShowCaseItem(other.m_id, other.m_showcaseId, other.m_menuId, other.m_index, other.m_size,
                     other.m_startTime) {}

bool MyShowCaseItem::setIndex(int index) {
    if (index < 0) return false;
    m_index = index;
    return true;
}

// With 2 portions left the first call updates the row, tells listeners 2 and 1 and returns 1. The
// second deletes the row and returns 0. A third returns -1 and touches neither row nor listeners.
int MyShowCaseItem::decreaseSize() {
    if (m_size <= 0) {
        m_size = 0;
        return -1;
    }
    const int old = m_size--;
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    if (m_size == 0) {
        database->deleteShowcaseItem(*this);
    } else {
        database->updateShowcaseItem(*this);
    }
    m_sizeListeners.notify([&](auto& listener) { listener.onUpdateSize(this, old, m_size); });
    return m_size;
}

bool MyShowCaseItem::addUpdateSizeListener(MyShowCaseItemUpdateSizeListener* listener) {
    return m_sizeListeners.add(listener);
}

bool MyShowCaseItem::removeUpdateSizeListener(MyShowCaseItemUpdateSizeListener* listener) {
    return m_sizeListeners.remove(listener);
}
