/*
 * Shows the hints as a list that is filled late: init makes just the view and its empty note, and
 * the first initialize walks the menu. Each dish arrives in onIterate and becomes a numbered row
 * through addRow, and fillRow later looks the row up by that number to fill a cell.
 */
#include "screens/kitchen/MyMenuCreateHintScrollView.h"

#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"

namespace {

constexpr float kListWidth = 540;
// What the title, the tabs and the back button take of the screen's height above the origin.
constexpr float kFrameHeight = 297;
constexpr eng::Color3 kEmptyColour = {87, 56, 67};
// The English note is wider than the list: it wraps inside this much of each side.
constexpr float kEmptyInset = 20;
constexpr eng::TextPair kEmpty = {
    "表示できるヒントがないよ\n本屋でレシピを購入してね！",
    "There is no hint to show.\nPlease buy the recipe book at the bookstore."};

}  // namespace

bool MyMenuCreateHintScrollView::init(eng::Vec2 validOrigin, eng::Size, eng::Size backgroundSize) {
    // With a background height of 960 and an origin at y 50, the list is 960 - 50 - 297 = 613
    // high.
    if (!initWithViewSize({kListWidth, backgroundSize.height - validOrigin.y - kFrameHeight}, 0)) {
        return false;
    }
    if (!addEmptyLabel(eng::Language::pick(kEmpty), kEmptyColour)) return false;
    // The note becomes 540 - 2 * 20 = 500 wide. This has to follow addEmptyLabel, which supplies
    // the label.
    getEmptyLabel()->setDimensions({kListWidth - 2 * kEmptyInset, 0});
    getEmptyLabel()->setAlignment(eng::HAlign::Centre, eng::VAlign::Centre);
    return true;
}

bool MyMenuCreateHintScrollView::onIterate(const MyMenu*, MenuId, MyMenuItem& item, void* counter) {
    addRow(item, counter);
    return true;
}

void MyMenuCreateHintScrollView::addRow(MyMenuItem& item, void* counter) {
    auto* n = static_cast<int*>(counter);
    // Without a counter there is no row number, so nothing is added.
    if (n == nullptr) return;
    m_rows.try_emplace(*n, &item);
    ++*n;
}

void MyMenuCreateHintScrollView::initialize() {
    if (m_filled) return;
    m_rows.clear();
    int counter = 0;
    MyGameManager::sharedManager()->getMenu()->iterate(this, &counter);
    reloadData();
    // Set after a full pass, so later calls keep the rows and skip the walk over the menu.
    m_filled = true;
}

const MyMenuCreateHintScrollViewCellState* MyMenuCreateHintScrollView::getRow(
    std::size_t idx) const {
    const auto found = m_rows.find(static_cast<int>(idx));
    return found == m_rows.end() ? nullptr : &found->second;
}

void MyMenuCreateHintScrollView::fillRow(MyMenuCreateHintScrollViewCell& cell, std::size_t idx) {
    const MyMenuCreateHintScrollViewCellState* row = getRow(idx);
    if (row == nullptr) return;
    cell.setHint(row->getHint());
    cell.setNo(row->getMenuId());
    cell.setVisibleDeveloped(row->isDeveloped());
}
