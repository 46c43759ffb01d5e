/*
 * Resolves asset names against one root folder, which must exist when the object is made, and
 * reports those that fail to load.
 */
#include "desktop/asset_folder.h"

#include <stdexcept>

#include "engine/log.h"

namespace desktop {

AssetFolder::AssetFolder(std::filesystem::path root, MissingListener onMissing)
    : root_(std::move(root)), onMissing_(std::move(onMissing)) {
    if (!std::filesystem::is_directory(root_)) {
        throw std::runtime_error("there is no assets folder at " + root_.string());
    }
}

void AssetFolder::reportMissing(const std::string& name, const std::string& reason) {
    // The insert fails for a name already in the set, so later reports of it, even for another
    // reason, neither log nor reach the listener.
    if (!reported_.insert(name).second) return;
    // A library's reason for a missing file is only its path over again.
    std::error_code ignored;
    if (std::filesystem::exists(pathOf(name), ignored)) {
        engine::logError("the asset \"%s\" is damaged: %s", name.c_str(), reason.c_str());
    } else {
        engine::logError("the asset \"%s\" is missing from %s", name.c_str(), root_.c_str());
    }
    if (onMissing_) onMissing_(name);
}

}  // namespace desktop
