#pragma once

#include <memory>
#include <vector>

#include "engine/system/Language.h"
#include "model/floor/MyTable.h"
#include "model/showcase/MyShowcaseGrade.h"

class MyShowCase;

// One offer of the furniture shop: whether it is locked, its texts and price, and the purchase
// itself (the shop takes the money). Offers are made from the model as it stands and reach it
// only through the game manager, so one may outlive the list it came in.
class MyFurniturePurchaseCondition {
public:
    using FurnitureId = int;
    static constexpr FurnitureId kNone = -1;
    static constexpr FurnitureId kTableSet = 0;
    static constexpr FurnitureId kNewShowcase = 1;
    // 2 to 7 raise the showcases of grade 0 to 5.
    static constexpr FurnitureId kFirstUpgrade = 2;

    MyFurniturePurchaseCondition(FurnitureId id, int count);
    virtual ~MyFurniturePurchaseCondition() = default;

    virtual void incrementCount() { ++m_count; }
    virtual bool setCount(int count);
    virtual int getCount() const { return m_count; }
    virtual bool isLimit() const { return true; }
    virtual FurnitureId getFunitureId() const { return m_id; }
    virtual const char* getName() const { return ""; }
    virtual const char* getDescription() const { return ""; }
    virtual int getPrice() const { return 0; }
    virtual bool purchase() { return true; }

    static FurnitureId convertFromTableId(TableId id);
    static FurnitureId convertFromShowcaseGrade(ShowcaseGrade grade);

protected:
    // In the language of the moment the offer was made.
    const char* pick(const eng::TextPair& text) const { return m_japanese ? text.ja : text.en; }

private:
    FurnitureId m_id;
    int m_count = 0;
    bool m_japanese;
};

// One more table set on the floor.
class MyTablePurchaseCondition : public MyFurniturePurchaseCondition {
public:
    MyTablePurchaseCondition(FurnitureId id, TableId tableId, int count);
    bool isLimit() const override;
    const char* getName() const override;
    const char* getDescription() const override;
    int getPrice() const override;
    bool purchase() override;

private:
    TableId m_tableId;
};

// The showcases of one grade, as the furniture shop counts them.
class MyShowcaseCounter {
public:
    explicit MyShowcaseCounter(std::shared_ptr<MyShowCase> first) { add(std::move(first)); }
    virtual ~MyShowcaseCounter() = default;
    void add(std::shared_ptr<MyShowCase> showcase) { m_showcases.push_back(std::move(showcase)); }
    int getSize() const { return static_cast<int>(m_showcases.size()); }
    const std::vector<std::shared_ptr<MyShowCase>>& showcases() const { return m_showcases; }

private:
    std::vector<std::shared_ptr<MyShowCase>> m_showcases;
};

// The second showcase, or raising every showcase of one grade to the next.
class MyShowcasePurchaseCondition : public MyFurniturePurchaseCondition {
public:
    MyShowcasePurchaseCondition(FurnitureId id, ShowcaseGrade grade, int count,
                                const MyShowcaseCounter& counter);
    MyShowcasePurchaseCondition(FurnitureId id, ShowcaseGrade grade);
    bool isLimit() const override;
    const char* getName() const override;
    const char* getDescription() const override;
    int getPrice() const override;
    bool purchase() override;

private:
    ShowcaseGrade m_grade;
    std::vector<std::shared_ptr<MyShowCase>> m_showcases;
};
