/*
 * Declares a sprite that is also the listener of the item it shows: creation goes through
 * createWithTexture, and a change of the item's size reaches the number through onUpdateSize.
 */
#pragma once

#include <memory>

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/showcase/MyShowcaseListeners.h"

// One dish on display, with the portions left on a badge in its lower right corner. Fading it
// fades the badge and the number too.
class MyDisplayShowcaseSprite : public eng::Sprite, public MyShowCaseItemUpdateSizeListener {
public:
    static constexpr const char* kFont = "image/font_round_bold.fnt";
    static constexpr const char* kFontPage = "image/font_round_bold_0.png";

    static MyDisplayShowcaseSprite* createWithTexture(eng::Texture* texture, const eng::Rect& rect,
                                                      MyShowCase* showcase,
                                                      const std::shared_ptr<MyShowCaseItem>& item);
    ~MyDisplayShowcaseSprite() override;
    using eng::Sprite::init;
    virtual bool initWithTexture(eng::Texture* texture, const eng::Rect& rect, MyShowCase* showcase,
                                 const std::shared_ptr<MyShowCaseItem>& item);
    // Forwards to the virtual initWithTexture, so a subclass overriding that one changes this path
    // too.
    bool init(eng::Texture* texture, const eng::Rect& rect, MyShowCase* showcase,
              const std::shared_ptr<MyShowCaseItem>& item) {
        return initWithTexture(texture, rect, showcase, item);
    }

    void onUpdateSize(MyShowCaseItem* item, int oldSize, int newSize) override;
    // Needs a successful init, as m_count is null until then.
    const std::string& countText() const { return m_count->string(); }

private:
    MyShowCase* m_showcase = nullptr;
    // Weak, so a dish on display doesn't keep its item alive; the destructor has to lock it first.
    std::weak_ptr<MyShowCaseItem> m_item;
    eng::Ref<eng::BitmapLabel> m_count;
    KCacheLocalManager m_cache;
};
