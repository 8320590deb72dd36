#include "screens/story/SceneRankup.h"

#include "screens/story/MyRankupSpeakLayer.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {

constexpr std::uint8_t kShadeOpacity = 87;
constexpr int kFirstRank = 2;
constexpr int kLastRank = 9;

}  // namespace

SceneRankup* SceneRankup::create() { return eng::create<SceneRankup>(); }

bool SceneRankup::onCreate(int prevIndex, const KSceneParameter& parameter) {
    const int rank = parameter.getInt(kRankKey, 0);
    if (rank < kFirstRank || rank > kLastRank) return false;
    m_rank = rank;
    m_fromFloor = prevIndex == kSceneMain;
    const eng::Size size = getBackgroundContentSize();
    m_shadeLayer = eng::ColorLayer::create({0, 0, 0, kShadeOpacity}, size.width, size.height);
    if (m_shadeLayer) getContentLayer()->addChild(m_shadeLayer);
    m_rankupLayer = MyRankupSpeakLayer::create(this, rank, getValidGameContentOrigin(),
                                               getValidGameContentSize(), m_fromFloor);
    if (m_rankupLayer) {
        m_rankupLayer->setPosition(0, 0);
        getContentLayer()->addChild(m_rankupLayer);
    }
    setNextMode(kModeWaitStart);
    return true;
}

void SceneRankup::onUpdate(int mode, float dt) {
    if (mode != kModeWaitStart) return;
    m_elapsed += dt;
    if (m_elapsed <= kStartDelay) return;
    if (m_rankupLayer) m_rankupLayer->showText();
    setNextMode(kModeTalking);
    m_elapsed = 0;
}

void SceneRankup::hideSpeakLayer() {
    MySounds::playEffect(MySounds::kCursor);
    changeScene(m_fromFloor ? kSceneMain : kSceneReplay, false);
}
