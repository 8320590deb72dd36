#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "ui/list/MyScrollViewCell.h"

// A row of the hint window, 540 x 247: the dish's number, its hint and a stamp once the dish
// has been made.
class MyMenuCreateHintScrollViewCell : public MyScrollViewCellBase {
public:
    static constexpr const char* kCellAtlas = "image/create_hint_cell_textures";
    static constexpr const char* kFont = "image/font_round_bold.fnt";

    static MyMenuCreateHintScrollViewCell* create() {
        return eng::create<MyMenuCreateHintScrollViewCell>();
    }
    static eng::Size getCellSize() { return m_backgroundSize; }

    bool init() override;
    void initialize() override;
    void setHint(const char* text);
    // "No." and the number.
    void setNo(int number);
    void setVisibleDeveloped(bool visible);

    const eng::Label* getHintLabel() const { return m_hint; }
    const eng::BitmapLabel* getNoLabel() const { return m_no; }
    const eng::Sprite* getDevelopedMark() const { return m_developed; }

private:
    static const eng::Size m_backgroundSize;

    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::BitmapLabel> m_no;
    eng::Ref<eng::Label> m_hint;
    eng::Ref<eng::Sprite> m_developed;
};
