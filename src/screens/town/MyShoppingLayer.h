#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/town/MyShoppingCarManager.h"

class SceneShopping;

// The town map over its background: the five buildings that lead to the player's shop report
// and the four shops, open by shop rank and tutorial step, each with its bobbing name plate,
// and the life of the town: boats in the harbour, a train that calls at the station, cars on
// the streets. A closed building is a plain picture. Only the first press on a map counts; the
// map is built anew on the next visit.
class MyShoppingLayer : public eng::Layer {
public:
    // The buildings, in the order they are built.
    enum Button : int {
        kMyShop = 0,
        kFurniture = 1,
        kFoodstuff = 2,
        kBook = 3,
        kCookware = 4,
        kButtonCount = 5,
    };

    // The train's line: from its upper-right end through the station to its lower-left end.
    static constexpr eng::Vec2 kTrainEnd{729, 445};
    static constexpr eng::Vec2 kTrainStation{358, 240};
    static constexpr eng::Vec2 kTrainStart{-214, -91};
    static constexpr float kTrainLineSeconds = 9;

    // Null when the map's or the labels' pictures can't be loaded.
    static MyShoppingLayer* create(SceneShopping* scene, const eng::Size& backgroundSize,
                                   const eng::Vec2& validOrigin, const eng::Size& validSize);
    bool init() override { return false; }
    bool init(SceneShopping* scene, const eng::Size& backgroundSize, const eng::Vec2& validOrigin,
              const eng::Size& validSize);

    void setTouchEnabledMenu(bool enabled);
    // Whether a building takes presses now.
    static bool isOpen(Button button, int rank, int tutorialStep);

    void onPressedMenuKelvo(eng::MenuItem* sender);
    void onPressedMenuFuniture(eng::MenuItem* sender);
    void onPressedMenuFoodstuff(eng::MenuItem* sender);
    void onPressedMenuBook(eng::MenuItem* sender);
    void onPressedMenuCookware(eng::MenuItem* sender);

    void onCompleteMoveTrainEndToStart(eng::Node* node);
    void onCompleteMoveTrainStartToEnd(eng::Node* node);

    eng::Menu* getMenu() const { return m_menu; }
    eng::SpriteBatch* getBatch() const { return m_batch; }
    int getTrainTripCount() const { return m_trainTripCount; }
    MyShoppingCarManager& getCarManager() { return m_carManager; }

private:
    using Handler = void (MyShoppingLayer::*)(eng::MenuItem*);
    // The building's frame, open or closed; an open one gets its label.
    bool addButton(Button button, bool open, Handler handler);
    bool addLabel(Button button, Handler handler);
    void addDecorations();
    void pressed(eng::MenuItem* sender, int sceneIndex);
    static float trainSeconds(eng::Vec2 from, eng::Vec2 to);

    SceneShopping* m_scene = nullptr;
    eng::Ref<eng::Menu> m_menu;
    eng::Ref<eng::SpriteBatch> m_batch;
    bool m_pressed = false;
    int m_trainTripCount = 0;
    bool m_japanese = false;
    eng::Vec2 m_validOrigin;
    eng::Size m_validSize;
    MyShoppingCarManager m_carManager;
    KCacheLocalManager m_cache;
};
