/*
 * Tells a first launch from a renewed surface by whether the engine already has an application.
 */
#include "start/GameStart.h"

#include "app/GameApplication.h"
#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "engine/system/Notifications.h"

void startGameOnSurface(int width, int height) {
    eng::Director& director = eng::Director::shared();
    // Set on both paths, since a renewed surface may have another size.
    director.setFrameSize({float(width), float(height)});
    if (eng::Application::shared() != nullptr) {
        // Graphics are reloaded before the notification goes out, so its listeners run after the
        // reload.
        director.reloadGraphics();
        eng::Notifications::shared().post(eng::kComeToForeground);
        return;
    }
    // The application lives for the process, as the engine's one application.
    static auto* application = new GameApplication;
    application->run();
}
