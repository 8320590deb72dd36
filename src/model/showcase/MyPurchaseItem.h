#pragma once

#include <memory>

#include "model/showcase/MyShowCase.h"

// One dish offered to a visitor: the batch, held weakly so a sold-out batch isn't kept alive,
// its showcase and the dish.
class MyPurchaseItem {
public:
    MyPurchaseItem() = default;
    MyPurchaseItem(std::shared_ptr<MyShowCase> showcase,
                   const std::shared_ptr<MyShowCaseItem>& item);
    virtual ~MyPurchaseItem() = default;

    bool setItem(std::shared_ptr<MyShowCase> showcase, const std::shared_ptr<MyShowCaseItem>& item);
    void initialize();
    bool hasItem() const;
    MyMenuItem* getMenuItem() const { return m_menuItem; }
    MyMenuItem::Rarity getRarity() const;
    int getSize() const;
    long getBeginningSalesTime() const;
    // Takes one portion from the showcase.
    bool purchase();

private:
    std::shared_ptr<MyShowCase> m_showcase;
    std::weak_ptr<MyShowCaseItem> m_item;
    MyMenuItem* m_menuItem = nullptr;
};
