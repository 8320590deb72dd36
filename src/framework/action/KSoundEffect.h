#pragma once

#include <string>

#include "engine/action/IntervalAction.h"
#include "engine/audio/AudioDevice.h"

// An action step that plays a sound effect and remembers its id, so that the owner can stop a
// looping one later.
class KSoundEffect : public eng::InstantAction {
public:
    // Null for a null path.
    static KSoundEffect* create(const char* path, bool loop);
    bool init() { return false; }
    virtual bool init(const char* path, bool loop);

    // A copy starts unplayed.
    eng::Action* clone() const override { return create(m_path.c_str(), m_loop); }

    // 0 until it has played.
    eng::EffectId getSoundId() const { return m_soundId; }
    // Stops what it played; nothing before it has.
    void stopEffect();

protected:
    void run() override;

private:
    std::string m_path;
    bool m_loop = false;
    eng::EffectId m_soundId = 0;
    bool m_played = false;
};
