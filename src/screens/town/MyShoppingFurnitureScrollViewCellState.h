/*
 * Joins an offer of the model to the selection made on screen; names, prices and the purchase
 * itself are passed straight through to the offer, and only the selection is stored here.
 */
#pragma once

#include <memory>

#include "model/shop/MyFurniturePurchaseCondition.h"

// One row of the furniture shop: the offer, which the row keeps alive, and whether it is picked.
class MyShoppingFurnitureScrollViewCellState {
public:
    // The offer must not be null, since the getters use it unchecked; the shop's init filters out
    // null offers first.
    explicit MyShoppingFurnitureScrollViewCellState(
        std::shared_ptr<MyFurniturePurchaseCondition> offer)
        : m_offer(std::move(offer)) {}
    virtual ~MyShoppingFurnitureScrollViewCellState() = default;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    MyFurniturePurchaseCondition::FurnitureId getFurnitureId() const {
        return m_offer->getFunitureId();
    }
    int getPrice() const { return m_offer->getPrice(); }
    const char* getName() const { return m_offer->getName(); }
    const char* getDescription() const { return m_offer->getDescription(); }
    // Leaves the selection as it was; the result tells the caller whether to charge.
    bool purchase() { return m_offer->purchase(); }

private:
    std::shared_ptr<MyFurniturePurchaseCondition> m_offer;
    bool m_selected = false;
};
