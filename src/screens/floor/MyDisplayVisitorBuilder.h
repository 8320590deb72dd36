#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace eng {
class ActionManager;
}

class MyDisplayFloorLayer;
class MyDisplayObjectArray;
class MyDisplayVisitor;
class MyVisitor;

// Makes one figure for each guest of the model, of the kind its number picks, on the floor.
class MyDisplayVisitorBuilder {
public:
    virtual ~MyDisplayVisitorBuilder() = default;

    // False without a floor or a clock, or when a figure couldn't be made (the guests after it
    // then go without one).
    bool build(MyDisplayFloorLayer* floor, MyDisplayObjectArray& floorObjects,
               const eng::Size& floorSize, eng::ActionManager* actions);
    // The figure of the kind for the guest's number.
    static MyDisplayVisitor* create(MyDisplayFloorLayer* floor,
                                    const std::shared_ptr<MyVisitor>& visitor,
                                    const eng::Size& floorSize, eng::ActionManager* actions);
};
