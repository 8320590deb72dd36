#pragma once

#include "screens/floor/MyDisplayFloorCharacterReika.h"

// Reika in her maid's outfit, which she wears from shop rank 4 on.
class MyDisplayFloorCharacterReikaMaid : public MyDisplayFloorCharacterReika {
public:
    // Null without a manager.
    static MyDisplayFloorCharacterReikaMaid* create(MyDisplayFloorCharacterManager* manager);

protected:
    bool constructAnimations() override;
};
