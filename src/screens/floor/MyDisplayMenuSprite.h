#pragma once

#include "engine/scene/Sprite.h"
#include "model/menu/MyMenuItem.h"

// One dish, as a cell of the dish sheet "image/menu_sprite.png".
class MyDisplayMenuSprite : public eng::Sprite {
public:
    static constexpr const char* kSheet = "image/menu_sprite.png";
    static constexpr float kCell = 128;
    static constexpr int kColumns = 10;

    // Null for no dish (-1) or without the sheet.
    static MyDisplayMenuSprite* create(MenuId menuId);
    using eng::Sprite::init;
    virtual bool init(MenuId menuId);
    // The dish's cell, in pixels from the sheet's top left; false for -1.
    virtual bool getTextureRect(MenuId menuId, eng::Rect& rect) const;
    // Another dish on the same sprite; false, changing nothing, for -1.
    bool updateTexture(MenuId menuId);
    // A dish on a table is 38 wide (the wide dish 22 48).
    void updateScaleOnTable();
    MenuId menuId() const { return m_menuId; }

private:
    MenuId m_menuId = MyMenuItem::kNone;
};
