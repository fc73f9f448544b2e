#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/rules/fixed_text.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot {

/// The two texts that lead the Kan figure on the ÄLY row.
using KanLead = FixedText<19>;
inline constexpr KanLead kan_after_spaces = "          \t\t\t Kan ";
inline constexpr KanLead kan_after_tabs = "\t\t\t\t Kan ";

/// How a race's text sheet lays out what its rules give, where races differ
/// or a race's printed sheet is irregular. Only the text writer reads it.
struct TextLayout {
    FixedText<39> header;  // the lines down to the first notice: "\n\n\nBez\t\t\t(Nimi:\t\tPelaaja:\t)\n\n"
    KanLead kan_lead;
    bool blank_after_feature = false;  // an empty line under the random-feature notice
    bool blank_after_armour = true;    // an empty line under the natural-armour notice
    // The hit locations, by roll, whose cell has a space between the name and
    // its tab ("4 = Jalka \t/12"), and whose vital mark stands after a tab of
    // its own ("8 = Pää\t*\t/10") rather than after a space ("7 = Vatsa *\t/9").
    FixedList<FixedText<7>, 4> space_after_name{};
    FixedList<FixedText<7>, 2> mark_after_tab{};
    FixedText<7> zox_row_lead{};    // after the ZOX row's cell, on every sheet
    FixedText<3> race_line_lead{};  // before each race-only line on the ZOX row
};

/// Whether a layout names only the race's own hit locations, its header
/// starts with the race's name after the blank lines, and the race's
/// locations fit the nine rows MAGIA to NOX (a group takes two).
constexpr bool fits_race(const TextLayout& layout, const RaceProfile& race)
{
    const auto names_a_location = [&](std::string_view roll) {
        for (const HitLocationRow& location : race.hit_locations) {
            if (location.roll.view() == roll) return true;
        }
        return false;
    };
    for (const auto& roll : layout.space_after_name) {
        if (!names_a_location(roll.view())) return false;
    }
    for (const auto& roll : layout.mark_after_tab) {
        if (!names_a_location(roll.view())) return false;
    }
    std::size_t rows = 0;
    for (const HitLocationRow& location : race.hit_locations) rows += location.parts > 1 ? 2 : 1;
    const std::string_view header = layout.header.view();
    return rows <= 9 && header.starts_with("\n\n\n") && header.substr(3).starts_with(race.name.view());
}

/// A race and the layout of its text sheet.
struct RaceTextLayout {
    const RaceProfile* race;
    const TextLayout* layout;
};

/// The races of a volume's layouts, in their order: a volume lists each race
/// once, with its layout.
template <std::size_t N>
constexpr std::array<const RaceProfile*, N> races_of(const std::array<RaceTextLayout, N>& layouts)
{
    std::array<const RaceProfile*, N> races{};
    for (std::size_t i = 0; i < N; ++i) races[i] = layouts[i].race;
    return races;
}

/// Whether every race has a layout, and one that fits it; a volume asserts
/// it, so that a race without a layout does not compile.
constexpr bool every_race_has_its_layout(std::span<const RaceTextLayout> layouts)
{
    for (const RaceTextLayout& entry : layouts) {
        if (entry.race == nullptr || entry.layout == nullptr || !fits_race(*entry.layout, *entry.race)) return false;
    }
    return true;
}

/// The text layouts of the races a writer may meet.
struct TextLayouts {
    std::span<const RaceTextLayout> races;

    /// The layout of a race. REQUIRES: the race is one of them
    const TextLayout& of(const RaceProfile& race) const;
};

}  // namespace hahmot
