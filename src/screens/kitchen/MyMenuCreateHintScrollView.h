#pragma once

#include <map>

#include "model/menu/MyMenu.h"
#include "screens/kitchen/MyMenuCreateHintScrollViewCell.h"
#include "screens/kitchen/MyMenuCreateHintScrollViewCellState.h"
#include "ui/list/MyScrollView.h"

// The hint window's tab of every dish, in MenuId order. It is filled the first time the window
// shows and keeps those rows for the visit; its rows take no touch.
class MyMenuCreateHintScrollView : public MyScrollViewOf<MyMenuCreateHintScrollViewCell>,
                                   public MyMenuIterateEventListener {
public:
    static MyMenuCreateHintScrollView* create(eng::Vec2 validOrigin, eng::Size validSize,
                                              eng::Size backgroundSize) {
        return eng::create<MyMenuCreateHintScrollView>(validOrigin, validSize, backgroundSize);
    }
    using MyScrollViewBase::init;
    bool init(eng::Vec2 validOrigin, eng::Size validSize, eng::Size backgroundSize);

    // Adds the dish as row *counter and counts it.
    bool onIterate(const MyMenu* menu, MenuId menuId, MyMenuItem& item, void* counter) override;
    // Fills the list the first time; later calls do nothing.
    virtual void initialize();

    // Null for a row it doesn't have.
    const MyMenuCreateHintScrollViewCellState* getRow(std::size_t idx) const;

protected:
    void addRow(MyMenuItem& item, void* counter);
    std::size_t rowCount() const override { return m_rows.size(); }
    void fillRow(MyMenuCreateHintScrollViewCell& cell, std::size_t idx) override;

private:
    bool m_filled = false;
    std::map<int, MyMenuCreateHintScrollViewCellState> m_rows;
};
