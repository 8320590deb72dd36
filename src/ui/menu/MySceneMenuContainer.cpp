/*
 * Switches a button between two pictures standing at the same place and plays its reveal. The lit
 * picture is never moved here and supplies the position and the hit area even while hidden, so the
 * flight of the normal picture disturbs neither.
 */
#include "ui/menu/MySceneMenuContainer.h"

#include "engine/action/Action.h"

MySceneMenuContainer::MySceneMenuContainer(int id, bool isCurrent, eng::Sprite* on,
                                           eng::Sprite* off, bool active)
    : m_id(id), m_isCurrent(isCurrent), m_on(on), m_off(off), m_active(active) {
    applyLooks();
}

void MySceneMenuContainer::applyLooks() {
    m_on->setVisible(m_active && m_isCurrent);
    m_off->setVisible(m_active && !m_isCurrent);
}

void MySceneMenuContainer::showLit(bool lit) {
    m_on->setVisible(lit);
    m_off->setVisible(!lit);
}

bool MySceneMenuContainer::contains(eng::Vec2 point) const {
    return m_on->boundingBox().contains(point);
}

void MySceneMenuContainer::startAddAnimation(eng::Size barSize, std::function<void()> done) {
    constexpr float kFlyIn = 0.6f;
    constexpr float kGrow = 0.8f;
    constexpr float kGrownScale = 2.8f;
    constexpr float kHold = 0.1f;
    constexpr float kFlyHome = 0.4f;
    constexpr float kShrink = 0.3f;

    const eng::Vec2 home = m_off->position();
    m_off->setPosition(barSize.width + m_off->contentSize().width / 2, barSize.height / 2);
    m_off->setVisible(true);
    // The steps take 0.6 + 0.8 + 0.1 + 0.4 = 1.9 s, the shrink ending 0.1 s before the flight
    // home. An unopened button becomes active only in the final call, so it can't be pressed in
    // flight.
    m_off->runAction(eng::sequence({
        eng::backInOut(eng::moveTo(kFlyIn, barSize.centre())),
        eng::backOut(eng::scaleTo(kGrow, kGrownScale)),
        eng::delay(kHold),
        eng::spawn({eng::backInOut(eng::moveTo(kFlyHome, home)), eng::scaleTo(kShrink, 1)}),
        eng::call([this, done = std::move(done)] {
            m_active = true;
            applyLooks();
            if (done) done();
        }),
    }));
}
