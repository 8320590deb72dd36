#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"

// One button of the sort popup: its lit and unlit pictures and the order it stands for.
class MyCookingSortSprite {
public:
    MyCookingSortSprite(eng::Sprite* onSprite, eng::Sprite* offSprite, int type);
    virtual ~MyCookingSortSprite() = default;

    void on();
    void off();
    void release();

    eng::Sprite* getOnSprite() const { return m_on; }
    eng::Sprite* getOffSprite() const { return m_off; }
    int getType() const { return m_type; }
    bool isOn() const { return m_on && m_on->isVisible(); }

private:
    eng::Ref<eng::Sprite> m_on;
    eng::Ref<eng::Sprite> m_off;
    int m_type;
};
