#pragma once

#include "screens/floor/MyDisplayFloorCharacter.h"

// Reika, the second cook: she finishes the rice but keeps the flame low.
class MyDisplayFloorCharacterReika : public MyDisplayFloorCharacter {
public:
    // Null without a manager.
    static MyDisplayFloorCharacterReika* create(MyDisplayFloorCharacterManager* manager);
    MyDisplayFloorCharacterReika() : MyDisplayFloorCharacter(true, false) {}

    bool openingPosition() override;

protected:
    bool constructAnimations() override;
};
