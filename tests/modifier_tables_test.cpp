// The band tables of the VOIMA and ÄLY rows, checked from their own bands:
// both edges of a band give that band, the key just below a band gives the
// band before it, and a key outside the table gives nothing.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/modifier_tables.hpp"

namespace hahmot {
namespace {

constexpr std::int16_t lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t highest = std::numeric_limits<std::int16_t>::max();

// The band number counts from 0, as the index into the table does.
std::string band_name(std::size_t b, int min, int max)
{
    return "band " + std::to_string(b) + ": " + std::to_string(min) + " to " + std::to_string(max);
}

void expect_damage_text(std::int16_t voima, std::string_view text)
{
    EXPECT_EQ(damage_bonus_text(voima), text) << "at VOIMA total " << voima;
}

TEST(DamageBonus, EachBandHoldsItsEdges)
{
    for (std::size_t b = 0; b < damage_bands.size(); ++b) {
        const DamageBand& band = damage_bands[b];
        // Names the band in each failure inside this loop pass, including those reported from the
        // helper.
        SCOPED_TRACE(band_name(b, band.min, band.max));
        expect_damage_text(band.min, band.text);
        expect_damage_text(band.max, band.text);
        // The subtraction yields an int, hence the cast back to the key type. The first band has
        // no predecessor; the key below it is covered by the next test.
        if (b > 0) expect_damage_text(static_cast<std::int16_t>(band.min - 1), damage_bands[b - 1].text);
    }
}

TEST(DamageBonus, NoTextOutsideTheTable)
{
    // A sound table runs from 1 to 140, as the static_asserts below require, so these keys are 0
    // and 141.
    const auto below = static_cast<std::int16_t>(damage_bands.front().min - 1);
    const auto above = static_cast<std::int16_t>(damage_bands.back().max + 1);
    for (const std::int16_t voima : {lowest, std::int16_t{-1}, below, above, highest}) {
        expect_damage_text(voima, "");
    }
}

// No race reaches a VOIMA total below 3 or above 127, so the sweep's digests
// pin none of these; they were checked against the game's table.
TEST(DamageBonus, BandsNoRaceReaches)
{
    struct Fact {
        std::int16_t voima;
        std::string_view text;
    };
    // 135 and 136 stand on either side of a band border, while 136 and 140 share one band.
    const std::vector<Fact> facts{
        {1, "(-d6)"}, {2, "(-d4)"}, {135, "(+2d12+d10+d6)"}, {136, "(+3d12+d6)"}, {140, "(+3d12+d6)"},
    };
    for (const Fact& f : facts) expect_damage_text(f.voima, f.text);
}

TEST(DamageBonus, KeyedByStrengthPlusSizeStrength)
{
    struct Case {
        std::int16_t strength;
        std::int16_t size_strength;
        std::int16_t voima;
    };
    // The last case adds up to 0, which no band holds: the total must come back as the plain sum,
    // not raised to the table's first key.
    for (const Case& c : std::vector<Case>{{50, 8, 58}, {142, -2, 140}, {3, -3, 0}}) {
        Character character;
        character.strength = c.strength;
        character.size_strength = c.size_strength;
        EXPECT_EQ(voima_total(character), c.voima) << c.strength << " + " << c.size_strength;
    }
}

// The modifier a percent text shows: "(+4%)" is 4, "(-8%)" is -8 and "(0%)"
// is 0; none for a text of another shape, such as "(+0%)" or "+4%".
std::optional<int> percent_shown(std::string_view text)
{
    // The shortest valid text is "(0%)", four characters. Testing the size first also keeps
    // front() away from an empty view.
    if (text.size() < 4 || text.front() != '(' || !text.ends_with("%)")) return std::nullopt;
    // Drops the "(" and the "%)", three characters in all: "(+4%)" leaves "+4".
    std::string_view number = text.substr(1, text.size() - 3);
    // from_chars accepts a leading minus but not a plus, so the plus is remembered and removed
    // first.
    const bool plus = number.starts_with('+');
    if (plus) number.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A plus must appear exactly when the value is positive. "(+0%)" has a plus with value 0 and
    // "(4%)" has value 4 without one, so both are rejected. The end check refuses anything left
    // after the digits.
    if (error != std::errc{} || end != number.data() + number.size() || plus != (value > 0)) return std::nullopt;
    return value;
}

// The modifier and the percent text of an intellect both come from the band.
void expect_intellect_band(std::int16_t intellect, const IntellectBand& band)
{
    // The result is an optional, and an empty one never equals a plain number, so a missing band
    // fails here too.
    EXPECT_EQ(intellect_modifier(intellect), band.modifier) << "at intellect " << intellect;
    const std::string_view text = intellect_pct_text(intellect);
    EXPECT_EQ(percent_shown(text), band.modifier) << "at intellect " << intellect << ", text " << text;
}

TEST(IntellectBands, EachBandHoldsItsEdges)
{
    for (std::size_t b = 0; b < intellect_bands.size(); ++b) {
        const IntellectBand& band = intellect_bands[b];
        SCOPED_TRACE(band_name(b, band.min, band.max));
        expect_intellect_band(band.min, band);
        expect_intellect_band(band.max, band);
        if (b > 0) expect_intellect_band(static_cast<std::int16_t>(band.min - 1), intellect_bands[b - 1]);
    }
}

// Has no counterpart above the table, because the last band must be open upwards.
TEST(IntellectBands, NothingBelowTheTable)
{
    const auto below = static_cast<std::int16_t>(intellect_bands.front().min - 1);
    for (const std::int16_t intellect : {lowest, std::int16_t{-1}, below}) {
        EXPECT_EQ(intellect_modifier(intellect), std::nullopt) << "at intellect " << intellect;
        EXPECT_EQ(intellect_pct_text(intellect), "") << "at intellect " << intellect;
    }
}

TEST(IntellectBands, PercentTextShape)
{
    EXPECT_EQ(percent_shown("(+4%)"), 4);
    EXPECT_EQ(percent_shown("(-8%)"), -8);
    EXPECT_EQ(percent_shown("(0%)"), 0);
    // Each text breaks one part of the shape, such as the sign, a parenthesis, the percent sign or
    // the digits; the fifth has a trailing blank.
    for (const std::string_view wrong : {"(+0%)", "(4%)", "+4%", "(+4)", "(+4%) ", "(%)", ""}) {
        EXPECT_EQ(percent_shown(wrong), std::nullopt) << '"' << wrong << '"';
    }
}

// The compile-time checks that guard both tables must reject each kind of
// broken table, or a typo in a band would build silently.
constexpr std::array<IntellectBand, 2> sound_intellect{{{1, 9, 0}, {10, no_upper_bound, 1}}};
// Key 10 belongs to no band.
constexpr std::array<IntellectBand, 2> intellect_gap{{{1, 9, 0}, {11, no_upper_bound, 1}}};
// Key 9 belongs to both bands.
constexpr std::array<IntellectBand, 2> intellect_overlap{{{1, 9, 0}, {9, no_upper_bound, 1}}};
// The first band must start at 1.
constexpr std::array<IntellectBand, 2> intellect_from_zero{{{0, 9, 0}, {10, no_upper_bound, 1}}};
// The last band must end at no_upper_bound, not at a finite key.
constexpr std::array<IntellectBand, 2> intellect_closed_above{{{1, 9, 0}, {10, 500, 1}}};
// The middle band runs from 10 down to 9, yet each min is still one above the max before it.
// Comparing neighbours alone would let this pass; min and max of the same band must be compared as
// well.
constexpr std::array<IntellectBand, 3> intellect_reversed{{{1, 9, 0}, {10, 9, 1}, {10, no_upper_bound, 2}}};
// Modifiers must rise strictly from band to band, so an equal pair is refused like a falling one.
constexpr std::array<IntellectBand, 2> modifier_flat{{{1, 9, 0}, {10, no_upper_bound, 0}}};
constexpr std::array<IntellectBand, 2> modifier_falling{{{1, 9, 1}, {10, no_upper_bound, 0}}};

// The sound table must pass, or a check that refuses everything would satisfy all the lines after
// it.
static_assert(is_well_formed(sound_intellect));
static_assert(!is_well_formed(std::span<const IntellectBand>{}));
static_assert(!is_well_formed(intellect_gap));
static_assert(!is_well_formed(intellect_overlap));
static_assert(!is_well_formed(intellect_from_zero));
static_assert(!is_well_formed(intellect_closed_above));
static_assert(!is_well_formed(intellect_reversed));
static_assert(!is_well_formed(modifier_flat));
static_assert(!is_well_formed(modifier_falling));

// The baseline for the tables below, each of which changes one edge or one text of it.
constexpr std::array<DamageBand, 2> sound_damage{{{1, 70, "(+0)"}, {71, 140, "(+d6)"}}};
constexpr std::array<DamageBand, 2> damage_gap{{{1, 70, "(+0)"}, {72, 140, "(+d6)"}}};
constexpr std::array<DamageBand, 2> damage_overlap{{{1, 70, "(+0)"}, {70, 140, "(+d6)"}}};
// The damage table has a fixed end: 139 is too short and 141, in the next table, too long.
constexpr std::array<DamageBand, 2> damage_short{{{1, 70, "(+0)"}, {71, 139, "(+d6)"}}};
constexpr std::array<DamageBand, 2> damage_long{{{1, 70, "(+0)"}, {71, 141, "(+d6)"}}};
constexpr std::array<DamageBand, 2> damage_from_two{{{2, 70, "(+0)"}, {71, 140, "(+d6)"}}};
// A text must start with "(" and end with ")"; a leading blank already breaks that.
constexpr std::array<DamageBand, 2> damage_padded{{{1, 70, " (+0)"}, {71, 140, "(+d6)"}}};
constexpr std::array<DamageBand, 2> damage_unclosed{{{1, 70, "(+0"}, {71, 140, "(+d6)"}}};
// An empty text is also the answer for a key outside the table, so a band holding one could not be
// told from no band.
constexpr std::array<DamageBand, 2> damage_empty{{{1, 70, ""}, {71, 140, "(+d6)"}}};

static_assert(is_well_formed(sound_damage));
static_assert(!is_well_formed(std::span<const DamageBand>{}));
static_assert(!is_well_formed(damage_gap));
static_assert(!is_well_formed(damage_overlap));
static_assert(!is_well_formed(damage_short));
static_assert(!is_well_formed(damage_long));
static_assert(!is_well_formed(damage_from_two));
static_assert(!is_well_formed(damage_padded));
static_assert(!is_well_formed(damage_unclosed));
static_assert(!is_well_formed(damage_empty));

}  // namespace
}  // namespace hahmot
