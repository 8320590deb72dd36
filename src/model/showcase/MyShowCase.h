#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "model/game/MyListenerSet.h"
#include "model/showcase/MyShowCaseItem.h"
#include "model/showcase/MyShowcaseGrade.h"

class MyShowCase;

// A dish offered to a visitor while a basket is collected: the batch and its showcase.
class MyShowcaseItemPurchaseData {
public:
    MyShowcaseItemPurchaseData() = default;
    MyShowcaseItemPurchaseData(std::shared_ptr<MyShowCase> showcase,
                               std::shared_ptr<MyShowCaseItem> item)
        : showcase(std::move(showcase)), item(std::move(item)) {}
    virtual ~MyShowcaseItemPurchaseData() = default;
    MyShowcaseItemPurchaseData(MyShowcaseItemPurchaseData&&) = default;
    MyShowcaseItemPurchaseData& operator=(MyShowcaseItemPurchaseData&&) = default;

    std::shared_ptr<MyShowCase> showcase;
    std::shared_ptr<MyShowCaseItem> item;
};

using MyPurchaseCandidates = std::map<MenuId, MyShowcaseItemPurchaseData>;

// One showcase of the counter: its grade and slots and the dishes in them. A dish takes the
// lowest free slot; its slot is free again when its last portion is sold. Every change is
// written at once.
class MyShowCase {
public:
    explicit MyShowCase(int no);
    MyShowCase(long long id, int no, ShowcaseGrade grade);
    virtual ~MyShowCase() = default;
    MyShowCase(const MyShowCase&) = delete;
    MyShowCase& operator=(const MyShowCase&) = delete;

    // Null when the dish is null or unknown, or every slot is taken.
    std::shared_ptr<MyShowCaseItem> addItem(MyMenuItem* dish);
    std::shared_ptr<MyShowCaseItem> constructShowcaseItem(int index, MenuId menuId);
    // An item from its row; a row naming no dish, no portion, a slot outside the showcase or a
    // slot already taken is refused.
    bool addItemFromDB(std::shared_ptr<MyShowCaseItem> item);
    bool purchaseItem(std::shared_ptr<MyShowCaseItem> item);
    bool collectItems(std::shared_ptr<MyShowCase> self, MyPurchaseCandidates& foods,
                      MyPurchaseCandidates& soups);
    bool updateNextGrade();
    bool updateLimitSize();
    bool iterate(const std::function<bool(MyShowCase*, std::shared_ptr<MyShowCaseItem>)>& visit);
    bool findShowcaseItem(const std::shared_ptr<MyShowCaseItem>& item) const;
    void dispose();

    // True while a slot is free.
    bool isEmpty() const { return getItemSize() < m_limitSize; }
    int getEmptySize() const { return m_limitSize - getItemSize(); }
    int getItemSize() const { return static_cast<int>(m_items.size()); }
    int getLimitSize() const { return m_limitSize; }
    bool setLimitSize(int limit);
    ShowcaseGrade getGrade() const { return m_grade; }
    bool setGrade(ShowcaseGrade grade);
    int getNo() const { return m_no; }
    bool setNo(int no);
    long long getId() const { return m_id; }
    bool setId(long long id);
    bool isValidId() const { return m_id > 0; }

    bool addChangeEventListener(MyShowCaseChangeEventListener* listener);
    bool removeChangeEventListener(MyShowCaseChangeEventListener* listener);

private:
    bool isSlotUsed(int index) const { return (m_slotUse >> index) & 1u; }
    void setSlotUsed(int index, bool used);

    long long m_id = 0;
    int m_no;
    std::map<long long, std::shared_ptr<MyShowCaseItem>> m_items;
    int m_limitSize;
    MyListenerSet<MyShowCaseChangeEventListener> m_changeListeners;
    std::uint32_t m_slotUse = 0;
    ShowcaseGrade m_grade;
};
