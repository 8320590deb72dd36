#pragma once

#include <functional>
#include <map>
#include <utility>

#include "ui/list/MyScrollView.h"
#include "ui/system/MySounds.h"

// The list of a shop whose rows a touch picks and drops: the cookware, furniture and book
// shops. Rows keep their order by number from 0; State offers isSelected, setSelected and
// getPrice, Cell selected and unselected. Each pick or drop hands the price change on.
template <class Cell, class State>
class MyShoppingPickList : public MyScrollViewOf<Cell> {
public:
    using Fill = std::function<void(Cell&, State&)>;
    using PriceChange = std::function<void(int)>;

    static constexpr eng::Color3 kEmptyColour{87, 56, 67};

    // The empty text shows while the list has no row.
    static MyShoppingPickList* create(eng::Size viewSize, const char* emptyText, Fill fill,
                                      PriceChange change) {
        return eng::create<MyShoppingPickList>(viewSize, emptyText, std::move(fill),
                                               std::move(change));
    }
    using MyScrollViewOf<Cell>::init;
    bool init(eng::Size viewSize, const char* emptyText, Fill fill, PriceChange change) {
        if (!fill || !change || !this->initWithViewSize(viewSize, 0)) return false;
        m_fill = std::move(fill);
        m_change = std::move(change);
        return this->addEmptyLabel(emptyText, kEmptyColour);
    }

    // The next row, numbered after the last.
    void addRow(State state) {
        m_rows.emplace(static_cast<unsigned>(m_rows.size()), std::move(state));
    }
    std::map<unsigned, State>& rows() { return m_rows; }

protected:
    std::size_t rowCount() const override { return m_rows.size(); }

    void fillRow(Cell& cell, std::size_t idx) override {
        State& row = m_rows.at(static_cast<unsigned>(idx));
        m_fill(cell, row);
        if (row.isSelected()) {
            cell.selected();
        } else {
            cell.unselected();
        }
    }

    // A touch anywhere on the row picks it or drops it.
    void onTouchCell(Cell& cell, std::size_t idx, eng::Vec2) override {
        State& row = m_rows.at(static_cast<unsigned>(idx));
        const bool pick = !row.isSelected();
        row.setSelected(pick);
        if (pick) {
            cell.selected();
        } else {
            cell.unselected();
        }
        m_change(pick ? row.getPrice() : -row.getPrice());
        MySounds::playEffect(MySounds::kCursor);
    }

private:
    std::map<unsigned, State> m_rows;
    Fill m_fill;
    PriceChange m_change;
};
