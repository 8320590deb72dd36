/*
 * Picks the fruit through the shared collect(), then freezes the tree at full size instead of
 * hiding it.
 */
#include "screens/farm/MyDispalyFarmObjectTree.h"

#include "screens/farm/MyFarmSounds.h"
#include "ui/system/MySounds.h"

int MyDispalyFarmObjectTree::hitTouch() {
    if (m_plot.expired()) return -1;
    const int stuff = collect();
    MySounds::playEffect(MyFarmSounds::kLeaves);
    setScale(1);
    stopAllActions();
    return stuff;
}
