#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/rules/race_profile.hpp"

namespace hahmot {

/// One of the game's two volumes: the program that carries it and its races
/// in menu order, which the menu, the command line, the documents and the
/// web pages all read.
struct Volume {
    std::string_view command;  // "hahmot-ag", the program that carries it
    std::string_view version;  // the project's: hahmot::version
    std::span<const RaceProfile* const> races;

    /// The number of races.
    constexpr std::size_t size() const { return races.size(); }
    /// The race of a number, counting from 1. REQUIRES: 1 <= number <= size()
    constexpr const RaceProfile& race(std::size_t number) const { return *races[number - 1]; }
    /// The number of a race, counting from 1; 0 when the volume lacks it.
    constexpr std::size_t number_of(const RaceProfile& race) const
    {
        for (std::size_t i = 0; i < races.size(); ++i) {
            if (races[i] == &race) return i + 1;
        }
        return 0;
    }
};

/// What a number, a name or the start of a name picks among a volume's races.
struct RaceLookup {
    enum class Kind { found, number_out_of_range, unknown, ambiguous };

    Kind kind = Kind::unknown;
    std::size_t number = 0;                     // for Kind::found
    std::vector<std::string_view> candidates{};  // for Kind::ambiguous: the names it begins
};

/// Find a race by its number, its name in any case, or the start of one
/// name only; a whole name wins over longer names it begins ("tyrq" is Tyrq,
/// not Tyrek or Tyrq).
RaceLookup find_race(const Volume& volume, std::string_view text);

/// The volume's race names, in order, joined by ", ".
std::string race_names(const Volume& volume);

}  // namespace hahmot
