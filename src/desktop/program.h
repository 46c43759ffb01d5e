#pragma once

#include <filesystem>
#include <functional>

#include "desktop/installation.h"
#include "engine/geometry.h"

namespace CLI {
class App;
}

/// What the programs that run the game have in common.
namespace desktop {

struct Options {
    engine::Size size{1024, 768};
    std::filesystem::path save;  ///< Empty if none was named.
    std::filesystem::path assets = defaultAssetFolder();
};

/// Has the allocator keep what a released scene's pictures leave, for those of the next. Getting
/// fresh pages from the system can cost as much as decoding the pictures that fill them.
void recyclePictureMemory();

struct Program {
    const char* description;
    std::function<void(const Options&)> run;
    std::function<void(CLI::App&)> addOwnOptions = {};
};

/// Parses the command line and runs the program. Returns the exit status, having said on stderr
/// what went wrong, be it an option or an exception.
int runProgram(const Program& program, int argc, char** argv) noexcept;

}  // namespace desktop
