#pragma once

#include <map>

#include "model/menu/MyMenu.h"
#include "screens/kitchen/MyMenuScrollViewCell.h"
#include "screens/kitchen/MyMenuScrollViewCellState.h"
#include "ui/list/MyScrollView.h"

// One tab of the menu book: the dishes of one kind in MenuId order. Its rows take no touch.
class MyMenuScrollView : public MyScrollViewOf<MyMenuScrollViewCell> {
public:
    static MyMenuScrollView* create(eng::Size viewSize, MenuKind kind) {
        return eng::create<MyMenuScrollView>(viewSize, kind);
    }

    // Adds the dish as row *counter unless that row is taken, and counts it.
    void onIterate(int number, const MyMenu* menu, MenuId menuId, MyMenuItem& item, int* counter);

    // Null for a row it doesn't have.
    const MyMenuScrollViewCellState* getRow(std::size_t idx) const;

protected:
    std::size_t rowCount() const override { return m_rows.size(); }
    void fillRow(MyMenuScrollViewCell& cell, std::size_t idx) override;

private:
    std::map<int, MyMenuScrollViewCellState> m_rows;
};
