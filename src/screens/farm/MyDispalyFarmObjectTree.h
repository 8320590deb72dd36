#pragma once

#include "screens/farm/MyDispalyFarmObject.h"

// A fruit tree: it stands from the day it is bought and sways while its fruit is ready; picked,
// it stands still until the next fruit.
class MyDispalyFarmObjectTree : public MyDispalyFarmObject {
public:
    static MyDispalyFarmObjectTree* createWithSpriteFrameName(
        const std::string& frameName, const std::shared_ptr<MyFarmItem>& plot) {
        return make<MyDispalyFarmObjectTree>(frameName, plot);
    }

    int hitTouch() override;
};
