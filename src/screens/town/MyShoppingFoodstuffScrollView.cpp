/*
 * Holds the rows of one foodstuff kind and links them to the cells that draw them. The tab layer
 * feeds it through onIterate; fillRow then copies a row into a cell, and onTouchCell hands the
 * touched cell its row. The picked counts live in the rows, so a cell can be refilled for another
 * row without losing them.
 */
#include "screens/town/MyShoppingFoodstuffScrollView.h"

#include "engine/system/Language.h"

namespace {
constexpr eng::TextPair kEmpty = {"選択できる食材がありません",
                                  "Nothing foodstuff that can selected."};
constexpr eng::Color3 kEmptyColour{87, 56, 67};
}  // namespace

MyShoppingFoodstuffScrollView* MyShoppingFoodstuffScrollView::create(
    MyShoppingFoodstuffScrollViewTab* tab, eng::Size viewSize, MyFoodstuffItem::Kind kind) {
    return eng::create<MyShoppingFoodstuffScrollView>(tab, viewSize, kind);
}

bool MyShoppingFoodstuffScrollView::init(MyShoppingFoodstuffScrollViewTab* tab, eng::Size viewSize,
                                         MyFoodstuffItem::Kind kind) {
    if (tab == nullptr || !initWithViewSize(viewSize, kind)) return false;
    m_tab = tab;
    // The tag carries the kind: the tab layer's addPrice reads it to find the badge that belongs
    // to this list.
    setTag(kind);
    return addEmptyLabel(eng::Language::pick(kEmpty), kEmptyColour);
}

void MyShoppingFoodstuffScrollView::onIterate(MyFoodstuffContainer*, MyFoodstuffItem& item,
                                              unsigned& counter) {
    // Rows are keyed by the counter, which must run from 0 without gaps because fillRow looks them
    // up by row index. A key already present would keep its old row.
    m_rows.try_emplace(counter, &item);
    ++counter;
}

void MyShoppingFoodstuffScrollView::fillRow(MyShoppingFoodstuffScrollViewCell& cell,
                                            std::size_t idx) {
    const MyShoppingFoodstuffScrollViewCellState& row = m_rows.at(static_cast<unsigned>(idx));
    const MyFoodstuffItem* item = row.getFoodstuffItem();
    // An undiscovered foodstuff shows its name but the sheet's blank picture.
    cell.setFoodstuffName(item->getName());
    cell.setFoodstuffSprite(item->getDiscoveredStuffId());
    cell.setPrice(item->getPrice());
    cell.setNumber(item->getSize());
    cell.setCount(row.getCount());
}

void MyShoppingFoodstuffScrollView::onTouchCell(MyShoppingFoodstuffScrollViewCell& cell,
                                                std::size_t idx, eng::Vec2 point) {
    // The row goes by reference, so a plus or minus changes the stored count and not a copy.
    cell.onTouch(m_tab, this, m_rows.at(static_cast<unsigned>(idx)), point);
}
