/*
 * Keeps a process-wide pointer to the Application constructed last, which that object's own
 * destructor clears.
 */
#include "engine/system/Application.h"

namespace eng {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() { return g_application; }

}  // namespace eng
