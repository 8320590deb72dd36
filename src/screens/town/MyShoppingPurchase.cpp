/*
 * Splits a purchase into a check and a payment. Callers must ask covers first and call pay only if
 * it returns true, because pay doesn't compare the sum with the money itself.
 */
#include "screens/town/MyShoppingPurchase.h"

#include "model/game/MyGameManager.h"
#include "screens/town/MyShoppingText.h"
#include "screens/town/SceneShoppingBase.h"
#include "ui/system/MySounds.h"

namespace MyShoppingPurchase {

bool covers(int sum, SceneShoppingBase* scene) {
    if (MyGameManager::sharedManager()->getMoney() >= sum) return true;
    MySounds::playEffect(kRefused);
    if (scene) scene->showNotificationWarning(MyShoppingText::notEnoughMoney());
    return false;
}

void pay(int sum) {
    if (sum < 1) {
        MySounds::playEffect(MySounds::kCursor);
        return;
    }
    MySounds::playEffect(kPaid);
    MyGameManager::sharedManager()->decreaseMoeny(sum);
}

}  // namespace MyShoppingPurchase
