#pragma once

#include <string>

#include "engine/action/IntervalAction.h"

// An action step that starts the background music.
class KBackgroundMusic : public eng::InstantAction {
public:
    // Null for a null path.
    static KBackgroundMusic* create(const char* path, bool loop);
    bool init() { return false; }
    virtual bool init(const char* path, bool loop);

    eng::Action* clone() const override { return create(m_path.c_str(), m_loop); }

protected:
    void run() override;

private:
    std::string m_path;
    bool m_loop = false;
};

// An action step that sets the music volume; above 1 is kept as it is.
class KBackgroundMusicVolume : public eng::InstantAction {
public:
    // Null for a negative volume.
    static KBackgroundMusicVolume* create(float volume);
    bool init() { return false; }
    virtual bool init(float volume);

    eng::Action* clone() const override { return create(m_volume); }

protected:
    void run() override;

private:
    float m_volume = 0;
};

// Fades the music volume from where it is when the action starts down to 0. The music keeps
// playing.
class KBackgroundMusicFadeOut : public eng::IntervalAction {
public:
    static KBackgroundMusicFadeOut* create(float duration);
    bool init(float duration) { return eng::IntervalAction::init(duration); }

    eng::Action* clone() const override { return create(duration()); }
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    float m_startVolume = 0;
};

// Fades the music volume from where it is when the action starts to a target.
class KBackgroundMusicFadeTo : public eng::IntervalAction {
public:
    static KBackgroundMusicFadeTo* create(float duration, float target);
    bool init(float duration, float target);

    eng::Action* clone() const override { return create(duration(), m_targetVolume); }
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    float m_startVolume = 0;
    float m_targetVolume = 0;
};
