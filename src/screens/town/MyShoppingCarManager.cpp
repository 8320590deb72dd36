/*
 * Makes the cars and gives each this manager, through which they share the parking place; failed
 * cars are skipped.
 */
#include "screens/town/MyShoppingCarManager.h"

#include "screens/town/MyShoppingCarSprite.h"

bool MyShoppingCarManager::initialize(eng::SpriteBatch* batchNode, int zOrder) {
    if (batchNode == nullptr) return false;
    for (int i = 0; i < kCarCount; ++i) {
        if (MyShoppingCarSprite* car = MyShoppingCarSprite::create(this)) {
            batchNode->addChild(car, zOrder);
        }
    }
    return true;
}
