#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace player {

/// Another program, with pipes to its stdin and from its stdout, and its stderr kept.
class ChildProcess {
public:
    /// Looks for the program on the PATH. Throws if it can't be started.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Kills it if it is still running.
    ~ChildProcess();

    pid_t id() const { return id_; }
    void writeLine(const std::string& line);

    /// Empty at the end of its output.
    std::optional<std::string> readLine();

    /// All that it has written to stderr so far.
    std::string errors() const;

    void signal(int number) const;

    /// Ends its input and waits for it. Returns its exit status, or 128 plus a fatal signal.
    int finish();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Closer>;

    struct Pipe {
        Pipe();
        File readEnd;
        File writeEnd;
    };

    pid_t id_ = 0;
    Pipe input_;
    Pipe output_;
    File errors_{std::tmpfile()};
    std::optional<int> status_;
};

}  // namespace player
