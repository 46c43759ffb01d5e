/*
 * Keeps the settings in a JSON file that is claimed on construction, read by load() and replaced
 * whole by save(). load() keeps the raw text, so that damaged content can be copied aside before a
 * save replaces it. Two flags carry the outcome of loading over to saving: one blocks saving
 * altogether, the other makes a copy the condition for it.
 */
#include "desktop/json_settings_file.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace desktop {
namespace {

using Json = nlohmann::json;

// The parser stores non-negative integers as unsigned, and these need their own check:
// 18446744073709551615 read as a signed 64-bit number would become -1 and pass. 3000000000 is
// refused as too large, and 1.0 because it is a floating-point number.
bool isInt(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

JsonSettingsFile::JsonSettingsFile(std::filesystem::path path)
    : path_(std::move(path)), claim_(path_) {
    if (claim_.isRefused()) {
        throw std::runtime_error("another copy of the game is using the save " + path_.string());
    }
}

engine::SettingValues JsonSettingsFile::load() {
    try {
        auto text = readWholeFile(path_);
        // No text and no exception means there is nothing to load, which is no fault, and later
        // saves may go ahead.
        if (!text) return {};
        loadedText_ = std::move(*text);
    } catch (const std::system_error& error) {
        isUnreadable_ = true;
        engine::logError(
            "cannot read the save %s (%s); it is left alone, and nothing will be saved",
            path_.c_str(), error.what());
        return {};
    }

    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so the next check catches both cases.
    const Json document = Json::parse(loadedText_, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        keepDamaged("it is not a JSON object, so the game starts afresh");
        return {};
    }

    engine::SettingValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (isInt(value)) {
            values[key] = value.get<int>();
        } else {
            // Only this entry is dropped and the loop goes on. A second bad entry finds the copy
            // made for the first and uses it again.
            keepDamaged(Json(key).dump() + " is neither a boolean nor a 32-bit integer");
        }
    }
    return values;
}

bool JsonSettingsFile::save(const engine::SettingValues& values) {
    if (isUnreadable_) return false;

    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](auto plain) { return Json(plain); }, value);
    }
    try {
        // The copy has to come before the replacement, which destroys the only other trace of the
        // damaged text. If copying throws, the flag stays set and the file untouched, and the next
        // save tries both again.
        if (owesCopy_) copyLoadedTextAside();
        owesCopy_ = false;
        replaceWholeFile(path_, document.dump(2) + '\n');
        return true;
    } catch (const std::system_error& error) {
        engine::logError("cannot write the save %s (%s); the game will try again", path_.c_str(),
                         error.what());
        return false;
    }
}

void JsonSettingsFile::keepDamaged(const std::string& fault) {
    std::string outcome;
    try {
        outcome = "it is kept as " + copyLoadedTextAside().string();
    } catch (const std::system_error& error) {
        owesCopy_ = true;
        outcome = std::string("it stays as it is until it can be copied (") + error.what() + ")";
    }
    engine::logError("the save %s is damaged: %s; %s", path_.c_str(), fault.c_str(),
                     outcome.c_str());
}

// Takes the first numbered name that is free or already holds this same text. If .damaged-1 holds
// other text, .damaged-2 is next; loading the same damaged file on each start therefore adds no
// further copies.
std::filesystem::path JsonSettingsFile::copyLoadedTextAside() const {
    for (int number = 1;; ++number) {
        auto copy = std::filesystem::path(path_) += ".damaged-" + std::to_string(number);
        const auto occupant = readWholeFile(copy);
        if (!occupant) replaceWholeFile(copy, loadedText_);
        if (!occupant || *occupant == loadedText_) return copy;
    }
}

}  // namespace desktop
