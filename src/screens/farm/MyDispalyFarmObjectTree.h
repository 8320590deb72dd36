#pragma once

#include "screens/farm/MyDispalyFarmObject.h"

// A fruit tree: it stands from the day it is bought and sways while its fruit is ready; picked,
// it stands still until the next fruit.
class MyDispalyFarmObjectTree : public MyDispalyFarmObject {
public:
    static MyDispalyFarmObjectTree* createWithSpriteFrameName(const std::string& frameName,
                                                              std::shared_ptr<MyFarmItem> plot) {
        return make<MyDispalyFarmObjectTree>(frameName, std::move(plot));
    }

    int hitTouch() override;
};
