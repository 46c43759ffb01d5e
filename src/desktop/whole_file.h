#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

class OpenFile;

/// Empty if there is no such file. Throws `std::system_error` if there is one that can't be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Whatever happens, even to the power, the file holds either all of `contents` or what it held
/// before. Throws `std::system_error` in the second case.
void replaceWholeFile(const std::filesystem::path& path, std::string_view contents);

/// One holder's claim to a file, by whatever link it is named. It ends with the process at the
/// latest, however that ends, and is never waited for.
class FileClaim {
public:
    /// Where no lock can be had, as in a read-only folder, the claim is granted on trust.
    explicit FileClaim(const std::filesystem::path& path);
    ~FileClaim();

    /// Whether the file already had a holder.
    bool isRefused() const { return isRefused_; }

private:
    std::unique_ptr<OpenFile> lockFile_;
    bool isRefused_ = false;
};

}  // namespace desktop
