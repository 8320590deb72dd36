#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of what the screen shows; the director runs one at a time. It covers the window.
class Scene : public Node {
public:
    static Scene* create() { return eng::create<Scene>(); }
    bool init() override;
};

}  // namespace eng
