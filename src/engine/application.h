#pragma once

#include "engine/interface.h"

namespace engine {

/// The bits that a pixel of the drawing context should have.
struct ContextAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

/// For the whole process. The platform applies them when it makes the drawing surface.
void setContextAttributes(const ContextAttributes& attributes);
const ContextAttributes& contextAttributes();

/// The game as the platform sees it. Constructing one makes it the running application.
class Application : public Interface {
public:
    Application();
    ~Application() override;

    /// Null until the game's native entry has run.
    static Application* running();

    /// Called before the drawing surface exists.
    virtual void chooseContextAttributes() = 0;

    /// Returns whether the game could start.
    virtual bool launch() = 0;

    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
