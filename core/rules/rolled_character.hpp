#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot {

/// One hit location as the sheet lists it: "3-5 = Kädet 1/2/3" or "8 = Pää *".
struct HitLocation {
    std::string_view roll;  // the location die's face or range: "8", "3-5"
    std::string_view name;  // as printed, without the vital mark: "Pää", "Leiju (*)"
    bool vital = false;     // the sheet marks it "*"
    int slot = 0;           // the Character::location_points slot of its maximum
    int parts = 1;          // a group ("Kädet 1/2/3") has one maximum per part
    std::int16_t points = 0;  // the maximum of each part
};

/// At most one location per row MAGIA to NOX.
inline constexpr std::size_t max_hit_locations = 9;

/// The hit locations of a race's sheet, in sheet order; points stay 0.
struct HitLocationList {
    std::array<HitLocation, max_hit_locations> items{};
    std::size_t count = 0;

    constexpr const HitLocation* begin() const { return items.data(); }
    constexpr const HitLocation* end() const { return items.data() + count; }
};

/// Everything a character's sheet shows, worked out before anything is
/// printed. The writers of every format read this and draw no die.
struct RolledCharacter {
    const RaceProfile* race = nullptr;
    std::uint16_t seed = 0;  // the low 16 bits of record.seed_time
    Character record;

    // Figures the sheet shows that no single field of the record holds.
    std::int16_t voima_total = 0;
    std::int16_t zox_figure = 0;
    std::int16_t nox_figure = 0;
    std::string_view damage_bonus;  // "(+d12+d2)"; empty outside the table
    std::string intellect_pct;      // "(-1%)"; empty for an intellect of 0 or less

    // The notice lines under the header, each exactly as printed, line ends included.
    std::array<std::string, 2> notices;
    std::size_t notice_count = 0;
    bool random_feature = false;
    bool natural_armour = false;
    std::int16_t armour_points = 0;  // the figure of the natural-armour line

    // The former life.
    std::string_view profession;  // the trade's name
    bool unemployed = false;      // printed as " (työtön)" after the name
    std::string equipment;        // the MAA row's right-hand text; may be empty
    std::string weapon_skill;     // the sheet's last text

    /// Race-only texts printed after the ZOX cell, exactly as printed.
    std::array<std::string, 2> zox_row_extras;
    std::size_t zox_row_extra_count = 0;

    HitLocationList locations;
};

/// A text of the sheet without the tabs, spaces and line ends that place it
/// there, as the formats that lay it out themselves show it.
constexpr std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of("\t\n ");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of("\t\n ") - first + 1);
}

}  // namespace hahmot
