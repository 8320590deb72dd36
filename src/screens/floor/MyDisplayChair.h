#pragma once

#include "engine/scene/Sprite.h"

// A chair, standing behind its table so that a seated guest sits between the two.
class MyDisplayChair : public eng::Sprite {
public:
    // Null when the floor atlas isn't loaded.
    static MyDisplayChair* create() { return eng::create<MyDisplayChair>(); }
    bool init() override;
};
