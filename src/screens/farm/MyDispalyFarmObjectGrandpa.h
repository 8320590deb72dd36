#pragma once

#include "screens/farm/MyDispalyFarmObject.h"

// Grandpa by his hut. He shows himself when his gift is ready; touched, he laughs or howls,
// shakes, and fades away. The farm layer hands out the gift itself, so his collection gives no
// foodstuff.
class MyDispalyFarmObjectGrandpa : public MyDispalyFarmObject {
public:
    static MyDispalyFarmObjectGrandpa* createWithSpriteFrameName(
        const std::shared_ptr<MyFarmItem>& plot) {
        return make<MyDispalyFarmObjectGrandpa>(plot);
    }

    using MyDispalyFarmObject::initWithFilePath;
    virtual bool initWithFilePath(const std::shared_ptr<MyFarmItem>& plot);
    // Always -1.
    int hitTouch() override;
    void onSprouted(MyFarmItem* plot) override;
    void startAnimation() override;

    void onCompleteAnimateTouch();
    void onCompleteAnimateTouchFinish();
};
