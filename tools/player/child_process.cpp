/*
 * Starts a program and talks to it line by line through pipes. The constructor joins the child's
 * standard streams to two pipes and a temporary file, writeLine and readLine then carry the
 * conversation, and finish closes the input and collects the exit status. Once that status is
 * stored the process is gone, and signal and finish both check it first.
 */
#include "player/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>

namespace player {

ChildProcess::Pipe::Pipe() {
    std::array<int, 2> ends{};
    // With O_CLOEXEC the child keeps only the copies made by dup2. If it inherited the writing end
    // of its own input, it would never see that input end.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    readEnd.reset(fdopen(ends[0], "r"));
    writeEnd.reset(fdopen(ends[1], "w"));
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // A child that has died should show as the end of its output, and not take us with it.
    std::signal(SIGPIPE, SIG_IGN);

    // The spawn call wants a null-terminated array of mutable pointers. These point into
    // `command`, which has to stay unchanged until the call returns.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, fileno(input_.readEnd.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, fileno(output_.writeEnd.get()), STDOUT_FILENO);
    // A file never fills up as an unread pipe would, so the child can't block on its error output.
    posix_spawn_file_actions_adddup2(&streams, fileno(errors_.get()), STDERR_FILENO);
    const int error =
        posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

    // The child has its own copies. If the parent kept the writing end of the output open,
    // readLine would wait forever after the child's death.
    input_.readEnd.reset();
    output_.writeEnd.reset();
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    finish();
}

void ChildProcess::writeLine(const std::string& line) {
    std::fprintf(input_.writeEnd.get(), "%s\n", line.c_str());
    std::fflush(input_.writeEnd.get());
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    std::array<char, 4096> block{};
    // A line longer than the block is put together from pieces: 5000 characters and the newline
    // arrive as 4095 and then 906. Output that ends without a newline counts as the end.
    while (!line.ends_with('\n')) {
        if (!std::fgets(block.data(), block.size(), output_.readEnd.get())) return std::nullopt;
        line += block.data();
    }
    line.pop_back();
    return line;
}

std::string ChildProcess::errors() const {
    // Opened anew, as reading through the shared descriptor would move the child's place in it.
    std::ifstream file("/proc/self/fd/" + std::to_string(fileno(errors_.get())));
    return {std::istreambuf_iterator<char>(file), {}};
}

void ChildProcess::signal(int number) const {
    // After the child has been waited for, the system may give its id to another process.
    if (!status_) kill(id_, number);
}

int ChildProcess::finish() {
    if (!status_) {
        // Closing the input comes before the wait, since a child that reads until its input ends
        // would otherwise never exit.
        input_.writeEnd.reset();
        int status = 0;
        waitpid(id_, &status, 0);
        // A child killed by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

}  // namespace player
