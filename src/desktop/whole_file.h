#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// Empty if there is no such file. Throws `std::system_error` if there is one that can't be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Whatever happens, even to the power, the file holds either all of `contents` or what it held
/// before. Throws `std::system_error` in the second case.
void replaceWholeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace desktop
