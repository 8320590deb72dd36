#pragma once

#include "screens/farm/MyDispalyFarmObject.h"

// A pen of the livestock field. Its animal is drawn anew with every growth, so the picture
// follows the plot's animal each time the produce is ready, facing either way.
class MyDispalyFarmObjectField : public MyDispalyFarmObject {
public:
    static MyDispalyFarmObjectField* createWithSpriteFrameName(
        const std::shared_ptr<MyFarmItem>& plot) {
        return make<MyDispalyFarmObjectField>(plot);
    }

    using MyDispalyFarmObject::initWithFilePath;
    virtual bool initWithFilePath(const std::shared_ptr<MyFarmItem>& plot);
    void onSprouted(MyFarmItem* plot) override;
    void startAnimation() override;

    // The animal's frame; null for an object without one.
    const char* getSpriteFrameName() const;
    // Shows the animal's frame; the look stays when it has none or the frame is missing.
    void updateSpriteFrame();
};
