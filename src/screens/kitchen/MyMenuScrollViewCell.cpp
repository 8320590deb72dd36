/*
 * Fills the card's icon places in recipe order; an id that updateIngredientSprite refuses uses up
 * no place, so the next one that is accepted closes the gap.
 */
#include "screens/kitchen/MyMenuScrollViewCell.h"

void MyMenuScrollViewCell::setFoodstuffSprite(const std::vector<MyFoodstuffItem::StuffId>& ids,
                                              bool discovered) {
    if (!discovered) {
        for (const auto& icon : m_icons) {
            updateIngredientSprite(icon, 0);
            icon->setVisible(true);
        }
        return;
    }
    std::size_t slot = 0;
    for (MyFoodstuffItem::StuffId id : ids) {
        if (slot == m_icons.size()) break;
        if (!updateIngredientSprite(m_icons[slot], id)) continue;
        m_icons[slot++]->setVisible(true);
    }
}
