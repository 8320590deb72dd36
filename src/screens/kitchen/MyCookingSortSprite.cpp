#include "screens/kitchen/MyCookingSortSprite.h"

MyCookingSortSprite::MyCookingSortSprite(eng::Sprite* onSprite, eng::Sprite* offSprite, int type)
    : m_on(onSprite), m_off(offSprite), m_type(type) {}

void MyCookingSortSprite::on() {
    if (m_on) m_on->setVisible(true);
    if (m_off) m_off->setVisible(false);
}

void MyCookingSortSprite::off() {
    if (m_on) m_on->setVisible(false);
    if (m_off) m_off->setVisible(true);
}

void MyCookingSortSprite::release() {
    m_on = nullptr;
    m_off = nullptr;
}
