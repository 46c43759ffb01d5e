/*
 * Holds the process-wide context attributes and a non-owning pointer to the application
 * constructed last.
 */
#include "engine/application.h"

namespace engine {
namespace {

ContextAttributes chosenAttributes;
Application* runningApplication = nullptr;

}  // namespace

void setContextAttributes(const ContextAttributes& attributes) {
    chosenAttributes = attributes;
}

const ContextAttributes& contextAttributes() {
    return chosenAttributes;
}

Application::Application() {
    runningApplication = this;
}

Application::~Application() {
    // A newer application may have taken the place, and must keep it.
    if (runningApplication == this) runningApplication = nullptr;
}

Application* Application::running() {
    return runningApplication;
}

}  // namespace engine
