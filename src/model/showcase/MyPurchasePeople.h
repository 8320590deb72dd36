#pragma once

#include <vector>

// Draws distinct people out of a pool that the shop rank sizes. Nothing calls it yet.
class MyPurchasePeople {
public:
    MyPurchasePeople() = default;
    virtual ~MyPurchasePeople() = default;

    void initialize() { m_indices.clear(); }
    // n distinct indices, at most the pool's size.
    void update(int n);
    int getPeopleIndex(int i) const;
    static int poolSize(int rank);

private:
    std::vector<int> m_indices;
};
