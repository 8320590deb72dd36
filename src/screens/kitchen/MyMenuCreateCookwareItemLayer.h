#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/stock/MyCookwareItem.h"

// The workbench's cookware panel: the chosen cookware's picture and name, or a blinking
// "touch" label while none is chosen.
class MyMenuCreateCookwareItemLayer : public eng::Layer {
public:
    static constexpr const char* kCookwareSheet = "image/cooking_method_128.png";
    static constexpr eng::Color3 kNameColour = {87, 56, 67};

    // Null when a picture is missing.
    static MyMenuCreateCookwareItemLayer* create() {
        return eng::create<MyMenuCreateCookwareItemLayer>();
    }
    bool init() override;

    // No cookware: picture and name hidden, the touch label shown.
    void initialize();
    void setCookwareName(const char* name);
    // -1 hides the picture and shows the touch label, keeping the id; any other id shows its
    // picture and becomes the choice.
    void setCookwareSprite(MyCookwareItem::CookwareId id);
    MyCookwareItem::CookwareId getCookwareId() const { return m_cookwareId; }

    const eng::Sprite* getPicture() const { return m_picture; }
    const eng::Label* getNameLabel() const { return m_name; }
    const eng::Sprite* getTouchLabel() const { return m_touchLabel; }

    // A cookware's cell of a sheet of 128 unit pictures, eight a row.
    static eng::Rect sheetCell(MyCookwareItem::CookwareId id);

private:
    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<eng::Label> m_name;
    eng::Ref<eng::Sprite> m_touchLabel;
    MyCookwareItem::CookwareId m_cookwareId = -1;
    KCacheLocalManager m_cache;
};
