#pragma once

#include "engine/base/Object.h"
#include "framework/scene/KScene.h"
#include "model/menu/MyMenuItem.h"
#include "model/stock/MyCookwareItem.h"
#include "model/stock/MyFoodstuffItem.h"
#include "ui/widget/MyVornakestBannerLayer.h"

class MyMenuCreateResultLayer;

// Scene 10: the outcome of one attempt on the workbench of menu creation, which hands it over in
// the scene parameter. It hosts the reveal, asks for a store review at every tenth new dish,
// offers the chat community after a failure and always goes back to the workbench.
class SceneMenuCreateResult : public KScene {
public:
    enum Mode : int {
        kModeAnimation = 1,
        kModeResult = 2,
        kModeShareCard = 3,
        kModeWaitPlatform = 4,
    };
    // What the workbench hands over: the picked foodstuffs in ascending order (-1 past the last),
    // the cookware, the dish the combination makes (-1 for none) and whether it was known.
    enum Key : int {
        kKeyFoodstuff1 = 0,
        kKeyFoodstuff2 = 1,
        kKeyFoodstuff3 = 2,
        kKeyFoodstuff4 = 3,
        kKeyCookware = 4,
        kKeyMenu = 5,
        kKeyAlreadyDiscovered = 6,
    };
    // New dishes since the last review prompt; -1 never asks again.
    static constexpr const char* kReviewKey = "vornakest_review_on_store_4729586013";
    static constexpr int kReviewEvery = 10;
    static constexpr int kReviewNever = -1;
    static constexpr int kReviewDialog = 0;
    enum ReviewButton : int { kReviewRate = 1, kReviewRefuse = 2 };
    static constexpr int kEventChat = 1;
    static constexpr const char* kScreenLabel = "Scene Menu Create Result";

    static SceneMenuCreateResult* scene();

    SceneMenuCreateResult();
    ~SceneMenuCreateResult() override;

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onResponseDialogCode(int mode, int dialogId, int button) override;
    void onBackPressed(int mode) override;
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }

    MyFoodstuffItem::StuffId getFoodstuffId1() const { return m_foodstuffs[0]; }
    MyFoodstuffItem::StuffId getFoodstuffId2() const { return m_foodstuffs[1]; }
    MyFoodstuffItem::StuffId getFoodstuffId3() const { return m_foodstuffs[2]; }
    MyFoodstuffItem::StuffId getFoodstuffId4() const { return m_foodstuffs[3]; }
    MyCookwareItem::CookwareId getCookwareId() const { return m_cookwareId; }
    // The dish only when it is new: -1 for a dish made before and for a failure.
    MenuId getMenuId() const { return m_alreadyDiscovered ? MyMenuItem::kNone : m_menuId; }
    // The dish the combination makes, known or not.
    MenuId getMenuIdOriginal() const { return m_menuId; }
    bool isAlreadyDiscovered() const { return m_alreadyDiscovered; }
    MyMenuCreateResultLayer* getResultLayer() const { return m_resultLayer; }

    // The result layer's calls.
    void finishAnimation() { setNextMode(kModeResult); }
    void showShareLayerMode() { setNextMode(kModeShareCard); }
    void hideShareLayerMode() { setNextMode(kModeResult); }
    void backScene();
    void showReviewDialog();
    void showLobi();

private:
    MyFoodstuffItem::StuffId m_foodstuffs[4] = {MyFoodstuffItem::kNone, MyFoodstuffItem::kNone,
                                                MyFoodstuffItem::kNone, MyFoodstuffItem::kNone};
    MyCookwareItem::CookwareId m_cookwareId = -1;
    MenuId m_menuId = MyMenuItem::kNone;
    bool m_alreadyDiscovered = false;
    int m_savedMode = 0;
    eng::Ref<MyMenuCreateResultLayer> m_resultLayer;
    eng::Ref<MyVornakestBannerLayer> m_bannerLayer;
};
