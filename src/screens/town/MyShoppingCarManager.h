#pragma once

#include "engine/scene/SpriteBatch.h"

// The town map's three cars and the one parking place in front of the player's shop, which at
// most one car holds at a time.
class MyShoppingCarManager {
public:
    static constexpr int kCarCount = 3;

    MyShoppingCarManager() = default;
    virtual ~MyShoppingCarManager() = default;
    MyShoppingCarManager(const MyShoppingCarManager&) = delete;
    MyShoppingCarManager& operator=(const MyShoppingCarManager&) = delete;

    // Puts the cars into the batch at the z-order and starts them; false without a batch.
    bool initialize(eng::SpriteBatch* batchNode, int zOrder);

    void setReserveShopParking(bool reserved) { m_reserveShopParking = reserved; }
    bool isReserveShopParking() const { return m_reserveShopParking; }

private:
    bool m_reserveShopParking = false;
};
