#pragma once

#include "model/game/MyListenerSet.h"
#include "model/menu/MyMenuItem.h"
#include "model/showcase/MyShowcaseListeners.h"

// One cooked dish in one slot of a showcase, with the portions left and when it was placed (of
// two batches of a dish, the older sells first). Its row is written at every change.
class MyShowCaseItem {
public:
    MyShowCaseItem();
    MyShowCaseItem(long long id, long long showcaseId, MenuId menuId, int index, int size,
                   long startTime);
    MyShowCaseItem(long long showcaseId, MenuId menuId, int index, int size, long startTime);
    // Copies everything but the listeners.
    MyShowCaseItem(const MyShowCaseItem& other);
    MyShowCaseItem& operator=(const MyShowCaseItem&) = delete;
    virtual ~MyShowCaseItem() = default;

    bool isValid() const { return m_menuId != MyMenuItem::kNone; }
    long long getId() const { return m_id; }
    bool isValidId() const { return m_id > 0; }
    void setId(long long id) { m_id = id; }
    long long getShowcaseId() const { return m_showcaseId; }
    bool isValidShowcaseId() const { return m_showcaseId > 0; }
    void setShowcaseId(long long id) { m_showcaseId = id; }
    MenuId getMenuId() const { return m_menuId; }
    int getIndex() const { return m_index; }
    bool setIndex(int index);
    int getSize() const { return m_size; }
    long getStartTime() const { return m_startTime; }

    // Takes one portion and writes the row (deleting it with the last portion); the portions
    // left, or -1 when none was left to take.
    int decreaseSize();

    bool addUpdateSizeListener(MyShowCaseItemUpdateSizeListener* listener);
    bool removeUpdateSizeListener(MyShowCaseItemUpdateSizeListener* listener);

private:
    long long m_id = 0;
    long long m_showcaseId = 0;
    MenuId m_menuId = MyMenuItem::kNone;
    int m_index = -1;
    long m_startTime;
    int m_size = 0;
    MyListenerSet<MyShowCaseItemUpdateSizeListener> m_sizeListeners;
};
