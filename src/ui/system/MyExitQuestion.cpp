/*
 * Moves a scene into its question mode and back, remembering which mode a cancel restores.
 */
#include "ui/system/MyExitQuestion.h"

#include "framework/scene/KScene.h"

void MyExitQuestion::ask(KScene& scene, int mode) {
    if (mode != m_idleMode || scene.getNextMode() == m_questionMode) return;
    // Read before setNextMode() below overwrites it.
    m_returnMode = m_back == Back::kAskedMode ? scene.getNextMode() : m_idleMode;
    scene.setNextMode(m_questionMode);
    scene.requestExit();
}

void MyExitQuestion::cancel(KScene& scene) const { scene.setNextMode(m_returnMode); }
