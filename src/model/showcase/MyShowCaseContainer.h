#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/game/MyListenerSet.h"
#include "model/showcase/MyShowCase.h"
#include "model/showcase/MyShowcaseListeners.h"

class MyPurchaseItemContainer;

// The counter: one showcase, or two once the second is bought. Cooked dishes go into the first
// showcase with a free slot; visitors' baskets are filled from both.
class MyShowCaseContainer : public MyShowCaseChangeEventListener {
public:
    static constexpr int kShowcaseLimit = 2;

    MyShowCaseContainer() = default;
    ~MyShowCaseContainer() override;
    MyShowCaseContainer(const MyShowCaseContainer&) = delete;
    MyShowCaseContainer& operator=(const MyShowCaseContainer&) = delete;

    void initialize(bool fromDatabase);
    virtual bool addShowcase();
    bool addShowcaseFromDB(long long id, int no, ShowcaseGrade grade);
    bool addItem(MyMenuItem* dish);
    int getEmptySize() const;
    int getShowcaseSize() const { return static_cast<int>(m_showcases.size()); }
    // Dishes on display, not portions.
    int getShowcaseItemSize() const { return m_itemTotal; }
    int getShowcaseItemLimitSize() const { return m_slotTotal; }
    bool iterate(const std::function<bool(std::shared_ptr<MyShowCase>, int)>& visit) const;
    // At most one food and one soup, each the oldest batch of a dish picked at random.
    bool collectItems(MyPurchaseItemContainer& basket);

    void onShowCaseItemAdd(const MyShowCase* showcase,
                           std::shared_ptr<MyShowCaseItem> item) override;
    void onShowCaseItemRemove(const MyShowCase* showcase,
                              std::shared_ptr<MyShowCaseItem> item) override;
    void onChangeGrade(const MyShowCase* showcase, ShowcaseGrade newGrade, ShowcaseGrade oldGrade,
                       int newSlotLimit, int oldSlotLimit) override;

    bool addShowcaseNoticeEventListener(MyShowcaseNoticeEventListener* listener);
    bool removeShowcaseNoticeEventListener(MyShowcaseNoticeEventListener* listener);

    std::vector<std::shared_ptr<MyShowCase>>& showcases() { return m_showcases; }

private:
    std::vector<std::shared_ptr<MyShowCase>> m_showcases;
    int m_slotTotal = 0;
    int m_itemTotal = 0;
    MyListenerSet<MyShowcaseNoticeEventListener> m_noticeListeners;
};
