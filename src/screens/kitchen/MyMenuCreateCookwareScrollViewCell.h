/*
 * Declares a picker row whose parts are created in init and kept for the life of the row, while
 * initialize and the setters change what they show. The getters hand out const pointers, so
 * outside code can look at the parts but changes them through the setters.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "model/stock/MyCookwareItem.h"
#include "ui/list/MyScrollViewCell.h"

// A row of the cookware picker, 540 x 197: the cookware's picture, its name and a sign that
// shows whether it is the one in use.
class MyMenuCreateCookwareScrollViewCell : public MyScrollViewCellBase {
public:
    static constexpr const char* kCellAtlas = "image/create_cookware_cell_texture";

    static MyMenuCreateCookwareScrollViewCell* create() {
        return eng::create<MyMenuCreateCookwareScrollViewCell>();
    }
    static eng::Size getCellSize() { return m_backgroundSize; }

    bool init() override;
    // Unmarks the row and hides name and picture, so nothing of the cookware shown before remains.
    void initialize() override;
    void selected();
    void unselected();
    void setCookwareName(const char* name);
    void setCookwareSprite(MyCookwareItem::CookwareId id);

    const eng::Label* getNameLabel() const { return m_name; }
    const eng::Sprite* getPicture() const { return m_picture; }
    const eng::Sprite* getMarkedSign() const { return m_marked; }
    const eng::Sprite* getUnmarkedSign() const { return m_unmarked; }

private:
    // The same size places the background and is answered by getCellSize, so layout and list
    // agree.
    static const eng::Size m_backgroundSize;

    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_marked;
    eng::Ref<eng::Sprite> m_unmarked;
    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<eng::Label> m_name;
};
