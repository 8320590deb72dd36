/*
 * Builds a windmill from a still body and a child sprite for the sails, and moves only the sails.
 * Collecting stops them but leaves the mill in view.
 */
#include "screens/farm/MyDispalyFarmObjectWindmill.h"

#include "engine/action/Action.h"
#include "screens/farm/MyFarmSounds.h"
#include "ui/system/MySounds.h"

namespace {

constexpr float kTurn = 2;
constexpr float kSpinUp = 1.5f;

}  // namespace

bool MyDispalyFarmObjectWindmill::initWithFilePath(const std::string& bodyFrame,
                                                   const std::string& sailsFrame,
                                                   const std::shared_ptr<MyFarmItem>& plot) {
    if (!plot || !showFrame(bodyFrame)) return false;
    // The sails must exist before startAnimation() below, which uses them unchecked.
    m_sails = eng::Sprite::createWithSpriteFrameName(sailsFrame);
    if (!m_sails) return false;
    m_sails->setAnchorPoint({0.5f, 0.5f});
    m_sails->setPosition(contentSize().width / 2, kSailsHub);
    addChild(m_sails);
    if (plot->isSprouted()) startAnimation();
    return follow(plot);
}

int MyDispalyFarmObjectWindmill::hitTouch() {
    if (m_plot.expired()) return -1;
    const int stuff = collect();
    MySounds::playEffect(MyFarmSounds::kWindmill);
    setScale(1);
    stopAllActions();
    // The turning runs on the child, so stopping the body's own actions does not reach it.
    m_sails->stopAllActions();
    return stuff;
}

void MyDispalyFarmObjectWindmill::startAnimation() {
    // One eased turn of 2 s gets the sails going; full turns of 2 s each follow without end.
    m_sails->runAction(eng::sequence({
        eng::easeIn(eng::rotateBy(kTurn, 360), kSpinUp),
        eng::repeatForever(eng::rotateBy(kTurn, 360)),
    }));
}
