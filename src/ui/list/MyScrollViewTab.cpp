/*
 * Holds several lists in one place and shows one at a time, chosen by a row of toggle buttons. The
 * kind number ties everything together: it is the key of a list, the tag of its tab and the key of
 * the tab's badge and NEW mark. Tabs must exist before they are placed in a row or given badges
 * and marks. A press goes through onPressedTab, which switches the list and then turns the other
 * tabs off.
 */
#include "ui/list/MyScrollViewTab.h"

#include "ui/list/MyScrollViewCell.h"
#include "ui/system/MySounds.h"

namespace {
// The row's first and last button stand this far inside its ends.
constexpr float kRowInset = 3;
}  // namespace

bool MyScrollViewTabBase::loadTabAtlas(const char* stem) {
    return MyLanguageAtlas(stem).load(m_cache);
}

bool MyScrollViewTabBase::addList(int kind, MyScrollViewBase* list, eng::Vec2 position) {
    if (list == nullptr) return false;
    m_lists[kind] = list;
    list->setAnchorPoint({0, 0});
    list->setPosition(position);
    // Lists start hidden, so nothing is seen until showList picks one.
    list->setVisible(false);
    addChild(list, 0);
    return true;
}

void MyScrollViewTabBase::showList(int kind) {
    // A kind that has no list hides them all. The tabs' toggles aren't touched here; onPressedTab
    // sets those.
    for (const auto& [listKind, list] : m_lists) list->setVisible(listKind == kind);
    m_shownKind = kind;
}

void MyScrollViewTabBase::reloadLists() {
    // Hidden lists are reloaded too, so switching tabs needs no reload.
    for (const auto& entry : m_lists) entry.second->reloadData();
}

KUIToggleButton* MyScrollViewTabBase::addTab(int kind, const char* onFrame, const char* offFrame) {
    KUIToggleButton* tab = KUIToggleButton::createWithSpriteFrame(
        onFrame, offFrame, this, &MyScrollViewTabBase::onPressedTab);
    if (tab == nullptr) return nullptr;
    tab->setTag(kind);
    m_tagToKind[kind] = kind;
    // Reads the kind last shown, so showList has to run before the tabs are added for the right
    // one to start switched on.
    tab->setToggleOn(kind == m_shownKind);
    addChild(tab, 1);
    m_tabs.emplace_back(tab);
    return tab;
}

void MyScrollViewTabBase::placeTabRow(float bottom, float width) {
    if (m_tabs.empty()) return;
    const float w = m_tabs.front()->contentSize().width;
    const float count = static_cast<float>(m_tabs.size());
    // The space left over is shared between the tabs. Four tabs 150 wide in a width of 636 leave
    // 636 - 600 - 6 = 30, a gap of 10: they start at 3, 163, 323 and 483, and the last ends at
    // 633. The first tab's width stands for all, so the row fits exactly only with equal tabs. A
    // single tab has no gap to divide and stands at the left inset.
    const float gap = count > 1 ? (width - count * w - 2 * kRowInset) / (count - 1) : 0;
    float left = kRowInset;
    for (const auto& tab : m_tabs) {
        const eng::Size size = tab->contentSize();
        // Half the size is added because the position given is the tab's centre.
        tab->setPosition(left + size.width / 2, bottom + size.height / 2);
        left += size.width + gap;
    }
}

MyCountIndicator* MyScrollViewTabBase::addBadge(int kind, const char* frame) {
    KUIToggleButton* tab = getTab(kind);
    if (tab == nullptr) return nullptr;
    MyCountIndicator* badge = MyCountIndicator::createWithSpriteFrame(frame, true, 0);
    if (badge == nullptr) return nullptr;
    // As a child of the tab the badge moves with it when the row is placed. Its position within
    // the tab is left to the caller.
    tab->addChild(badge, 2);
    m_badges[kind] = badge;
    return badge;
}

eng::Sprite* MyScrollViewTabBase::addNewMark(int kind, const char* frame) {
    KUIToggleButton* tab = getTab(kind);
    if (tab == nullptr) return nullptr;
    eng::Sprite* mark = m_cache.createWithSpriteFrameName(frame);
    if (mark == nullptr) return nullptr;
    mark->setPosition(tab->contentSize().centre());
    // The blink runs from the start, but the mark stays unseen until the caller makes it visible.
    mark->setVisible(false);
    MyScrollViewCellBase::blinkForever(mark);
    tab->addChild(mark, 3);
    m_newMarks[kind] = mark;
    return mark;
}

void MyScrollViewTabBase::onPressedTab(KUIBaseButton* button) {
    auto* pressed = dynamic_cast<KUIToggleButton*>(button);
    if (pressed == nullptr) return;
    // The button has already flipped when this is called. Finding it off means the tab that was on
    // got pressed, so it is switched back on and the shown list stays.
    if (!pressed->isOn()) {
        pressed->setToggleOn(true);
        return;
    }
    const auto kind = m_tagToKind.find(pressed->tag());
    if (kind == m_tagToKind.end() || m_lists.count(kind->second) == 0) return;
    showList(kind->second);
    MySounds::playEffect(MySounds::kCursor);
    for (const auto& tab : m_tabs) {
        // The pressed tab is skipped, as it is already on; this keeps a single tab lit.
        if (tab.get() != pressed) tab->setToggleOn(false);
    }
}

MyScrollViewBase* MyScrollViewTabBase::getList(int kind) const {
    const auto found = m_lists.find(kind);
    return found == m_lists.end() ? nullptr : found->second.get();
}

KUIToggleButton* MyScrollViewTabBase::getTab(int kind) const {
    for (const auto& tab : m_tabs) {
        // Tags are the kinds given to addTab; if two tabs shared one, the first added would be
        // found.
        if (tab->tag() == kind) return tab;
    }
    return nullptr;
}

MyCountIndicator* MyScrollViewTabBase::getBadge(int kind) const {
    const auto found = m_badges.find(kind);
    return found == m_badges.end() ? nullptr : found->second.get();
}

eng::Sprite* MyScrollViewTabBase::getNewMark(int kind) const {
    const auto found = m_newMarks.find(kind);
    return found == m_newMarks.end() ? nullptr : found->second.get();
}

void MyScrollViewTabBase::setTouchEnabledTableView(bool enabled) {
    for (const auto& entry : m_lists) entry.second->setTouchEnabledTableView(enabled);
    // The tabs are locked along with the lists, so a talk over the shop can't have its list
    // switched underneath.
    for (const auto& tab : m_tabs) tab->setTouchEnabledButton(enabled);
}
