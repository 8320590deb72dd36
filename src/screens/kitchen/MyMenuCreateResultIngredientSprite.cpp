/*
 * Cuts one foodstuff's cell from the sheet and places it on an ellipse, keeping the angle so that
 * a caller can turn it on from there.
 */
#include "screens/kitchen/MyMenuCreateResultIngredientSprite.h"

#include <cmath>
#include <numbers>

bool MyMenuCreateResultIngredientSprite::init(eng::Texture* texture,
                                              MyFoodstuffItem::StuffId stuffId, eng::Vec2 centre,
                                              float rx, float ry, float angle) {
    if (texture == nullptr) return false;
    const eng::Rect cell = eng::Rect::gridCell(stuffId, kColumns, kCell);
    if (!eng::Sprite::init(texture, cell)) return false;
    m_stuffId = stuffId;
    m_centre = centre;
    // Needs m_centre, so it comes after the line above.
    placeOnEllipse(angle, rx, ry);
    return true;
}

void MyMenuCreateResultIngredientSprite::placeOnEllipse(float angle, float rx, float ry) {
    m_angle = angle;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    // For 135 degrees with radii 320 and 190, this is about 226 left of the centre and 134 above
    // it.
    setPosition(m_centre.x + rx * std::cos(radians), m_centre.y + ry * std::sin(radians));
}
