#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot {

/// One hit location as the sheet lists it: "3-5 = Kädet 1/2/3" or "8 = Pää *".
struct HitLocation {
    std::string_view roll;    // the location die's face or range: "8", "3-5"
    std::string_view name;    // without the vital mark: "Pää", "Leiju (*)"
    bool vital = false;       // the sheet marks it "*"
    LocationSlot slot{};      // the place in Character::location_points of its maximum
    int parts = 1;            // a group ("Kädet 1/2/3") has one maximum per part
    std::int16_t points = 0;  // the maximum of each part
};

/// At most as many locations as a race's table names.
inline constexpr std::size_t max_hit_locations = 9;

/// The hit locations of a race's sheet, in sheet order.
struct HitLocationList {
    std::array<HitLocation, max_hit_locations> items{};
    std::size_t count = 0;

    constexpr const HitLocation* begin() const { return items.data(); }
    constexpr const HitLocation* end() const { return items.data() + count; }
};

/// A notice as a sheet shows it: the race's feature line, or the
/// natural-armour line with its rolled points in it. Held in place, since
/// the points make the text and no table holds every race's every figure.
using NoticeText = FixedText<std::max(decltype(Notices::feature_line)::capacity,
                                      armour_notice_lead.size() + int16_width + decltype(Notices::armour_tail)::capacity)>;

/// A notice under the header: what it tells, and what it says.
struct Notice {
    enum class Kind { random_feature, natural_armour };

    Kind kind = Kind::random_feature;
    NoticeText text;  // "Sait luontaista panssaria 7 pojoa!!!"
};

/// A race-only line as a sheet shows it, each field's value in place of the field.
using RaceLineText =
    FixedText<std::tuple_size_v<LineItems> * std::max(decltype(LineItem::text)::capacity, int16_width)>;

/// A race-only line as a character's sheet shows it.
struct ShownRaceLine {
    std::size_t line = 0;  // its place among the race's race_lines
    RaceLineText text;     // "Jouset + 12 %"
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
    std::string_view damage_bonus;  // "(+d12+d2)", "(+0)"; empty outside the table
    std::string_view intellect_pct;  // "(-1%)", "(0%)", a row of intellect_pct_texts; empty for an intellect of 0 or less
    bool has_move_second = false;  // the sheet shows record.move_second after the movement figure

    // What the notices under the header say, in the order the sheet shows them.
    std::array<Notice, 2> notices;
    std::size_t notice_count = 0;
    bool random_feature = false;
    bool natural_armour = false;
    std::int16_t armour_points = 0;  // the figure of the natural-armour notice

    // The former life.
    std::string_view profession;  // the trade's name
    bool unemployed = false;      // printed as " (työtön)" after the name
    std::string_view equipment;   // the MAA row's right-hand text; may be empty
    std::uint8_t equipment_row = 0;     // the row of every_equipment_text that it is, by which statistics count
    std::string_view weapon_skill;      // the sheet's last text
    std::uint8_t weapon_skill_row = 0;  // the row of every_weapon_skill_text that it is

    /// The race-only lines this character's sheet shows, in the race's order.
    std::array<ShownRaceLine, 2> race_lines;
    std::size_t race_line_count = 0;

    HitLocationList locations;
};

}  // namespace hahmot
