#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "model/menu/MyMenuItem.h"
#include "screens/floor/MyDisplayShowcase.h"

// The showcase counter at the back of the floor: one or two showcases side by side, meeting at
// the middle. A touch on a showcase raises the whole counter over the guests, the next lowers
// it; the touch goes on to everyone else as well.
class MyDisplayShowcaseLayer : public eng::Layer {
public:
    static constexpr float kShowcaseY = 635;

    // Null for a size without width or height.
    static MyDisplayShowcaseLayer* create(const eng::Vec2& origin, const eng::Size& gameSize,
                                          const eng::Size& contentSize, int zNormal, int zRaised);
    ~MyDisplayShowcaseLayer() override;
    bool init() override { return false; }
    bool init(const eng::Vec2& origin, const eng::Size& gameSize, const eng::Size& contentSize,
              int zNormal, int zRaised);

    // Builds the counter anew from the model's showcases.
    void updateShowcase();
    // A dish on the dish sheet, added to the layer; null without the sheet.
    MyDisplayShowcaseSprite* addMenuSprite(MenuId menuId, MyShowCase* showcase,
                                           const std::shared_ptr<MyShowCaseItem>& item);
    void releaseArray(bool removeFromParent);

    bool onTouchBegan(eng::Touch* touch) override;

    const std::vector<eng::Ref<MyDisplayShowcase>>& showcases() const { return m_showcases; }
    bool isRaised() const { return m_raised; }

private:
    eng::Vec2 m_origin;
    eng::Size m_gameSize;
    eng::Size m_contentSize;
    std::vector<eng::Ref<MyDisplayShowcase>> m_showcases;
    eng::Ref<eng::SpriteBatch> m_dishSheet;
    bool m_raised = false;
    int m_zNormal = 0;
    int m_zRaised = 0;
};
