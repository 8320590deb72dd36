#pragma once

#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/kitchen/MyCookingSortSprite.h"

// The cooking screen's sort popup: five buttons, one per order, the stored one lit. The finger
// lights the button under it; letting go on a button stores that order, hides the popup and
// reports the choice. Letting go elsewhere on the popup keeps it open.
class MyCookingSortLayer : public eng::Layer {
public:
    // The orders of the rows.
    enum SortType : int {
        kSortNo = 0,
        kSortProfitDesc = 1,
        kSortProfitAsc = 2,
        kSortNextRankDesc = 3,
        kSortNextRankAsc = 4,
    };
    static constexpr int kSortTypes = 5;
    static constexpr const char* kSortTypeKey = "key_cooking_sort_type";
    using Callback = std::function<void(int sortType)>;

    // The stored order; a value outside 0 to 4 counts as 0.
    static int storedSortType();

    // Null for an empty callback, or when the atlas or a button's frame is missing.
    static MyCookingSortLayer* create(Callback callback) {
        return eng::create<MyCookingSortLayer>(std::move(callback));
    }
    bool init() override { return false; }
    bool init(Callback callback);
    ~MyCookingSortLayer() override;

    int getChosenType() const { return m_chosenType; }
    const std::vector<MyCookingSortSprite>& getButtons() const { return m_buttons; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

private:
    // Whether the touch lies on the shown popup.
    bool isOnPopup(eng::Touch* touch) const;
    // The button under the touch, or null.
    MyCookingSortSprite* buttonAt(eng::Touch* touch);
    void choose(MyCookingSortSprite* button);
    // Lights the chosen button only.
    void showChosen();

    KCacheLocalManager m_cache;
    eng::Ref<eng::SpriteBatch> m_batch;
    std::vector<MyCookingSortSprite> m_buttons;
    int m_chosenType = 0;
    MyCookingSortSprite* m_chosen = nullptr;
    Callback m_callback;
};
