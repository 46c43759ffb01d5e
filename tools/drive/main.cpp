/*
 * Runs the game as a command-line program that answers each line of its input with a line of JSON
 * until the input ends. Control goes through desktop::runProgram, which is given the description,
 * the function to run and one extra option.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/installation.h"
#include "desktop/program.h"
#include "drive/interpreter.h"

namespace {

constexpr const char* kDescription =
    "Plays Frostmere without a display: one command a line in, one line of JSON out.\n"
    "Commands: wait SECONDS, down|move|up|tap X Y, background, foreground, nodes, shot FILE";

void answerCommands(const desktop::Options& options, std::optional<std::uint32_t> fixedRandom) {
    drive::OffscreenView view(options.size);
    drive::ScriptedGame game(desktop::loadGame(), view, options, fixedRandom);
    drive::Interpreter interpreter(game, view);
    for (std::string line; std::getline(std::cin, line);) {
        // An error may quote a command that is not UTF-8.
        constexpr auto kLenient = nlohmann::json::error_handler_t::replace;
        // An indent of -1 keeps the answer on one line, which is how a reader tells answers apart,
        // and endl sends it out at once.
        std::cout << interpreter.answer(line).dump(-1, ' ', false, kLenient) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint32_t> fixedRandom;
    // Captured by reference because the option is not parsed yet at this point. Without --random
    // the value stays empty and the game draws real random numbers.
    const auto run = [&](const desktop::Options& options) { answerCommands(options, fixedRandom); };
    const auto addRandomOption = [&](CLI::App& commandLine) {
        commandLine.add_option("--random", fixedRandom, "What the random source always gives")
            ->type_name("N");
    };
    return desktop::runProgram({kDescription, run, addRandomOption}, argc, argv);
}
