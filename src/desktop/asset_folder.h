#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace desktop {

/// Where the resource files are, and which of them have let us down.
class AssetFolder {
public:
    using MissingListener = std::function<void(const std::string& name)>;

    /// Throws if there is no such folder.
    explicit AssetFolder(std::filesystem::path root, MissingListener onMissing = {});

    std::filesystem::path pathOf(const std::string& name) const { return root_ / name; }

    /// Says once for each name that a file is missing or damaged.
    void reportMissing(const std::string& name, const std::string& reason);

private:
    std::filesystem::path root_;
    MissingListener onMissing_;
    std::set<std::string> reported_;
};

}  // namespace desktop
