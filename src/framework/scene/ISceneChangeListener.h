#pragma once

class KScene;

// The game's scene factory, as the scene switcher sees it: it makes the scene for an index,
// installs it in the engine (with or without a fade) and names it for analytics.
class ISceneChangeListener {
public:
    virtual ~ISceneChangeListener() = default;
    // A new, initialised scene in the release pool, or null.
    virtual KScene* onCreateScene(int index) = 0;
    // Installs the scene, usually through KSceneManager::replaceScene.
    virtual void onChangeSecne(KScene* scene, int newIndex, int prevIndex) = 0;
    virtual const char* getSceneName(int index) = 0;
};
