/*
 * Turns an XML property list into a particle effect, checking each number against a range before
 * it is used. PropertyList finds a value by its key, reads it and checks it, and
 * readParticleFile() assembles the results. A bad value ends the reading with an exception that
 * names its key, so no half-read effect gets out.
 */
#include "desktop/particle_file.h"

#include <limits>
#include <pugixml.hpp>
#include <stdexcept>

namespace desktop {
namespace {

using Range = engine::ParticleEffect::Range;

// The limits keep a damaged file from asking for more particles than memory or a frame can hold.
constexpr Range kPixels{-4096, 4096};
constexpr Range kSeconds{0, 60};
constexpr Range kRates{0.1f, 1000};

class PropertyList {
public:
    // The parser reports failure through its result, for a missing file as well as for bad XML;
    // this makes an exception of it.
    explicit PropertyList(const std::filesystem::path& path) {
        const pugi::xml_parse_result result = document_.load_file(path.c_str());
        if (!result) throw std::runtime_error(result.description());
    }

    /// The element after a key; null if there is no such key.
    pugi::xml_node value(const std::string& key) const {
        const auto isKey = [&](pugi::xml_node node) {
            return node.name() == std::string("key") && node.child_value() == key;
        };
        // Keys and values are siblings in a property list, so the value is the element that
        // follows its key. Without a match, the null node's next sibling is null too, and no check
        // is needed in between.
        return document_.child("plist").child("dict").find_child(isKey).next_sibling();
    }

    // The default is checked like any other number, so it can make a key compulsory: an absent
    // "rate" becomes 0, which is below 0.1 and throws.
    float number(const std::string& key, Range allowed, float ifAbsent = 0) const {
        return checked(key, allowed, value(key) ? read(value(key)) : ifAbsent);
    }

    // The default stands in only for an absent key. If the array is there but too short, the walk
    // ends on a null node, which reads as NaN and is refused: a tint of two numbers throws.
    float element(const std::string& key, int index, Range allowed, float ifAbsent = 0) const {
        pugi::xml_node node = value(key).first_child();
        for (int i = 0; i < index; ++i) node = node.next_sibling();
        return checked(key, allowed, value(key) ? read(node) : ifAbsent);
    }

    Range range(const std::string& key, Range allowed) const {
        const float low = element(key, 0, allowed);
        // The low end is the lower limit for the high one, so a reversed pair such as 5 and 3
        // throws.
        return {low, element(key, 1, {low, allowed.high})};
    }

private:
    // An element without text must not pass for zero, so it gives NaN.
    static float read(pugi::xml_node node) {
        return node.text().as_float(std::numeric_limits<float>::quiet_NaN());
    }

    static float checked(const std::string& key, Range allowed, float number) {
        // Both comparisons are false for NaN, so it falls through to the exception. Testing for
        // being outside the range instead would let it pass.
        if (number >= allowed.low && number <= allowed.high) return number;
        throw std::runtime_error('"' + key + "\" is missing or out of range");
    }

    pugi::xml_document document_;
};

}  // namespace

ParticleFile readParticleFile(const std::filesystem::path& path) {
    const PropertyList list(path);
    const auto tint = [&](int channel) {
        // The check for 0 to 255 comes before the cast, which would be undefined for a float that
        // does not fit. Fractions are cut off: 127.9 gives 127.
        return static_cast<std::uint8_t>(list.element("tint", channel, {0, 255}, 255));
    };
    const bool addsLight = list.value("blend").child_value() == std::string("add");

    ParticleFile file{
        .pictureName = list.value("picture").child_value(),
        .effect = {.picture = nullptr,
                   .tint = {tint(0), tint(1), tint(2)},
                   .blend = addsLight ? engine::Blend::Add : engine::Blend::Cover,
                   .rate = list.number("rate", kRates),
                   .duration = list.number("duration", {-1, kSeconds.high}),
                   .headStart = list.number("headStart", kSeconds),
                   .lifespan = list.range("lifespan", {0.01f, kSeconds.high}),
                   .offsetX = list.range("offsetX", kPixels),
                   .offsetY = list.range("offsetY", kPixels),
                   .radius = list.range("radius", kPixels),
                   .direction = list.range("direction", {-360, 360}),
                   .speed = list.range("speed", kPixels),
                   .size = list.range("size", {1, 256}),
                   .growth = list.number("growth", {0, 8}, 1),
                   .gravity = list.number("gravity", kPixels)},
    };
    // An absent key and an empty element both end up here as an empty string.
    if (file.pictureName.empty()) throw std::runtime_error("it names no picture");
    return file;
}

}  // namespace desktop
