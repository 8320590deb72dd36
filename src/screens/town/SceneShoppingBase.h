#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "framework/scene/KScene.h"
#include "screens/town/MyShoppingBody.h"
#include "screens/town/MyShoppingFrame.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/widget/MyNotificationLayer.h"
#include "ui/widget/MyVornakestBannerLayer.h"

// What the four shops of the town share: the body with the list over the whole screen, a
// toast for warnings and news, the black strip under the bottom banner, an optional talk that
// covers the list on arrival, and the back key, which leaves only while the shop is idle.
class SceneShoppingBase : public KScene, public MyTutorialSpeakLayerEventListener {
public:
    enum Mode : int {
        kModeIdle = 1,
        // A first-visit explanation, or the furniture shop's tutorial talk.
        kModeTalk = 2,
    };

    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onResponseDialogCode(int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }
    void onBackPressed(int mode) override;
    virtual void onChangeScene(int sceneIndex);

    void onChangeTalkIndex(MyTutorialSpeakLayer*, int, int) override {}
    // Closing the shop's explanation marks it seen and lets the list take touches.
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) override;

    // The explanation over the list, which stops taking touches until it is closed.
    void constructExplanationLayer(const eng::Vec2& validOrigin, const eng::Size& validSize,
                                   ExplanationId id);

    void showNotificationWarning(const char* text);
    void showNotificationInformation(const char* text);

    // Whether a press of OK or back may act: not while a mode change or a scene change is
    // under way, so that a second press can't buy or leave twice.
    bool acceptsPress() const { return !isTransitionMode(); }

    MyNotificationLayer* getNotificationLayer() const { return m_toast; }
    MyTutorialSpeakLayer* getTalkLayer() const { return m_talk; }

protected:
    // The screen as the body lays itself out on it.
    MyShoppingGeometry geometry() const;
    // Adds the body at z-order 1, the toast and the banner strip; false without a body.
    bool buildShop(eng::Layer* body, MyShoppingBody* shop);
    // Opens idle when the explanation was seen before, else shows it over the list.
    void openWithExplanation(ExplanationId id, int z);
    // Shows a talk over the list, which stops taking touches, and enters kModeTalk.
    void showTalk(MyTutorialSpeakLayer* talk, int z);
    // Back to idle: the talk hidden, the store flushed.
    void closeTalk(MyTutorialSpeakLayer* layer);

    MyShoppingBody* shop() const { return m_shop; }

private:
    MyShoppingBody* m_shop = nullptr;
    ExplanationId m_explanation = -1;
    int m_explanationZ = 0;
    eng::Ref<eng::Layer> m_body;
    eng::Ref<MyNotificationLayer> m_toast;
    eng::Ref<MyVornakestBannerLayer> m_banner;
    eng::Ref<MyTutorialSpeakLayer> m_talk;
};
