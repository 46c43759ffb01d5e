/*
 * Gives each program the same start: process-wide settings first, then the command line, then the
 * program's own function with the finished options. Errors in the arguments are answered where
 * they are parsed, while exceptions from the run travel up to runProgram() and become a failure
 * status.
 */
#include "desktop/program.h"

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "engine/log.h"

namespace desktop {
namespace {

// For 1024x768 the first number stops at the x and the second at the end of the text. The test for
// the end refuses anything left over, even a space, and a number too big for an int fails to be
// read.
engine::Size parseSize(const std::string& text) {
    const auto fits = [](int side) { return side >= 100 && side <= 8192; };
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    const bool isRead = stream >> width && stream.get() == 'x' && stream >> height && stream.eof();
    if (!isRead || !fits(width) || !fits(height)) {
        throw CLI::ValidationError("--size", "expected WxH, each from 100 to 8192, not " + text);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void addCommonOptions(CLI::App& commandLine, Options& options) {
    // The option keeps a reference to the options, which must therefore live until parsing is
    // over.
    const auto setSize = [&options](const std::string& text) { options.size = parseSize(text); };
    commandLine.add_option_function<std::string>("--size", setSize, "The visible size (1024x768)")
        ->type_name("WxH");
    commandLine.add_option("--save", options.save, "The file that holds the progress")
        ->type_name("FILE");
    commandLine.add_option("--assets", options.assets, "The folder of pictures and sounds")
        ->type_name("DIR");
    commandLine.add_flag_callback(
        "--verbose", [] { engine::setVerbose(true); }, "Print debug lines");
}

int parseAndRun(const Program& program, int argc, char** argv) {
    Options options;
    CLI::App commandLine(program.description);
    addCommonOptions(commandLine, options);
    if (program.addOwnOptions) program.addOwnOptions(commandLine);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a parse error too; exit() prints what is due and returns
        // the matching status, zero for help.
        return commandLine.exit(error);
    }
    program.run(options);
    return EXIT_SUCCESS;
}

}  // namespace

void recyclePictureMemory() {
    constexpr int kLargestRecycled = 32 << 20;
    // Blocks above this threshold are mapped singly and go back to the system when freed. Raising
    // it to 32 MiB puts smaller ones on the heap, which can reuse them.
    mallopt(M_MMAP_THRESHOLD, kLargestRecycled);
    // Up to 128 MiB may lie free at the top of the heap before it is trimmed.
    mallopt(M_TRIM_THRESHOLD, 4 * kLargestRecycled);
}

int runProgram(const Program& program, int argc, char** argv) noexcept {
    // A file size limit should fail the one write, like a full disk, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Blocks allocated before this call are not affected, so it comes ahead of the game's own
    // work.
    recyclePictureMemory();
    try {
        return parseAndRun(program, argc, argv);
    } catch (const std::exception& error) {
        engine::logError("%s", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace desktop
