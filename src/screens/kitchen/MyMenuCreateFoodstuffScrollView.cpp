/*
 * Keeps the pick state of one kind's foodstuffs apart from the cells that draw it. The tab layer
 * feeds items in through onIterate, which fills two maps, row number to state and StuffId to row
 * number, so a pick can be set by row on a tap or by id from a stored choice. fillRow copies a
 * row's state into a cell, while onTouchCell changes the state, the cell and the tab layer's
 * shared count together.
 */
#include "screens/kitchen/MyMenuCreateFoodstuffScrollView.h"

#include "engine/system/Language.h"
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewTab.h"
#include "ui/system/MySounds.h"

namespace {

constexpr eng::Color3 kEmptyColour = {87, 56, 67};
constexpr eng::TextPair kEmpty = {"選択できる食材が不足しているよ",
                                  "Nothing foodstuff that can selected."};
constexpr eng::TextPair kOutOfStock = {"食材が不足しているよ。",
                                       "You don't owned this ingredient."};
constexpr eng::TextPair kLimit = {"これ以上選択できないよ", "You can not select any more."};

}  // namespace

bool MyMenuCreateFoodstuffScrollView::init(MyMenuCreateFoodstuffScrollViewTab* tab,
                                           eng::Size viewSize, int kind) {
    // onTouchCell uses m_tab without a check, so a list without a tab layer is refused here.
    if (tab == nullptr || !initWithViewSize(viewSize, kind)) return false;
    m_tab = tab;
    return addEmptyLabel(eng::Language::pick(kEmpty), kEmptyColour);
}

void MyMenuCreateFoodstuffScrollView::initialize() {
    // Changes the states only. Cells already filled keep their mark until the lists are reloaded,
    // which the tab layer does after its calls.
    for (auto& entry : m_rows) entry.second.setSelected(false);
}

bool MyMenuCreateFoodstuffScrollView::updateCellState(MyFoodstuffItem::StuffId id, bool picked) {
    const auto row = m_rowOfStuff.find(id);
    if (row == m_rowOfStuff.end()) return false;
    m_rows.at(row->second).setSelected(picked);
    return true;
}

void MyMenuCreateFoodstuffScrollView::onIterate(MyFoodstuffContainer*, MyFoodstuffItem& item,
                                                int* counter) {
    if (counter == nullptr) return;
    // The state keeps a pointer to the item, so the item has to outlive this list.
    m_rows.try_emplace(*counter, &item);
    m_rowOfStuff.try_emplace(item.getStuffId(), *counter);
    ++*counter;
}

const MyMenuCreateFoodstuffScrollViewCellState* MyMenuCreateFoodstuffScrollView::getRow(
    std::size_t idx) const {
    const auto found = m_rows.find(static_cast<int>(idx));
    return found == m_rows.end() ? nullptr : &found->second;
}

void MyMenuCreateFoodstuffScrollView::fillRow(MyMenuCreateFoodstuffScrollViewCell& cell,
                                              std::size_t idx) {
    const MyMenuCreateFoodstuffScrollViewCellState* row = getRow(idx);
    if (row == nullptr) return;
    const MyFoodstuffItem& stuff = *row->getFoodstuffItem();
    cell.setFoodstuffName(stuff.getName());
    cell.setFoodstuffSprite(stuff.getStuffId());
    cell.setNumber(stuff.getSize());
    if (row->isSelected()) {
        cell.selected();
    } else {
        cell.unselected();
    }
}

void MyMenuCreateFoodstuffScrollView::onTouchCell(MyMenuCreateFoodstuffScrollViewCell& cell,
                                                  std::size_t idx, eng::Vec2) {
    auto found = m_rows.find(static_cast<int>(idx));
    if (found == m_rows.end()) return;
    MyMenuCreateFoodstuffScrollViewCellState& row = found->second;
    if (row.getFoodstuffItem()->getSize() == 0) {
        m_tab->showWarningMessage(eng::Language::pick(kOutOfStock));
        return;
    }
    // Unpicking is tested before the limit: with four picks made, a picked row can still be
    // released.
    if (row.isSelected()) {
        row.setSelected(false);
        cell.unselected();
        m_tab->unselect(this);
    } else if (m_tab->isLimitSelected()) {
        m_tab->showWarningMessage(eng::Language::pick(kLimit));
        return;
    } else {
        row.setSelected(true);
        cell.selected();
        m_tab->select(this);
    }
    // Reached only when a pick changed, since both warnings return earlier.
    MySounds::playEffect(MySounds::kCursor);
}
