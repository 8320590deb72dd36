/*
 * Action steps that pass music commands to the shared audio object when they run. The instant ones
 * store their arguments in init and use them in run; the fades read the current volume at the
 * start and write an interpolated one at each update. The volume belongs to the audio object, so
 * the target node has no part in it.
 */
#include "framework/action/KBackgroundMusic.h"

#include "engine/audio/Audio.h"

namespace {
eng::Audio& audio() { return eng::Audio::shared(); }
}  // namespace

KBackgroundMusic* KBackgroundMusic::create(const char* path, bool loop) {
    return eng::create<KBackgroundMusic>(path, loop);
}

bool KBackgroundMusic::init(const char* path, bool loop) {
    if (path == nullptr) return false;
    m_path = path;
    m_loop = loop;
    return eng::InstantAction::init();
}

void KBackgroundMusic::run() { audio().playMusic(m_path, m_loop); }

KBackgroundMusicVolume* KBackgroundMusicVolume::create(float volume) {
    return eng::create<KBackgroundMusicVolume>(volume);
}

bool KBackgroundMusicVolume::init(float volume) {
    if (volume < 0) return false;
    m_volume = volume;
    return eng::InstantAction::init();
}

void KBackgroundMusicVolume::run() { audio().setMusicVolume(m_volume); }

KBackgroundMusicFadeOut* KBackgroundMusicFadeOut::create(float duration) {
    return eng::create<KBackgroundMusicFadeOut>(duration);
}

void KBackgroundMusicFadeOut::startWithTarget(eng::Node* target) {
    eng::IntervalAction::startWithTarget(target);
    // Read at the start and not at creation, so a fade begins from whatever volume earlier steps
    // left.
    m_startVolume = audio().musicVolume();
}

void KBackgroundMusicFadeOut::update(float t) {
    // From 0.8, t = 0.25 gives 0.6 and t = 1 gives 0.
    audio().setMusicVolume(m_startVolume - m_startVolume * t);
}

KBackgroundMusicFadeTo* KBackgroundMusicFadeTo::create(float duration, float target) {
    return eng::create<KBackgroundMusicFadeTo>(duration, target);
}

bool KBackgroundMusicFadeTo::init(float duration, float target) {
    m_targetVolume = target;
    return eng::IntervalAction::init(duration);
}

void KBackgroundMusicFadeTo::startWithTarget(eng::Node* target) {
    eng::IntervalAction::startWithTarget(target);
    m_startVolume = audio().musicVolume();
}

void KBackgroundMusicFadeTo::update(float t) {
    // Works in both directions: from 0.2 to 0.6, t = 0.5 gives 0.4.
    audio().setMusicVolume(m_startVolume + (m_targetVolume - m_startVolume) * t);
}
