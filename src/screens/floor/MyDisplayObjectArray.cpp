/*
 * Holds nodes with a reference of its own and numbers their z-orders by where they stand.
 * addSprite retains once per entry and release gives back once per entry, so a node pushed or
 * erased through the inherited vector methods would upset that balance. reorder has to run again
 * after nodes move.
 */
#include "screens/floor/MyDisplayObjectArray.h"

#include <algorithm>

#include "engine/scene/Node.h"

MyDisplayObjectArray::~MyDisplayObjectArray() { release(false); }

bool MyDisplayObjectArray::addSprite(eng::Node* node) {
    if (node == nullptr) return false;
    node->retain();
    push_back(node);
    return true;
}

void MyDisplayObjectArray::reorder(int base) {
    std::sort(begin(), end(), [](const eng::Node* a, const eng::Node* b) {
        const eng::Vec2 pa = a->position(), pb = b->position();
        if (pa.y != pb.y) return pa.y > pb.y;
        if (pa.x != pb.x) return pa.x > pb.x;
        // std::sort does not keep the order of equal elements, so the tag settles which of two
        // nodes on the same point comes first.
        return a->tag() > b->tag();
    });
    int z = base;
    for (eng::Node* node : *this) {
        if (node->zOrder() != z) node->setZOrder(z);
        ++z;
    }
}

void MyDisplayObjectArray::release(bool removeFromParent) {
    for (eng::Node* node : *this) {
        if (removeFromParent) node->removeFromParent();
        node->release();
    }
    clear();
}
