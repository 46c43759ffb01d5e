#pragma once

#include <filesystem>
#include <string>

#include "desktop/whole_file.h"
#include "engine/ports/settings_file.h"

namespace desktop {

/// The settings as one flat JSON object. It never writes over anything that it could not read.
class JsonSettingsFile final : public engine::SettingsFile {
public:
    /// Holds the file for as long as it lives: each save replaces the whole, and would wipe what
    /// another run had written. Throws if another run holds it.
    explicit JsonSettingsFile(std::filesystem::path path);

    engine::SettingValues load() override;
    bool save(const engine::SettingValues& values) override;
    void keepDamaged(const std::string& fault) override;

private:
    /// Returns where the copy is. Throws `std::system_error`.
    std::filesystem::path copyLoadedTextAside() const;

    std::filesystem::path path_;
    FileClaim claim_;
    std::string loadedText_;
    bool isUnreadable_ = false;
    bool owesCopy_ = false;  // The file is damaged, and so far could not be copied aside.
};

}  // namespace desktop
