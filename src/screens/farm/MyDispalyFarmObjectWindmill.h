#pragma once

#include "screens/farm/MyDispalyFarmObject.h"

// A windmill: a body that stands from the day it is bought and sails that turn while its flour
// is ready; collected, the sails stand still until the next.
class MyDispalyFarmObjectWindmill : public MyDispalyFarmObject {
public:
    // The hub sits this high above the body's bottom.
    static constexpr float kSailsHub = 119;

    static MyDispalyFarmObjectWindmill* createWithSpriteFrameName(
        const std::string& bodyFrame, const std::string& sailsFrame,
        const std::shared_ptr<MyFarmItem>& plot) {
        return make<MyDispalyFarmObjectWindmill>(bodyFrame, sailsFrame, plot);
    }

    using MyDispalyFarmObject::initWithFilePath;
    virtual bool initWithFilePath(const std::string& bodyFrame, const std::string& sailsFrame,
                                  const std::shared_ptr<MyFarmItem>& plot);
    int hitTouch() override;
    void startAnimation() override;

private:
    eng::Ref<eng::Sprite> m_sails;
};
