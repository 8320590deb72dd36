#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/town/MyShoppingBody.h"
#include "screens/town/MyShoppingFrame.h"
#include "ui/list/MyScrollView.h"

class SceneShoppingBase;

// The body of the cookware, furniture and book shops: the shop's frame around one list of
// rows to pick, the running total on the payment panel, back and OK. OK and back do nothing
// while the scene is between modes or scenes, so that a second press can't buy twice.
class MyShoppingPickScrollView : public eng::Layer, public MyShoppingBody {
public:
    void onPressedMenuBack(eng::MenuItem* sender);
    void onPressedMenuOk(eng::MenuItem* sender);
    // Plays the cursor and goes back to the town map.
    void backScene() override;
    void setTouchEnabledTableView(bool enabled) override;

    int getTotal() const { return m_total; }
    MyShoppingPaymentLayer* getPaymentLayer() const { return m_frame.getPaymentLayer(); }
    eng::Menu* getMenu() const { return m_frame.getMenu(); }
    MyScrollViewBase* getList() const { return m_list; }

protected:
    // The frame in the shop's look; false without the shop's pictures.
    bool initFrame(SceneShoppingBase* scene, const MyShoppingLook& look,
                   const MyShoppingGeometry& geometry);
    // The list's size between the panel and the top band.
    eng::Size listSize() const;
    // What the list shows without rows, in the device language.
    const char* emptyText() const;
    // Places the list and shows its rows or its empty label.
    bool addList(MyScrollViewBase* list);
    // A pick or drop of a row.
    void addPrice(int change);
    // The shop's own OK, after the checks of every press.
    virtual void onPressedOk() = 0;

    SceneShoppingBase* m_scene = nullptr;
    KCacheLocalManager m_cache;

private:
    const MyShoppingLook* m_look = nullptr;
    MyShoppingGeometry m_geometry;
    MyShoppingFrame m_frame;
    eng::Ref<eng::SpriteBatch> m_batch;
    eng::Ref<MyScrollViewBase> m_list;
    int m_total = 0;
};
