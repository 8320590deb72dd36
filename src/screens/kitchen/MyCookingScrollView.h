#pragma once

#include <memory>
#include <set>
#include <vector>

#include "model/menu/MyMenuItem.h"
#include "screens/kitchen/MyCookingScrollViewCell.h"
#include "screens/kitchen/MyCookingScrollViewCellState.h"
#include "ui/list/MyScrollView.h"

class MyCookingScrollViewTab;

// One tab of the cooking screen: the found dishes of one kind, in the order chosen, each with
// its plus and minus. Closing the screen clears the NEW flag of every new dish whose row was
// drawn.
class MyCookingScrollView : public MyScrollViewOf<MyCookingScrollViewCell> {
public:
    static constexpr const char* kEmptyJapanese = "まだ調理できるメニューがないよ";
    static constexpr const char* kEmptyEnglish = "There is not menus that can be cooked yet.";

    static MyCookingScrollView* create(MyCookingScrollViewTab* tab, eng::Size viewSize,
                                       MenuKind kind) {
        return eng::create<MyCookingScrollView>(tab, viewSize, kind);
    }
    using MyScrollViewOf::init;
    bool init(MyCookingScrollViewTab* tab, eng::Size viewSize, MenuKind kind);
    ~MyCookingScrollView() override;

    // Appends the dish as the next row.
    void addRow(MyMenuItem* dish);
    // Drops every row, each leaving the stock items it listens to.
    void clearRows();

    // Sorts the rows by the type when it differs from the present one (0 to 4; another value
    // is kept without sorting), then reloads.
    void reloadData(int sortType);
    void reloadData() override { reloadData(m_sortType); }
    int getSortType() const { return m_sortType; }

    const std::vector<std::unique_ptr<MyCookingScrollViewCellState>>& getRows() const {
        return m_rows;
    }

protected:
    std::size_t rowCount() const override { return m_rows.size(); }
    void fillRow(MyCookingScrollViewCell& cell, std::size_t idx) override;
    void onTouchCell(MyCookingScrollViewCell& cell, std::size_t idx, eng::Vec2 point) override;
    bool isBusy() const override;

private:
    MyCookingScrollViewTab* m_tab = nullptr;  // the owner
    std::vector<std::unique_ptr<MyCookingScrollViewCellState>> m_rows;
    std::set<MyMenuItem*> m_seenNewDishes;
    int m_sortType = 0;
};
