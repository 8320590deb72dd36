#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Node.h"

namespace eng {

// A full-window node that can take touches and keys. Placed by its lower left corner (the
// anchor, at the centre, stays the pivot of scale and skew); it starts at the window's size.
// It registers for touches and keys when it enters the stage (before its children) and when
// switched on, and gets touches also while hidden.
class Layer : public Node, public TouchHandler, public KeyHandler {
public:
    static Layer* create() { return eng::create<Layer>(); }
    bool init() override;

    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    void onEnter() override;
    void onExit() override;

private:
    void updateKeypadRegistration();

    bool m_keypadEnabled = false;
    bool m_onStage = false;
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color) { return eng::create<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, float width, float height) {
        return eng::create<ColorLayer>(color, Size(width, height));
    }
    bool init() override { return init(Color4{0, 0, 0, 0}); }
    bool init(Color4 color);
    bool init(Color4 color, Size size);

    void draw(DrawList& out, const Affine& toWorld) override;
};

}  // namespace eng
