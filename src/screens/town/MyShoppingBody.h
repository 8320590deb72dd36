#pragma once

// What a shop scene asks of the body it shows: the way back to the town map, and switching
// the list and buttons off while something covers them.
class MyShoppingBody {
public:
    virtual ~MyShoppingBody() = default;
    virtual void backScene() = 0;
    virtual void setTouchEnabledTableView(bool enabled) = 0;
};
