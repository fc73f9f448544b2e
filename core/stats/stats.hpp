#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/dice.hpp"
#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"
#include "core/rules/sheet_values.hpp"
#include "core/rules/volume.hpp"

namespace hahmot {

/// How many characters give each value of one figure.
class Distribution {
public:
    /// Count one more character with this value.
    void add(std::int32_t value)
    {
        // One compare catches a value on either side of the range, and an empty range.
        const auto i = static_cast<std::uint64_t>(std::int64_t{value} - lowest_);
        if (i < counts_.size()) [[likely]] {
            ++counts_[i];
        } else {
            add_outside(value);
        }
    }

    /// The number of characters counted.
    std::uint32_t total() const;
    /// The smallest value. REQUIRES: total() > 0
    std::int32_t min() const { return lowest_; }
    /// The largest value. REQUIRES: total() > 0
    std::int32_t max() const { return static_cast<std::int32_t>(lowest_ + std::int64_t(counts_.size()) - 1); }
    /// The sum of the values; the mean is sum() / total().
    std::int64_t sum() const;
    /// The mean, exact in binary when total() is a power of two (as 65,536 is); 0 when empty.
    double mean() const;
    /// The lower median: the ceil(total / 2)-th smallest value, the 32,768th of 65,536.
    /// REQUIRES: total() > 0
    std::int32_t median() const;
    /// The number of characters with this value.
    std::uint32_t count(std::int32_t value) const;
    /// Each value that occurs with its count, smallest value first.
    std::vector<std::pair<std::int32_t, std::uint32_t>> counts() const;

private:
    void add_outside(std::int32_t value);

    std::int32_t lowest_ = 0;            // the value that counts_[0] counts
    std::vector<std::uint32_t> counts_;  // first and last are never 0
};

/// One figure that sheets show and how it falls over the characters.
struct ValueStats {
    std::string key{};    // the JSON key: the record field's name, or a name README lists
    std::string label{};  // as the sheet labels it: "VOIMA", "ILMA Onn.", "8 = Pää *"
    Section section = Section::rolled;
    std::optional<std::size_t> element{};   // air 0 to earth 3 of "success" and "resist", JSON arrays
    std::optional<HitLocation> location{};  // for Section::hit_locations
    Distribution values{};
};

/// A line that some sheets show, or a case that some characters have.
struct LineStats {
    std::string key{};    // its JSON key where it has one ("random_feature"), else empty
    std::string label{};  // the line as printed, trimmed, a figure in it as "n"; may be empty
    bool printed = true;  // false for a case no line shows, such as the extra ZOX die in the ZOX figure
    std::uint32_t count = 0;
    std::vector<ValueStats> figures{};  // the figures in the line, over the characters that show it
};

/// Which characters statistics count: every one, or those a condition keeps;
/// fits is called from several threads at once.
struct CharacterFilter {
    std::string condition{};  // the condition as a document shows it; empty for every character
    std::function<bool(const RolledCharacter&)> fits{};  // empty for every character
};

/// Everything statistics tell of one race over every seed. With a filter,
/// every figure and share is of the characters that fit; with none fitting,
/// only the count is.
struct RaceStats {
    const RaceProfile* race = nullptr;
    std::size_t race_number = 0;
    std::uint32_t characters = 0;  // counted: every seed's, or those that fit
    std::vector<ValueStats> values{};      // sheet order, section by section
    std::vector<LineStats> notices{};      // random feature, natural armour, extra ZOX die
    std::vector<LineStats> race_lines{};   // race-only texts of the ZOX row
    std::vector<LineStats> professions{};  // most common first, then in Finnish alphabetical order
    LineStats unemployed{};
    std::vector<LineStats> equipment{};      // in Finnish alphabetical order
    std::vector<LineStats> weapon_skills{};  // in Finnish alphabetical order
    std::vector<LineStats> damage_bonus{};   // by the smallest VOIMA total that gives it
};

/// One row of the races side by side.
struct ComparisonRow {
    std::string label{};
    bool percent = false;                        // a share of characters in percent, else a mean
    std::vector<std::optional<double>> cells{};  // one a race; none where the race has no such line
};

/// The main figures of several races side by side.
struct Comparison {
    std::vector<ComparisonRow> means;
    std::vector<ComparisonRow> shares;
};

/// The statistics a run prints: one race's, or every race's of a program.
struct StatsReport {
    std::vector<RaceStats> races;
    Comparison comparison;  // empty for one race
    std::optional<std::string> condition{};  // the filter's, as shown; none for every character
};

/// Generate a race's character for every seed and gather what the sheets
/// of those that fit show.
RaceStats race_stats(const RaceProfile& race, std::size_t race_number, const CharacterFilter& filter = {});

/// The means of the rolled attributes, KK and Kan, and the shares of the
/// notices, race-only lines and unemployment, race by race; none for a
/// race that has no characters counted.
Comparison compare(std::span<const RaceStats> races);

/// The statistics of race number `race` of a volume, or of all its races,
/// gathered a thread a race and listed in menu order.
StatsReport gather_stats(const Volume& volume, std::optional<std::size_t> race, const CharacterFilter& filter = {});

}  // namespace hahmot
