/*
 * Plays a sound effect once through the shared audio engine.
 */
#include "ui/system/MySounds.h"

#include "engine/audio/Audio.h"

void MySounds::playEffect(const char* path) { eng::Audio::shared().playEffect(path, false); }
