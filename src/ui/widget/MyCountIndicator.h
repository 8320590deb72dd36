#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/cache/KCacheLocalManager.h"

// A badge with a number on it: the tab badges of the lists. With hide-when-zero it shows only
// while the number is not 0.
class MyCountIndicator : public eng::Sprite {
public:
    static constexpr const char* kFont = "image/font_round_bold.fnt";

    // Null when the picture can't be loaded.
    static MyCountIndicator* create(const char* file, bool hideWhenZero, int number);
    // Null when the frame is missing.
    static MyCountIndicator* createWithSpriteFrame(const char* frame, bool hideWhenZero,
                                                   int number);

    virtual bool initWithFile(const char* file, bool hideWhenZero, int number);
    virtual bool initWithSpriteFrameName(const char* frame, bool hideWhenZero, int number);

    void setNumber(int number);
    int getNumber() const { return m_number; }
    void initialize() { setNumber(0); }
    void increment() { setNumber(m_number + 1); }
    // May go below 0.
    void decrement() { setNumber(m_number - 1); }
    void decrementNotLessThanZero() { setNumber(m_number > 0 ? m_number - 1 : 0); }

    eng::BitmapLabel* getLabel() const { return m_label; }

private:
    bool initCommon(bool hideWhenZero, int number);
    void refresh();

    eng::Ref<eng::BitmapLabel> m_label;
    int m_number = 0;
    bool m_hideWhenZero = false;
    KCacheLocalManager m_cache;
};
