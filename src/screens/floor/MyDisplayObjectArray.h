#pragma once

#include <vector>

namespace eng {
class Node;
}

// The things that stand on the floor and take part in its depth order: the entrance props, the
// tables and chairs and the guests. Each node is held (retained) while it is in the array.
class MyDisplayObjectArray : public std::vector<eng::Node*> {
public:
    MyDisplayObjectArray() = default;
    virtual ~MyDisplayObjectArray();
    MyDisplayObjectArray(const MyDisplayObjectArray&) = delete;
    MyDisplayObjectArray& operator=(const MyDisplayObjectArray&) = delete;

    // Holds the node; it does not add it to a parent. False for null.
    bool addSprite(eng::Node* node);
    // What stands lower on the screen is drawn in front: sorts by y, then x, then tag, each
    // descending, and hands out the z-orders base, base + 1, ... in that order.
    void reorder(int base);
    void release(bool removeFromParent);
};
