#include "desktop/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Passes on the result of a system call that succeeded.
template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// Throws if what is there is not a plain file.
bool fileExists(const fs::path& path) {
    const fs::file_status status = fs::status(path);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "not a file");
    }
    return fs::exists(status);
}

/// Where `path` leads, even through symbolic links to a file that is not there yet.
fs::path behindLinks(const fs::path& path) {
    constexpr int kMostLinks = 40;
    fs::path target = fs::absolute(path);
    for (int links = 0; links < kMostLinks; ++links) {
        target = fs::weakly_canonical(target);
        if (!fs::is_symlink(target)) return target;
        target = target.parent_path() / fs::read_symlink(target);
    }
    throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

}  // namespace

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    std::string readAll() const {
        std::string contents;
        std::array<char, 4096> block{};
        while (const ssize_t count = checked(::read(descriptor_, block.data(), block.size()))) {
            contents.append(block.data(), static_cast<std::size_t>(count));
        }
        return contents;
    }

    void writeAll(std::string_view rest) const {
        while (!rest.empty()) {
            const ssize_t count = checked(::write(descriptor_, rest.data(), rest.size()));
            rest.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    int sync() const { return ::fsync(descriptor_); }

    void lockUntilClosed() const { checked(::flock(descriptor_, LOCK_EX | LOCK_NB)); }

private:
    int descriptor_;
};

std::optional<std::string> readWholeFile(const fs::path& path) {
    if (!fileExists(path)) return std::nullopt;
    return OpenFile(path, O_RDONLY).readAll();
}

void replaceWholeFile(const fs::path& path, std::string_view contents) {
    // Renaming onto a symbolic link would replace the link rather than the file behind it.
    const fs::path target = behindLinks(path);
    const fs::path aside = fs::path(target) += ".tmp";
    fs::create_directories(target.parent_path());

    const OpenFile folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    try {
        const OpenFile file(aside, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.writeAll(contents);
        checked(file.sync());
        checked(::rename(aside.c_str(), target.c_str()));
    } catch (const std::system_error&) {
        ::unlink(aside.c_str());
        throw;
    }
    // This makes the rename itself last. The file is whole even where that can't be done.
    folder.sync();
}

FileClaim::FileClaim(const fs::path& path) {
    try {
        const fs::path target = behindLinks(path);
        if (!fileExists(target)) fs::create_directories(target.parent_path());

        // The file itself is replaced at every write, so the lock is on one beside it. That one is
        // never removed, or two holders could each lock a different file of the same name.
        lockFile_ =
            std::make_unique<OpenFile>(fs::path(target) += ".lock", O_RDWR | O_CREAT | O_NOFOLLOW);
        lockFile_->lockUntilClosed();
    } catch (const std::system_error& error) {
        isRefused_ = error.code() == std::errc::operation_would_block;
    }
}

FileClaim::~FileClaim() = default;

}  // namespace desktop
