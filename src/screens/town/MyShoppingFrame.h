#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/system/Language.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/town/MyShoppingPaymentLayer.h"

// The look of one shop: its atlas, the colour of its top and bottom bands, and the frames of
// its title and its back and OK buttons.
struct MyShoppingLook {
    // "image/cookware_scene_texture": the atlas in the device language is stem.png or
    // stem_e.png with its plist.
    const char* atlasStem;
    eng::Color4 band;
    const char* title;
    const char* backOff;
    const char* backOn;
    const char* okOff;
    const char* okOn;
    // What the list shows when it has no row.
    eng::TextPair empty;
};

// Where the shop's body lies on the screen: the design size, the valid game area and the
// heights of the ad banner and the status bar.
struct MyShoppingGeometry {
    eng::Size background;
    eng::Vec2 validOrigin;
    eng::Size validSize;
    float adBannerHeight = 0;
    float statusBarHeight = 0;

    // The top band under the status bar, the bottom band over the ad banner.
    float topBand() const { return statusBarHeight + kTitleBand; }
    float bottomBand() const { return adBannerHeight + MyShoppingPaymentLayer::kBandHeight; }
    // The list stands on the payment panel.
    float listBottom() const { return bottomBand() + kPanelHeight; }

    static constexpr float kTitleBand = 56;
    static constexpr float kPanelHeight = 110;
};

// The frame every shop draws around its list, built once for all four: the page, the two
// bands in the shop's colour, the title, back and OK, and the payment panel.
class MyShoppingFrame {
public:
    struct ZOrders {
        int bands;
        int menu;
        int panel;
    };
    using Handler = std::function<void(eng::MenuItem*)>;

    // Builds into the body through its cache (the shop's atlas is loaded there); false when a
    // picture is missing. The title goes into the batch when one is given, else onto the body.
    bool build(eng::Layer* body, KCacheLocalManager& cache, const MyShoppingLook& look,
               const MyShoppingGeometry& geometry, ZOrders z, eng::SpriteBatch* batch, Handler back,
               Handler ok);
    // Loads the shop's atlas; false without its texture.
    static bool loadAtlas(KCacheLocalManager& cache, const MyShoppingLook& look);

    eng::Menu* getMenu() const { return m_menu; }
    MyShoppingPaymentLayer* getPaymentLayer() const { return m_panel; }

private:
    eng::Ref<eng::Menu> m_menu;
    eng::Ref<MyShoppingPaymentLayer> m_panel;
};
