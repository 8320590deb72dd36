/*
 * Shows the outcome of one development and returns to the workbench. onCreate copies the attempt
 * out of the scene parameter before it builds the result layer, which is given this scene and
 * calls back to change the mode. The mode decides what the back key does, and the review prompt
 * borrows it for as long as its dialog is open.
 */
#include "screens/kitchen/SceneMenuCreateResult.h"

#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "framework/app/KStoreLinks.h"
#include "framework/connector/KConnector.h"
#include "screens/kitchen/MyMenuCreateResultLayer.h"
#include "ui/system/MySceneIndex.h"

namespace {

constexpr int kBannerZ = 30;

}  // namespace

SceneMenuCreateResult* SceneMenuCreateResult::scene() {
    return eng::create<SceneMenuCreateResult>();
}

SceneMenuCreateResult::SceneMenuCreateResult() = default;
SceneMenuCreateResult::~SceneMenuCreateResult() = default;

bool SceneMenuCreateResult::onCreate(int, const KSceneParameter& parameter) {
    // Relies on the four foodstuff keys being consecutive. A key that is absent reads as none.
    for (int slot = 0; slot < 4; ++slot) {
        m_foodstuffs[slot] = parameter.getInt(kKeyFoodstuff1 + slot, MyFoodstuffItem::kNone);
    }
    m_cookwareId = parameter.getInt(kKeyCookware, -1);
    m_menuId = parameter.getInt(kKeyMenu, MyMenuItem::kNone);
    m_alreadyDiscovered = parameter.getInt(kKeyAlreadyDiscovered, 0) != 0;

    const eng::Size size = getBackgroundContentSize();
    m_resultLayer = MyMenuCreateResultLayer::create(this, size, getValidGameContentOrigin(),
                                                    getValidGameContentSize());
    if (m_resultLayer) getContentLayer()->addChild(m_resultLayer);

    m_bannerLayer =
        MyVornakestBannerLayer::create(size, AppSetting::sharedSetting()->getAdBannerHeight());
    if (m_bannerLayer) {
        m_bannerLayer->setPosition(0, 0);
        getContentLayer()->addChild(m_bannerLayer, kBannerZ);
    }
    // Without its layer there is nothing to watch, but the back key still leads out.
    setNextMode(m_resultLayer ? kModeAnimation : kModeResult);
    return true;
}

// In the animation and while the review dialog is open, the key does nothing.
void SceneMenuCreateResult::onBackPressed(int mode) {
    if (mode == kModeShareCard && m_resultLayer) {
        m_resultLayer->hideShareResultLayer();
    } else if (mode == kModeResult) {
        backScene();
    }
}

void SceneMenuCreateResult::backScene() { changeScene(kSceneMenuCreate, false); }

void SceneMenuCreateResult::showReviewDialog() {
    eng::Settings& settings = eng::Settings::shared();
    int count = settings.getInt(kReviewKey, 0);
    // Tested before the increment: -1 would otherwise become 0, which passes the test for a
    // multiple of ten and asks again.
    if (count == kReviewNever) return;
    ++count;
    // A stored 9 becomes 10, opens the dialog and is saved as 0, so the next prompt is ten calls
    // away.
    if (count % kReviewEvery == 0) {
        // Saved before the mode is overwritten, for onResponseDialogCode to put back.
        m_savedMode = getNextMode();
        setNextMode(kModeWaitPlatform);
        sendGAEvent("Review On Store", kScreenLabel, "Click", 0);
        KScene::showReviewDialog(kReviewDialog, nullptr, nullptr, nullptr, nullptr, nullptr);
        count = 0;
    }
    settings.setInt(kReviewKey, count);
    settings.flush();
}

void SceneMenuCreateResult::onResponseDialogCode(int mode, int, int button) {
    if (mode != kModeWaitPlatform) return;
    eng::Settings& settings = eng::Settings::shared();
    if (button == kReviewRate) KConnector::sharedConnector()->openUrl(KStoreLinks::kStorePage);
    // Rating and refusing both end the prompts for good. Any other answer leaves the count at 0,
    // so the question returns after ten more.
    if (button == kReviewRate || button == kReviewRefuse) {
        settings.setInt(kReviewKey, kReviewNever);
        settings.flush();
    }
    setNextMode(m_savedMode);
}

// The platform's chat community opens over the game and answers nothing, so the screen keeps
// its mode: the back key and the buttons work as before when the player comes back.
void SceneMenuCreateResult::showLobi() {
    sendGAEvent("Lobi", kScreenLabel, "Click", 0);
    requestEvent(kEventChat, -1, -1);
}
