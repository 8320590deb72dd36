#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

// Pages laid side by side to the right that slide one page width at a time. At the ends it
// stops (or, with loop on, slides on without wrapping round).
class KUILayerPager : public eng::Layer {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kSlideTag = 0x5a6e;

    static KUILayerPager* create() { return eng::create<KUILayerPager>(); }
    ~KUILayerPager() override;
    bool init() override { return eng::Layer::init(); }

    void reserve(std::size_t count) { m_pages.reserve(count); }
    bool addLayer(eng::Layer* layer) { return addLayer(layer, true); }
    // With fitSize the page takes the pager's size. False for null.
    bool addLayer(eng::Layer* layer, bool fitSize);
    void setLoop(bool loop) { m_loop = loop; }
    // False while a slide runs, without pages, or at the end with loop off.
    bool next();
    bool prev();
    // One page's slide has finished.
    void decrementAnimationCount();
    // Lets go of every page (they stay children) and forgets the current one.
    void removeAll();

    int getCurrentIndex() const { return m_currentIndex; }
    eng::Layer* getCurrentPage() const { return m_currentPage; }

private:
    bool slide(int step);

    std::vector<eng::Ref<eng::Layer>> m_pages;
    bool m_loop = false;
    int m_currentIndex = -1;
    eng::Layer* m_currentPage = nullptr;  // one of m_pages
    int m_runningAnimations = 0;
    float m_slideSeconds = kSlideSeconds;
};
