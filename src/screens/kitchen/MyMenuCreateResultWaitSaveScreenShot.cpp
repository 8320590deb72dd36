/*
 * Runs two clocks in update: one since the last look, set back to 0 at each look, and one for the
 * whole wait, which ends it even if the file never opens.
 */
#include "screens/kitchen/MyMenuCreateResultWaitSaveScreenShot.h"

#include <fstream>

bool MyMenuCreateResultWaitSaveScreenShot::init(const std::string& path, Callback callback,
                                                float interval) {
    if (path.empty() || !callback || !eng::Node::init()) return false;
    m_path = path;
    m_callback = std::move(callback);
    if (interval >= 0) m_interval = interval;
    // The first frame looks at once.
    m_sinceCheck = m_interval;
    scheduleUpdate();
    return true;
}

void MyMenuCreateResultWaitSaveScreenShot::update(float dt) {
    if (m_completed) return;
    m_sinceCheck += dt;
    m_waited += dt;
    if (m_sinceCheck >= m_interval) {
        m_sinceCheck = 0;
        if (std::ifstream(m_path, std::ios::binary).is_open()) {
            complete();
            return;
        }
    }
    if (m_waited > kGiveUp) complete();
}

// The flag goes up before the callback runs, so a later update returns at once and the path is
// reported a single time.
void MyMenuCreateResultWaitSaveScreenShot::complete() {
    m_completed = true;
    unscheduleUpdate();
    // The callback may remove this node; it keeps itself until the call returns.
    eng::Ref<eng::Node> keep(this);
    m_callback(m_path);
}
