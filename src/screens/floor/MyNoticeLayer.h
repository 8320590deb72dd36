#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"

class MyNoticeLayer;

// Told when a notice panel has slid out after its close button.
class MyNoticeLayerEventListener {
public:
    virtual ~MyNoticeLayerEventListener() = default;
    virtual void onCompeleteMove(MyNoticeLayer* layer) = 0;
};

// A sliding notice: a card with a title, a wobbling pig, a few lines of text and a close button.
// It waits hidden until show(), slides in from the right and, once closed, out to the left,
// where it stays for its owner to remove. The floor announces what a new rank opens with it,
// the shopping map its new shops.
class MyNoticeLayer : public eng::Layer {
public:
    static constexpr float kTextSize = 24;
    static constexpr eng::Size kTextBox{442, 484};

    // Null without a listener or without the panel's pictures. The panel moves over the area:
    // in from its right edge, 30 above its origin.
    static MyNoticeLayer* create(MyNoticeLayerEventListener* listener, const char* text,
                                 const eng::Size& areaSize, const eng::Vec2& areaOrigin);
    bool init() override { return false; }
    bool init(MyNoticeLayerEventListener* listener, const char* text, const eng::Size& areaSize,
              const eng::Vec2& areaOrigin);

    void show();
    // Only the first press counts.
    void onPressedCloseButton(eng::MenuItem* sender);
    void onCompleteMove();

private:
    float restY() const { return m_areaOrigin.y + 30; }

    MyNoticeLayerEventListener* m_listener = nullptr;
    eng::Size m_areaSize;
    eng::Vec2 m_areaOrigin;
    bool m_closing = false;
    KCacheLocalManager m_cache;
};
