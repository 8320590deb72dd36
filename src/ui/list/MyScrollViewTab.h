#pragma once

#include <map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/widget/KUIToggleButton.h"
#include "ui/list/MyScrollView.h"
#include "ui/widget/MyCountIndicator.h"

// The tab layer of a list screen: one list per item kind, one toggle button per kind whose tag
// is the kind, and optional count badges and NEW marks on the buttons. Exactly one list shows:
// the lit tab's, kind 0's when the screen opens.
//
// A screen derives its tab layer from this and, in its init: loads its atlas (loadTabAtlas),
// adds each list (addList) and shows kind 0, fills its lists from the model and reloads them
// (reloadLists), then adds the buttons (addTab), places them (placeTabRow or its own rule)
// and, where it has them, the badges and marks.
class MyScrollViewTabBase : public eng::Layer {
public:
    bool init() override { return eng::Layer::init(); }

    // Every tab button's handler: the pressed tab's list shows, with the press sound, and every
    // other tab goes off; the lit tab pressed again stays lit and nothing changes.
    void onPressedTab(KUIBaseButton* button);

    // Null for a kind without one.
    MyScrollViewBase* getList(int kind) const;
    KUIToggleButton* getTab(int kind) const;
    MyCountIndicator* getBadge(int kind) const;
    eng::Sprite* getNewMark(int kind) const;
    // The kind whose list shows.
    int getShownKind() const { return m_shownKind; }

    // Touches of every list and every tab button.
    void setTouchEnabledTableView(bool enabled);

protected:
    // The screen's tab atlas in the device language ("stem.png" or "stem_e.png" with its plist),
    // held while the layer lives; false when it can't be loaded.
    bool loadTabAtlas(const char* stem);
    // Enters the list under its kind, hidden, at z-order 0; false for a null list.
    bool addList(int kind, MyScrollViewBase* list, eng::Vec2 position);
    // Shows the list of the kind and hides the others.
    void showList(int kind);
    // Reloads every list once, in ascending kind.
    void reloadLists();
    // A tab button from two frames of the atlas, tagged with its kind, lit for kind 0, at
    // z-order 1; null when a frame is missing.
    KUIToggleButton* addTab(int kind, const char* onFrame, const char* offFrame);
    // Puts the buttons in one row of the given width, their lower edges at bottom: the first 3
    // from the left edge, the gaps even, the last 3 from the right edge (for buttons as wide as
    // the first).
    void placeTabRow(float bottom, float width);
    // A badge on the kind's button, hidden at 0; the screen places it. Null when it can't be made.
    MyCountIndicator* addBadge(int kind, const char* frame);
    // A NEW mark on the kind's button, centred on it, hidden, blinking for ever; the screen may
    // move it. Null when it can't be made.
    eng::Sprite* addNewMark(int kind, const char* frame);

    KCacheLocalManager m_cache;

private:
    std::map<int, eng::Ref<MyScrollViewBase>> m_lists;
    std::map<int, int> m_tagToKind;
    std::vector<eng::Ref<KUIToggleButton>> m_tabs;
    std::map<int, eng::Ref<MyCountIndicator>> m_badges;
    std::map<int, eng::Ref<eng::Sprite>> m_newMarks;
    int m_shownKind = 0;
};
