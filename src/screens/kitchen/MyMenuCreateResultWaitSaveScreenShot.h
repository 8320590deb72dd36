#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

// Waits for the share picture to land on disk: it tries to open the file every interval and
// calls back with its path once it opens, or after 5 s all the same.
class MyMenuCreateResultWaitSaveScreenShot : public eng::Node {
public:
    using Callback = std::function<void(const std::string& path)>;
    static constexpr float kInterval = 0.5f;
    static constexpr float kGiveUp = 5;

    using eng::Node::init;
    // False for an empty path or callback; a negative interval keeps kInterval.
    bool init(const std::string& path, Callback callback, float interval);

    void update(float dt) override;
    bool isComplete() const { return m_completed; }

private:
    void complete();

    std::string m_path;
    Callback m_callback;
    float m_interval = kInterval;
    float m_sinceCheck = 0;
    float m_waited = 0;
    bool m_completed = false;
};
