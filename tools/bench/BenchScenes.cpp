/*
 * Sets up the game's screens for measuring and changes between them without a window. The
 * constructor prepares layout, language and progress, then registers this object with the scene
 * manager, which calls back onCreateScene() and onChangeSecne() during show(). Time moves through
 * frame(), which advances the virtual clock and draws.
 */
#include "BenchScenes.h"

#include <cstdlib>

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "framework/scene/KSceneManager.h"
#include "screens/story/SceneRankup.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyExplanationFlag.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

// Runs before main, so before the assets root is first read; a value set outside wins.
const bool kAssets = [] {
    setenv("POMELDY_ASSETS", POMELDY_BENCH_ASSETS, 0);
    return true;
}();

class BlankScene : public KScene {
public:
    bool onCreate(int, const KSceneParameter&) override { return true; }
    void onHide(int) override {}
    void onUpdate(int, float) override {}
};

}  // namespace

// The diner comes first, as it sets the writable folder that the settings below go to. The order
// after that matters too: the design resolution is chosen from the frame size, and the scale and
// layout are read once both are set.
BenchScenes::BenchScenes() : m_diner(BenchDiner::shared()) {
    eng::Director& director = eng::Director::shared();
    director.setFrameSize({kWidth, kHeight});
    AppSetting& setting = *AppSetting::sharedSetting();
    const KScreenGeometry::Resolution resolution =
        setting.chooseDesignResolution(director.frameSize());
    director.setDesignResolution(resolution.size, resolution.policy);
    setting.setScreenScale(1 / director.contentScale(), 1 / director.contentScale());
    setting.storeLayout(director.frameSize(), director.visibleOrigin(), director.visibleSize());
    eng::Language::set(eng::Language::kEnglish);
    eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kAllFinish);
    setExplanationsSeen(true);
    KSceneManager::sharedManager()->setSceneChangeListener(this);
}

void BenchScenes::setExplanationsSeen(bool seen) {
    constexpr ExplanationId kExplanations = 6;  // ids 0 to 5
    for (ExplanationId id = 0; id < kExplanations; ++id) {
        if (seen) {
            MyExplanationFlag::markClosed(id);
        } else {
            // markClosed() can only close, so reopening writes the flag directly.
            eng::Settings::shared().setBool(MyExplanationFlag::key(id), false);
        }
    }
}

void BenchScenes::frame() {
    m_diner.clock().advance(1.0 / 60);
    BenchDiner::frame();
}

bool BenchScenes::show(int index) {
    // The rank is added before the change, because the screen is built within changeScene().
    KSceneManager& manager = *KSceneManager::sharedManager();
    // The story of the first rise, which every game tells.
    if (index == kSceneRankup) manager.getSceneParameter().add(SceneRankup::kRankKey, 2);
    manager.changeScene(index, true);
    // A screen that couldn't be built leaves another index current.
    if (manager.getCurrentIndex() != index) return false;
    frame();
    return true;
}

void BenchScenes::settle() {
    for (int i = 0; i < 60 && KSceneManager::sharedManager()->isTransitioning(); ++i) frame();
}

void BenchScenes::goCold() {
    // The blank screen replaces the old one before the caches are emptied, so the next screen has
    // to load its pictures again.
    show(kBlank);
    frame();
    eng::TextureCache::shared().removeAll();
    eng::FrameCache::shared().removeAll();
}

KScene* BenchScenes::onCreateScene(int index) {
    // The game has no screen under this index, so the blank one is made here and other indexes
    // pass through to the game.
    if (index == kBlank) {
        BlankScene* blank = eng::create<BlankScene>();
        return blank;
    }
    return m_game.onCreateScene(index);
}

void BenchScenes::onChangeSecne(KScene* scene, int, int) { KSceneManager::replaceScene(scene); }

const char* BenchScenes::getSceneName(int index) {
    return index == kBlank ? "Blank" : m_game.getSceneName(index);
}
