#include "start/GameStart.h"

#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "framework/app/KApplication.h"
#include "framework/scene/ISceneChangeListener.h"

namespace {

// Stands in for the app layer's GameApplication until that layer is built: the framework runs
// on its own, shows the maker's logo and has no scene to hand over to.
class FrameworkOnlyApplication : public KApplication {
    class NoScenes : public ISceneChangeListener {
        KScene* onCreateScene(int) override { return nullptr; }
        void onChangeSecne(KScene*, int, int) override {}
        const char* getSceneName(int) override { return ""; }
    };

    ISceneChangeListener* onCreateSceneChangeListener() override { return new NoScenes; }
    void onConstructSettings(AppSetting*) override {}
    void onPrepareSounds(eng::Audio&) override {}
};

}  // namespace

void startGameOnSurface(int width, int height) {
    eng::Director& director = eng::Director::shared();
    director.setFrameSize({float(width), float(height)});
    if (eng::Application::shared() != nullptr) {
        director.reloadGraphics();
        return;
    }
    // The application lives for the process, as the engine's one application.
    static auto* application = new FrameworkOnlyApplication;
    application->run();
}
