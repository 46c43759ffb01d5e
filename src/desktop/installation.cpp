/*
 * Works out where the game is installed from the running executable's own path, and gets from
 * there to the engine's application.
 */
#include "desktop/installation.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace desktop {
namespace {

using NativeEntry = void (*)(void* platform, void* caller);

/// The folder that holds bin/, lib/ and assets/.
std::filesystem::path installationRoot() {
    // The link leads to the executable itself, so the working directory plays no part:
    // /opt/game/bin/run gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

std::filesystem::path defaultAssetFolder() {
    return installationRoot() / "assets";
}

engine::Application& loadGame() {
    const std::filesystem::path path = installationRoot() / "lib" / "libfrostmere.so";
    // RTLD_NOW binds every undefined function here, so one that cannot be found fails the load and
    // not a later call.
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "frostmere_native_init") : nullptr;
    if (!entry) throw std::runtime_error(std::string("cannot load the game: ") + dlerror());

    reinterpret_cast<NativeEntry>(entry)(nullptr, nullptr);
    // Ask only after the entry has run, since that call is what makes the application.
    engine::Application* application = engine::Application::running();
    if (!application) throw std::runtime_error(path.string() + " made no application");

    application->chooseContextAttributes();
    return *application;
}

}  // namespace desktop
