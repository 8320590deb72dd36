/*
 * Lays pages out from left to right and slides the whole row together. The page list, the current
 * index and a count of unfinished slides are the shared state: adding a page extends the row,
 * slide() moves the index and starts one action on each page, and each action ends by lowering the
 * count. A new slide is refused until that count is back at 0.
 */
#include "framework/widget/KUILayerPager.h"

#include "engine/action/Action.h"

// A page that someone else still holds must not report to a pager that is gone.
KUILayerPager::~KUILayerPager() {
    // Going through the children rather than m_pages also reaches pages that removeAll() let go of
    // in mid-slide.
    for (eng::Node* child : children()) child->stopActionByTag(kSlideTag);
}

bool KUILayerPager::addLayer(eng::Layer* layer, bool fitSize) {
    if (layer == nullptr) return false;
    if (fitSize) layer->setContentSize(contentSize());
    if (m_pages.empty()) {
        layer->setPosition(0, 0);
    } else {
        const eng::Layer* last = m_pages.back();
        // Pages 320 wide start at 0, 320 and 640. After one next() the last stands at 320, so a
        // new page goes to 640.
        layer->setPosition(last->position().x + last->contentSize().width, last->position().y);
    }
    m_pages.emplace_back(layer);
    addChild(layer);
    if (m_currentPage == nullptr) {
        m_currentIndex = 0;
        m_currentPage = layer;
    }
    return true;
}

bool KUILayerPager::next() { return slide(+1); }

bool KUILayerPager::prev() { return slide(-1); }

// Every page moves by one width of the current page; the index moves unless it is at an end.
bool KUILayerPager::slide(int step) {
    if (m_runningAnimations > 0 || m_currentPage == nullptr) return false;
    // Read before m_currentPage changes: the distance is the width of the page being left.
    const float width = m_currentPage->contentSize().width;
    const int target = m_currentIndex + step;
    if (target >= 0 && target < static_cast<int>(m_pages.size())) {
        m_currentIndex = target;
        m_currentPage = m_pages[target];
    } else if (!m_loop) {
        return false;
    }
    m_runningAnimations = static_cast<int>(m_pages.size());
    for (const eng::Ref<eng::Layer>& page : m_pages) {
        eng::Action* move = eng::sequence({eng::moveBy(m_slideSeconds, {-width * step, 0}),
                                           eng::call([this] { decrementAnimationCount(); })});
        move->setTag(kSlideTag);
        page->runAction(move);
    }
    return true;
}

void KUILayerPager::decrementAnimationCount() {
    if (m_runningAnimations > 0) --m_runningAnimations;
}

void KUILayerPager::removeAll() {
    m_pages.clear();
    m_currentIndex = -1;
    m_currentPage = nullptr;
}
