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

    /// Waits for its turn. Does nothing on a file system that has no locks.
    void lockUntilClosed() const { ::flock(descriptor_, LOCK_EX); }

private:
    int descriptor_;
};

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& path) {
    const fs::file_status status = fs::status(path);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "not a file");
    }
    return OpenFile(path, O_RDONLY).readAll();
}

void replaceWholeFile(const fs::path& path, std::string_view contents) {
    // Renaming onto a symbolic link would replace the link rather than the file behind it.
    const fs::path target = fs::weakly_canonical(fs::absolute(path));
    const fs::path aside = fs::path(target) += ".tmp";
    fs::create_directories(target.parent_path());

    // A second copy of the game must not write into the same temporary file at the same time.
    const OpenFile folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.lockUntilClosed();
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

}  // namespace desktop
