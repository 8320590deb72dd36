/*
 * Joins a rank's script to the story frame: init builds the frame, then the script, and the end of
 * the talk is passed to the scene, which hides the layer.
 */
#include "screens/story/MyRankupSpeakLayer.h"

#include "screens/story/MyRankupSpeakData.h"
#include "screens/story/SceneRankup.h"

MyRankupSpeakLayer* MyRankupSpeakLayer::create(SceneRankup* scene, int rank, eng::Vec2, eng::Size,
                                               bool fromFloor) {
    return eng::create<MyRankupSpeakLayer>(scene, rank, fromFloor);
}

bool MyRankupSpeakLayer::init(SceneRankup* scene, int rank, bool fromFloor) {
    m_scene = scene;
    m_rank = rank;
    m_fromFloor = fromFloor;
    if (!initFrame(scene->getBackgroundContentSize(), true)) return false;
    m_script = MyRankupSpeakData::create(this, rank);
    if (!m_script) return false;
    // The defaults go in before initialize, so whatever a script arms there is not overwritten.
    armStoryDefaults(*m_script);
    m_script->initialize();
    return true;
}

void MyRankupSpeakLayer::buildStep(MySpeakNextAction&) { m_script->constructText(); }

bool MyRankupSpeakLayer::onTalkEnded() {
    if (m_scene) m_scene->hideSpeakLayer();
    return false;
}
