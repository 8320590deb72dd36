#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"

// One button of the scene menu bar: its lit look (the current screen's button, or one under the
// finger) and its normal look, whether the tutorial has opened it, and whether it carries a NEW
// mark.
class MySceneMenuContainer {
public:
    MySceneMenuContainer(int id, bool isCurrent, eng::Sprite* on, eng::Sprite* off, bool active);

    int getId() const { return m_id; }
    bool isCurrent() const { return m_isCurrent; }
    bool isActive() const { return m_active; }
    bool isNew() const { return m_new; }
    void setNew(bool isNew) { m_new = isNew; }
    // Where the button stands: the centre of its bottom edge.
    eng::Vec2 position() const { return m_on->position(); }

    // An active current button shows lit, an active other one normal, an inactive one neither.
    void applyLooks();
    void showLit(bool lit);
    // Whether the point (in the bar's space) lies on the lit picture.
    bool contains(eng::Vec2 point) const;
    // Flies the normal picture in from the right of the bar, grows it in the bar's middle and
    // puts it in its place; then the button is active and done is called.
    void startAddAnimation(eng::Size barSize, std::function<void()> done);

private:
    int m_id;
    bool m_isCurrent;
    eng::Ref<eng::Sprite> m_on;
    eng::Ref<eng::Sprite> m_off;
    bool m_active;
    bool m_new = false;
};
