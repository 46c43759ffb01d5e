#pragma once

#include <string>

#include "engine/ports/settings_file.h"

namespace engine {

/// The persistent key-value store. Reads see writes that have not been flushed yet.
class Settings {
public:
    explicit Settings(SettingsFile& file) : file_(file), values_(file.load()) {}

    /// False for a key that is absent or holds another type.
    bool boolean(const std::string& key) { return read<bool>(key); }

    /// 0 for a key that is absent or holds another type.
    int integer(const std::string& key) { return read<int>(key); }

    void setBoolean(const std::string& key, bool value) { write(key, value); }
    void setInteger(const std::string& key, int value) { write(key, value); }

    /// Saves if anything changed. After a failure, the next flush tries again.
    void flush();

private:
    template <class Value>
    Value read(const std::string& key);
    void write(const std::string& key, SettingValue value);

    SettingsFile& file_;
    SettingValues values_;
    bool hasUnsavedChanges_ = false;
};

}  // namespace engine
