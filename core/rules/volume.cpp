/*
 * Resolves a text to a race of a volume, and lists the race names. Digits are tried as a menu
 * number first; anything else is matched against the names in one pass, which ends early on a
 * whole name.
 */
#include "core/rules/volume.hpp"

#include <charconv>
#include <string>

#include "core/text/ascii.hpp"

namespace hahmot {

namespace {

bool is_decimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

RaceLookup find_race(const Volume& volume, std::string_view text)
{
    // A number too long for any type is looked up as a name, and is unknown.
    std::size_t number = 0;
    if (is_decimal(text) && std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{}) {
        // A number that parses never falls through to the names: with 8 races, "0" and "9" both
        // end here.
        if (number < 1 || number > volume.size()) return {RaceLookup::Kind::number_out_of_range};
        return {RaceLookup::Kind::found, number};
    }
    RaceLookup lookup;
    std::size_t match = 0;
    for (std::size_t n = 1; n <= volume.size(); ++n) {
        const std::string_view name = volume.race(n).name.view();
        // Every name begins with an empty text, so without this check it would match all.
        if (text.empty() || !starts_with_ignoring_case(name, text)) continue;
        if (name.size() == text.size()) return {RaceLookup::Kind::found, n};
        lookup.candidates.push_back(name);
        match = n;
    }
    if (lookup.candidates.size() == 1) return {RaceLookup::Kind::found, match};
    lookup.kind = lookup.candidates.empty() ? RaceLookup::Kind::unknown : RaceLookup::Kind::ambiguous;
    return lookup;
}

std::string race_names(const Volume& volume)
{
    std::string names;
    for (const RaceProfile* race : volume.races) {
        if (!names.empty()) names += ", ";
        names += race->name.view();
    }
    return names;
}

}  // namespace hahmot
