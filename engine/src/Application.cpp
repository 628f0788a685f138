/*
 * Tracks the latest constructed Application for instance(); launch sets the context attributes
 * before applicationDidFinishLaunching, whose result it returns.
 */
#include "eng/Application.h"

namespace eng {

namespace {
Application* current = nullptr;
}

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() {
    return current;
}

bool Application::launch() {
    initContextAttributes();
    return applicationDidFinishLaunching();
}

}  // namespace eng
