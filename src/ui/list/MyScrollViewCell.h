#pragma once

#include "engine/scene/TableView.h"
#include "framework/cache/KCacheLocalManager.h"
#include "ui/system/MyLanguageAtlas.h"

// The row cell of a list screen: it builds its parts once in init and, before the table hands
// it to another row, hides them again in initialize(), so that a reused cell never shows a
// value of its previous row. Every texture it draws from is counted by its own cache, so the
// pictures stay loaded while any cell lives.
class MyScrollViewCellBase : public eng::TableViewCell {
public:
    // A part answers a finger this much beyond its picture on every side.
    static constexpr float kTouchMargin = 20;

    // Hides or resets every part that a row fills.
    virtual void initialize() = 0;

    // Whether a point in the cell lies on the part, its box grown by the touch margin.
    static bool isTouched(const eng::Node* part, eng::Vec2 point);
    // The NEW marks' endless blink: out over 0.4 s, in over 0.4 s.
    static void blinkForever(eng::Node* mark);

protected:
    KCacheLocalManager m_cache;
};
