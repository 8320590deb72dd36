#pragma once

#include "screens/floor/MyDisplayFloorCharacter.h"

// Emi, who runs the kitchen: she may finish the rice at the stove and turn the gas up high.
class MyDisplayFloorCharacterEmi : public MyDisplayFloorCharacter {
public:
    // Null without a manager.
    static MyDisplayFloorCharacterEmi* create(MyDisplayFloorCharacterManager* manager);
    MyDisplayFloorCharacterEmi() : MyDisplayFloorCharacter(true, true) {}

    bool openingPosition() override;

protected:
    bool constructAnimations() override;
};
