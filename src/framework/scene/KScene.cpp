/*
 * Builds a scene and runs it frame by frame. init works out the playable area, adds the content
 * layer, the bars and the key layer, and then lets onCreate fill the scene; a failure of a
 * required step makes init return false. From then on update takes over the mode last asked for
 * and passes it to onUpdate. Requests that need the current scene's index go through the scene
 * manager, the others straight to the connector. Answers come back through responseCode and
 * exitProcessed.
 */
#include "framework/scene/KScene.h"

#include <climits>

#include "engine/scene/Director.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/scene/KSceneManager.h"

namespace {

// The two extremes keep the content beneath, and the bars above, children added at any z between
// them.
constexpr int kContentZ = INT_MIN;
constexpr int kLetterboxZ = INT_MAX;
constexpr eng::Color4 kSideBarColor{0, 0, 0, 255};
constexpr eng::Color4 kTopBottomBarColor{58, 58, 58, 255};

KConnector& connector() { return *KConnector::sharedConnector(); }

}  // namespace

// Keys

KScene::SystemMenuHandlerLayer* KScene::SystemMenuHandlerLayer::create(KScene* scene) {
    // The nothrow form gives null when memory runs out, which the next line turns into a null
    // result.
    auto* layer = new (std::nothrow) SystemMenuHandlerLayer();
    if (layer == nullptr) return nullptr;
    if (!layer->initWithScene(scene)) {
        delete layer;
        return nullptr;
    }
    // From here the release pool owns the layer, so the caller has to take a hold of its own; init
    // does so through m_keyHandler.
    layer->autorelease();
    return layer;
}

bool KScene::SystemMenuHandlerLayer::initWithScene(KScene* scene) {
    if (scene == nullptr || !eng::Layer::init()) return false;
    // Set before key input is switched on, because the key handlers use m_scene without a null
    // check.
    m_scene = scene;
    setKeypadEnabled(true);
    return true;
}

// The key handlers get the mode of the latest frame, not a pending one; before the first update
// that is kModeUnset.
void KScene::SystemMenuHandlerLayer::onBackKey() { m_scene->onBackPressed(m_scene->m_mode); }

void KScene::SystemMenuHandlerLayer::onMenuKey() { m_scene->onMenuPressed(m_scene->m_mode); }

void KScene::SystemMenuHandlerLayer::onExit() {
    setKeypadEnabled(false);
    eng::Layer::onExit();
}

// Set-up

KScene::KScene()
    : m_sceneManager(KSceneManager::sharedManager()), m_setting(AppSetting::sharedSetting()) {}

KScene::~KScene() = default;

bool KScene::init() {
    if (!eng::Scene::init()) return false;
    // Done here rather than in the constructor because it calls the virtual banner hooks, and a
    // subclass's overrides are not reached during construction. It also has to come before
    // onCreate, so that the hook can read the valid area.
    computeValidGameArea();

    m_contentLayer = eng::Layer::create();
    if (!m_contentLayer) return false;
    m_contentLayer->setContentSize(m_setting->getDesignScreenSize());
    m_contentLayer->setPosition(m_setting->getDesignScreenOrigin());
    addChild(m_contentLayer, kContentZ);

    addLetterbox();

    m_keyHandler = SystemMenuHandlerLayer::create(this);
    if (!m_keyHandler) return false;
    addChild(m_keyHandler);

    // During a scene change the first argument is the index of the scene being left. The layers
    // above already exist, so onCreate can use getContentLayer().
    if (!onCreate(m_sceneManager->getCurrentIndexAtChangingScene(),
                  m_sceneManager->getSceneParameter())) {
        return false;
    }
    // Still negative means that onCreate set no mode, as setNextMode refuses negative values.
    // m_mode stays unset until the first update, so isTransitionMode() is true until then.
    if (m_nextMode < 0) m_nextMode = kModeIdle;
    scheduleUpdate();
    return true;
}

// With a game strip of 320x480, a design width of 360, a banner of 50 at the bottom and a status
// bar of 20, the size is 320x410 and the origin x is 20. A bottom banner raises the origin, while
// a top banner and the status bar just reduce the height.
void KScene::computeValidGameArea() {
    const float banner = m_setting->getAdBannerHeight();
    const float statusBar = m_setting->getStatusBarHeight();
    const bool bottom = useAdBannerBottom();
    const bool top = useAdBannerTop();
    const eng::Size& design = m_setting->getDesignScreenSize();
    const eng::Size& game = m_setting->getGameScreenSize();
    m_validGameContentSize = {game.width,
                              game.height - (top ? banner : 0) - (bottom ? banner : 0) - statusBar};
    m_validGameContentOrigin = {(design.width - game.width) / 2,
                                (bottom ? banner : 0) + m_setting->getGameScreenOrigin().y};
}

// Bars over what the device shows beyond the design area: at the sides of a wide screen, above
// and below a tall one.
void KScene::addLetterbox() {
    const eng::Size visible = eng::Director::shared().visibleSize();
    const eng::Size& design = m_setting->getDesignScreenSize();
    // Width is tested first, so one pair of bars at most is made. For a design width of 640 on 768
    // visible, each bar is 64 wide and the right one starts at 704. The lower member serves as the
    // left bar.
    if (design.width < visible.width) {
        const float side = (visible.width - design.width) / 2;
        m_lowerLetterbox = eng::ColorLayer::create(kSideBarColor, side, design.height);
        m_upperLetterbox = eng::ColorLayer::create(kSideBarColor, side, design.height);
        if (m_upperLetterbox) m_upperLetterbox->setPosition(side + design.width, 0);
    } else if (design.height < visible.height) {
        const float band = (visible.height - design.height) / 2;
        m_lowerLetterbox = eng::ColorLayer::create(kTopBottomBarColor, design.width, band);
        m_upperLetterbox = eng::ColorLayer::create(kTopBottomBarColor, design.width, band);
        if (m_upperLetterbox) m_upperLetterbox->setPosition(0, band + design.height);
    }
    // A bar that was not needed or could not be made is skipped without failing init.
    if (m_lowerLetterbox) addChild(m_lowerLetterbox, kLetterboxZ);
    if (m_upperLetterbox) addChild(m_upperLetterbox, kLetterboxZ);
}

// The frame

void KScene::update(float dt) {
    // Copied once per frame, so a setNextMode call inside onUpdate leaves the running mode alone
    // and shows in the next frame.
    m_mode = m_nextMode;
    onUpdate(m_mode, dt);
    eng::Scene::update(dt);
}

void KScene::onEnterTransitionDidFinish() {
    // Clears the manager's transition flag, which isTransitionMode() reads.
    m_sceneManager->onChangedSceneTransitionDidFinish();
    eng::Scene::onEnterTransitionDidFinish();
}

bool KScene::setNextMode(int mode) {
    if (mode < 0) return false;
    m_nextMode = mode;
    return true;
}

bool KScene::isTransitionMode() const {
    return m_mode != m_nextMode || m_sceneManager->isTransitioning();
}

void KScene::changeScene(int index, bool force) { m_sceneManager->changeScene(index, force); }

// Geometry

const eng::Size& KScene::getBackgroundContentSize() const {
    return m_setting->getDesignScreenSize();
}

const eng::Vec2& KScene::getBackgroundContentOrigin() const {
    return m_setting->getDesignScreenOrigin();
}

void KScene::fitContentGeometryWithValidGameContent(eng::Node* node) const {
    if (node == nullptr) return;
    node->setContentSize(m_validGameContentSize);
    eng::Vec2 corner{0, m_validGameContentOrigin.y};
    // A node not placed by its corner is positioned by its anchor, so the anchor's offset is added
    // to land the corner in the same place. The size is set earlier because that offset depends on
    // it.
    if (!node->isPlacedByCorner()) corner += node->anchorInPoints();
    node->setPosition(corner);
}

// The platform side

void KScene::onResponseCode(int, int, int nextMode, int result) {
    // A negative nextMode or a result other than 1 leaves the mode as it is.
    if (nextMode >= 0 && result == 1) setNextMode(nextMode);
}

void KScene::responseCode(int eventId, int waitMode, int nextMode, int result) {
    // Compares the requested mode, not the running one: a wait mode set in this frame counts at
    // once, and an answer arriving after the scene asked for another mode is dropped.
    if (m_nextMode == waitMode) onResponseCode(eventId, waitMode, nextMode, result);
}

void KScene::requestEvent(int eventId, int waitMode, int nextMode) {
    // Goes through the manager, which adds the current scene's index to the request.
    m_sceneManager->requesetEvent(eventId, waitMode, nextMode);
}

void KScene::showAdTop() { connector().showAdTop(); }
void KScene::hideAdTop() { connector().hideAdTop(); }
void KScene::showAdBottom() { connector().showAdBottom(); }
void KScene::hideAdBottom() { connector().hideAdBottom(); }

bool KScene::sendGAEvent(const char* category, const char* action, const char* label, int value) {
    return connector().sendGAEvent(category, action, label, value);
}

void KScene::postScore(const char* id, int score) { connector().postScore(id, score); }

void KScene::postScore(const char* id, float score, int n) { connector().postScore(id, score, n); }

void KScene::showLeaderboard(const char* id) { connector().showLeaderboard(id); }

void KScene::showAlertDialog(int dialogId, const char* title, const char* message,
                             const char* text3, const char* text4) {
    m_sceneManager->showAlertDialog(dialogId, title, message, text3, text4);
}

void KScene::showReviewDialog(int dialogId, const char* title, const char* message,
                              const char* later, const char* rate, const char* never) {
    m_sceneManager->showReviewDialog(dialogId, title, message, later, rate, never);
}

void KScene::requestExit() {
    // The pause lasts until exitProcessed ends or resumes the director.
    eng::Director::shared().pause();
    connector().requestExit();
}

void KScene::exitProcessed(bool done) {
    eng::Director& director = eng::Director::shared();
    if (done) {
        director.end();
        onExitDone(m_mode);
    } else {
        director.resume();
        onExitCancel(m_mode);
    }
}
