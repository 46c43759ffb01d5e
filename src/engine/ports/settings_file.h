#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/interface.h"

namespace engine {

using SettingValue = std::variant<bool, int>;
using SettingValues = std::map<std::string, SettingValue>;

/// Where the settings outlive the process.
class SettingsFile : public Interface {
public:
    virtual SettingValues load() = 0;

    /// Stores all of `values` or, returning false, none.
    virtual bool save(const SettingValues& values) = 0;

    /// Reports a fault in what was loaded, and puts that out of reach of later saves.
    virtual void keepDamaged(const std::string& fault) = 0;
};

}  // namespace engine
