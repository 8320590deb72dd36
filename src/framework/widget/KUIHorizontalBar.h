#pragma once

#include "engine/base/Object.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/PolygonNode.h"

// A coloured bar that empties itself over a given time, like a countdown gauge: a stencil over
// the fill shrinks from one side.
class KUIHorizontalBar : public eng::ColorLayer {
public:
    enum AnimationDirection {
        kDirectionKeepLeft = 0,   // the left end stays; it empties towards the left
        kDirectionKeepRight = 1,  // the right end stays; it empties towards the right
    };

    // Null unless width and height are above 0.
    static KUIHorizontalBar* create(const eng::Size& size, eng::Color4 color);
    bool init() override { return false; }
    bool init(const eng::Size& size, eng::Color4 color);

    // False for a duration not above 0. Without reset the stencil keeps its present scale.
    bool start(float duration) { return start(duration, true); }
    bool start(float duration, bool reset);
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    // The stencil keeps its present scale.
    void stop();
    bool setAnimationDirection(int direction);
    // Ignored unless width and height are above 0.
    void setContentSize(eng::Size size) override;

    float getEalpseTime() const { return m_elapsed; }
    float getAnimationTime() const { return m_animationTime; }
    // Clamped to 0 .. the animation time; the stencil follows on the next frame.
    void addEalpseTime(float seconds);
    bool isAnimating() const { return m_running; }
    bool isPaused() const { return m_paused; }
    eng::PolygonNode* getStencil() const { return m_stencil; }

    void update(float dt) override;

protected:
    // The picture that empties: a plain colour here.
    virtual eng::Layer* createFill(const eng::Size& size);
    bool initClippingNode(const eng::Size& size);

private:
    void drawStencil(const eng::Size& size);
    void anchorStencil();

    eng::Color4 m_color;
    eng::Ref<eng::Layer> m_fill;
    eng::Ref<eng::ClipNode> m_clip;
    eng::Ref<eng::PolygonNode> m_stencil;
    int m_direction = kDirectionKeepLeft;
    float m_elapsed = 0;
    float m_animationTime = 0;
    bool m_running = false;
    bool m_paused = false;
};

// The same bar filled with a gradient.
class KUIHorizontalGradientBar : public KUIHorizontalBar {
public:
    static KUIHorizontalGradientBar* create(const eng::Size& size, eng::Color4 start,
                                            eng::Color4 end, eng::Vec2 vector);
    bool init(const eng::Size& size, eng::Color4 start, eng::Color4 end, eng::Vec2 vector);

protected:
    eng::Layer* createFill(const eng::Size& size) override;

private:
    eng::Color4 m_start, m_end;
    eng::Vec2 m_vector;
};
