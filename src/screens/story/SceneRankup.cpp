/*
 * Tells the story of one rank, taken from the scene parameter, and returns to the floor or the
 * replay menu. m_fromFloor also goes to the speak layer.
 */
#include "screens/story/SceneRankup.h"

#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {

constexpr int kFirstRank = 2;
constexpr int kLastRank = 9;

}  // namespace

SceneRankup* SceneRankup::create() { return eng::create<SceneRankup>(); }

bool SceneRankup::onCreate(int prevIndex, const KSceneParameter& parameter) {
    // A missing key reads as 0, which the range check below turns away like any other rank without
    // a story.
    const int rank = parameter.getInt(kRankKey, 0);
    if (rank < kFirstRank || rank > kLastRank) return false;
    m_rank = rank;
    m_fromFloor = prevIndex == kSceneMain;
    addShade();
    setStoryLayer(MyRankupSpeakLayer::create(this, rank, getValidGameContentOrigin(),
                                             getValidGameContentSize(), m_fromFloor),
                  0);
    return true;
}

void SceneRankup::hideSpeakLayer() {
    MySounds::playEffect(MySounds::kCursor);
    changeScene(m_fromFloor ? kSceneMain : kSceneReplay, false);
}
