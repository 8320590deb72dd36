/*
 * Keeps one list of dishes as row objects in m_rows and draws them into cells by position. The
 * owner appends rows first and then reloads, which sorts and renumbers them before the table
 * redraws. A touch passes through the cell to its row and the tab, and comes back as a result code
 * that may turn into a warning. The position in m_rows, the row's own index and the cell index
 * must agree, since every lookup goes by position.
 */
#include "screens/kitchen/MyCookingScrollView.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/system/Language.h"
#include "screens/kitchen/MyCookingScrollViewTab.h"
#include "screens/kitchen/MyCookingSortLayer.h"

namespace {

constexpr eng::Color3 kEmptyColour = {87, 56, 67};

struct Warning {
    const char* japanese;
    const char* english;
};
constexpr Warning kNoFreePlace = {"ショーケースが空いてないから，これ以上選択できないよ",
                                  "You will not be able to be added to the showcase anymore."};
constexpr Warning kFoodstuffUsedUp = {"材料が不足しています。\n農園で採集してきてね！",
                                      "You're low on foodstuffs.\nPlease harvest at the farm!"};

using Row = std::unique_ptr<MyCookingScrollViewCellState>;

// The top rarity (0 sales to go) counts as the most.
int salesToGo(const Row& row) {
    const int points = row->getNextRarityExperiencePoints();
    // Points of 0, 30 and 120 sort as 0, 120, 30 under type 3 and as 30, 120, 0 under type 4.
    return points == 0 ? INT_MAX : points;
}

// Orders rows on a key, then by MenuId: every order is total.
template <class Key, class Compare>
std::function<bool(const Row&, const Row&)> byKey(Key key, Compare compare) {
    // Key and compare are captured by copy, because the returned function outlives the parameters
    // of byKey.
    return [key, compare](const Row& a, const Row& b) {
        const int ka = key(a);
        const int kb = key(b);
        // Only unequal keys reach compare, so ties ignore the direction: dishes 7 and 3 with the
        // same profit come out as 3, 7 under both type 1 and type 2.
        if (ka != kb) return compare(ka, kb);
        return a->getMenuItem()->getMenuId() < b->getMenuItem()->getMenuId();
    };
}

std::function<bool(const Row&, const Row&)> orderOf(int sortType) {
    const auto none = [](const Row&) { return 0; };
    const auto profit = [](const Row& row) { return row->getProfit(); };
    switch (sortType) {
        case 1:
            return byKey(profit, std::greater<int>());
        case 2:
            return byKey(profit, std::less<int>());
        case 3:
            return byKey(salesToGo, std::greater<int>());
        case 4:
            return byKey(salesToGo, std::less<int>());
        default:
            // Every key is 0 here, which leaves the MenuId alone to decide the order.
            return byKey(none, std::less<int>());
    }
}

}  // namespace

bool MyCookingScrollView::init(MyCookingScrollViewTab* tab, eng::Size viewSize, MenuKind kind) {
    // A null tab is refused here because isBusy and onTouchCell use m_tab without a check.
    if (tab == nullptr || !initWithViewSize(viewSize, kind)) return false;
    m_tab = tab;
    setTag(kind);
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    return addEmptyLabel(japanese ? kEmptyJapanese : kEmptyEnglish, kEmptyColour);
}

MyCookingScrollView::~MyCookingScrollView() {
    clearRows();
    // The flags are cleared here and not in fillRow, so a dish keeps its mark when its cell is
    // filled again while the list is alive. The dishes must therefore outlive the list.
    for (MyMenuItem* dish : m_seenNewDishes) dish->setNew(false, false);
}

void MyCookingScrollView::addRow(MyMenuItem* dish) {
    // The new row's index is its position at the end; a later sort gives it another one through
    // setIndex.
    const int index = static_cast<int>(m_rows.size());
    m_rows.push_back(
        std::make_unique<MyCookingScrollViewCellState>(m_tab, getTableView(), index, dish));
}

void MyCookingScrollView::clearRows() { m_rows.clear(); }

void MyCookingScrollView::reloadData(int sortType) {
    // The type starts at 0, so a first reload with 0 skips the sort and the rows stay in the order
    // they were added.
    if (sortType != m_sortType) {
        if (sortType >= 0 && sortType < MyCookingSortLayer::kSortTypes) {
            std::sort(m_rows.begin(), m_rows.end(), orderOf(sortType));
        }
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            // A row hands its index to the table when it asks for a redraw, so a stale index after
            // the sort would refresh another dish's cell.
            m_rows[i]->setIndex(static_cast<int>(i));
        }
        m_sortType = sortType;
    }
    // The call names the base class because the plain reloadData() is overridden to call this
    // method, which would recurse without end.
    MyScrollViewBase::reloadData();
}

void MyCookingScrollView::fillRow(MyCookingScrollViewCell& cell, std::size_t idx) {
    const MyCookingScrollViewCellState& row = *m_rows[idx];
    MyMenuItem* dish = row.getMenuItem();
    cell.setMenuName(dish->getName());
    cell.setNextRankExperiencePoints(row.getNextRarityExperiencePoints());
    cell.setProfit(row.getProfitFormattedString());
    cell.setRarity(row.getRarity());
    cell.setMenuSprite(dish->getDiscoveredMenuId());
    cell.setNo(dish->getMenuId());
    cell.setFoodstuffSprite(row.getFoodstuffSizeItemPtrArray(), dish->isDiscovered(),
                            row.getCount(), false);
    cell.setCount(row.getCount());
    cell.setDescription(dish->getDescription());
    cell.setNew(dish->isNew());
    // Filling the same row repeatedly adds the dish once, as this is a set.
    if (dish->isNew()) m_seenNewDishes.insert(dish);
}

bool MyCookingScrollView::isBusy() const { return m_tab->isStartCooking(); }

void MyCookingScrollView::onTouchCell(MyCookingScrollViewCell& cell, std::size_t idx,
                                      eng::Vec2 point) {
    const Warning* warning = nullptr;
    // Only two results carry a message. A changed count, a missed button and a minus at 0 all
    // return without one.
    switch (cell.onTouch(m_tab, this, m_rows[idx].get(), point)) {
        case MyCookingScrollViewCell::kTouchNoFreePlace:
            warning = &kNoFreePlace;
            break;
        case MyCookingScrollViewCell::kTouchFoodstuffUsedUp:
            warning = &kFoodstuffUsedUp;
            break;
        default:
            return;
    }
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    m_tab->showWarningMessage(japanese ? warning->japanese : warning->english);
}
