#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "model/stock/MyFoodstuffItem.h"

// One picked foodstuff on the creation result's ellipse: its picture from the big foodstuff
// sheet, and where it stands on the ellipse about a centre.
class MyMenuCreateResultIngredientSprite : public eng::Sprite {
public:
    // The big sheet's cells: 128 x 128, ten to a row, the cell numbered by the foodstuff's id.
    static constexpr float kCell = 128;
    static constexpr int kColumns = 10;

    using eng::Sprite::init;
    // False without a texture. The angle is in degrees, counter-clockwise from the right.
    bool init(eng::Texture* texture, MyFoodstuffItem::StuffId stuffId, eng::Vec2 centre, float rx,
              float ry, float angle);

    // Stands at the angle on the ellipse of radii rx and ry.
    void placeOnEllipse(float angle, float rx, float ry);

    MyFoodstuffItem::StuffId getStuffId() const { return m_stuffId; }
    float getAngle() const { return m_angle; }

private:
    MyFoodstuffItem::StuffId m_stuffId = MyFoodstuffItem::kNone;
    eng::Vec2 m_centre;
    float m_angle = 0;
};
