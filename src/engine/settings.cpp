/*
 * Holds settings in memory and saves them when flushed after a change. A key that is missing or of
 * the wrong type reads as false or 0.
 */
#include "engine/settings.h"

namespace engine {

template <class Value>
Value Settings::read(const std::string& key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return {};
    if (const auto* value = std::get_if<Value>(&entry->second)) return *value;

    file_.keepDamaged('"' + key + "\" has the wrong type");
    values_.erase(entry);
    return {};
}

template bool Settings::read(const std::string&);
template int Settings::read(const std::string&);

void Settings::write(const std::string& key, SettingValue value) {
    // Leaves an existing value alone, so that it can be compared first.
    const auto [entry, isNew] = values_.try_emplace(key, value);
    hasUnsavedChanges_ |= isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    // After a failed save the changes still count as unsaved, and the next flush tries again.
    if (hasUnsavedChanges_) hasUnsavedChanges_ = !file_.save(values_);
}

}  // namespace engine
