#pragma once

#include <map>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "screens/floor/MyDisplayTable.h"

namespace eng {
class Node;
}

class MyDisplayObjectArray;

// The tables and chairs of the floor, one set for each of the diner's tables, in two rows of
// four; it hands the guests the table they sit at.
class MyDisplayTableManager {
public:
    MyDisplayTableManager(eng::Node* layer, MyDisplayObjectArray& floorObjects,
                          const eng::Size& floorSize);
    virtual ~MyDisplayTableManager() = default;
    MyDisplayTableManager(const MyDisplayTableManager&) = delete;
    MyDisplayTableManager& operator=(const MyDisplayTableManager&) = delete;

    // Stands every table with its chair on the floor; false without a layer.
    bool build();
    // Null for a number without a table.
    MyDisplayTable* getDisplayTable(int tableNo) const;

    // Where the table of a slot stands (its chair is kChairRise higher); false outside 0 to 7.
    static bool tablePoint(int slot, float floorWidth, eng::Vec2& point);
    static constexpr float kChairRise = 40;

private:
    MyDisplayObjectArray& m_floorObjects;
    eng::Node* m_layer;
    const eng::Size& m_floorSize;
    std::map<int, eng::Ref<MyDisplayTable>> m_tables;
};
