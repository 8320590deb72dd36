#pragma once

#include "engine/text/BitmapLabel.h"
#include "model/menu/MyMenu.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "screens/kitchen/MyCookingFoodstuffSizeContainer.h"
#include "screens/kitchen/MyCookingScrollView.h"
#include "ui/list/MyScrollViewTab.h"

class SceneCooking;

// The cooking screen's five tabs of found dishes, one per MenuKind, under a header with the
// free showcase places. All rows share two limits: the portions chosen may not pass the places
// free when the screen opened, and each portion takes a unit of each of its foodstuffs from a
// working copy of the stock. Nothing in the game changes until startCooking.
class MyCookingScrollViewTab : public MyScrollViewTabBase,
                               public MyMenuIterateEventListener,
                               public MyFoodstuffIterateHandler {
public:
    static constexpr int kKinds = 5;
    static constexpr float kWidth = 540;

    // Null without a scene, or when the atlas, a list or a tab can't be made.
    static MyCookingScrollViewTab* create(SceneCooking* scene, eng::Size size, float bottomMargin,
                                          float topMargin) {
        return eng::create<MyCookingScrollViewTab>(scene, size, bottomMargin, topMargin);
    }
    using MyScrollViewTabBase::init;
    bool init(SceneCooking* scene, eng::Size size, float bottomMargin, float topMargin);
    ~MyCookingScrollViewTab() override;

    bool onIterate(const MyMenu* menu, MenuId menuId, MyMenuItem& item, void* context) override;
    bool onIterate(MyFoodstuffContainer* container, MyFoodstuffItem& item, void* context) override;

    // One portion more chosen in the list; false when every free place is chosen.
    bool select(MyCookingScrollView* list);
    // One portion fewer, never below 0.
    void unselect(MyCookingScrollView* list);
    bool isLimitSelected() const { return m_selected >= m_freePlaces; }
    // The counter: the places still free, then the places free when the screen opened.
    void updateSelectedItem();

    // Takes the chosen portions' foodstuffs from the stock and puts the portions into the
    // showcases, tab by tab in the order shown; the number placed. Once it has placed any, the
    // rows take no more touches and a second call places nothing.
    int startCooking();
    bool isStartCooking() const { return m_started; }

    // Sorts every list by the type and reloads it.
    void reloadData(int sortType);

    MyCookingFoodstuffSizeContainer& getFoodstuffSizeContainer() { return m_stock; }
    MyCookingScrollView* getCookingList(MenuKind kind) const;
    const eng::BitmapLabel* getCounterLabel() const { return m_counter; }

    void showWarningMessage(const char* text);
    void showInformationMessage(const char* text);

private:
    bool buildTabs(float bottom);
    bool buildHeader(eng::Size size, float topMargin);

    SceneCooking* m_scene = nullptr;  // the owner
    bool m_started = false;
    MyCookingFoodstuffSizeContainer m_stock;
    int m_selected = 0;
    int m_freePlaces = 0;
    eng::Ref<eng::BitmapLabel> m_counter;
};
