/*
 * Registers a handler with the dispatcher while it is both enabled and on stage. The enable switch
 * and the stage calls go through updateRegistration(), and a changed mode, priority or swallowing
 * through reregister(), because the dispatcher keeps its own copy of those values.
 */
#include "engine/input/TouchHandler.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
TouchDispatcher& dispatcher() { return Director::shared().touchDispatcher(); }
}  // namespace

TouchHandler::~TouchHandler() {
    if (m_registered) dispatcher().handlerDestroyed(this);
}

void TouchHandler::setTouchEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    updateRegistration();
}

void TouchHandler::setTouchMode(TouchMode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    reregister();
}

void TouchHandler::setSwallowsTouches(bool on) {
    if (on == m_swallows) return;
    m_swallows = on;
    reregister();
}

void TouchHandler::setTouchPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    reregister();
}

void TouchHandler::touchStageEntered() {
    m_onStage = true;
    updateRegistration();
}

void TouchHandler::touchStageExited() {
    m_onStage = false;
    updateRegistration();
}

void TouchHandler::updateRegistration() {
    const bool wanted = m_enabled && m_onStage;
    if (wanted == m_registered) return;
    // Set before the call, because remove() may send cancels whose callbacks use these switches
    // again.
    m_registered = wanted;
    if (wanted) {
        dispatcher().add(this, m_mode, m_priority, m_swallows);
    } else {
        dispatcher().remove(this);
    }
}

void TouchHandler::reregister() {
    if (!m_registered) return;
    // An explicit remove first, as add() alone would drop held touches without a cancel.
    dispatcher().remove(this);
    dispatcher().add(this, m_mode, m_priority, m_swallows);
}

}  // namespace eng
