#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"
#include "core/rules/rolled_character.hpp"
#include "core/rules/sheet_values.hpp"

namespace hahmot {

/// A name a condition may use and the value it stands for.
struct ValueName {
    FixedText<31> name;
    ValueKind kind = ValueKind::number;
    ValueSource source{};
    bool wide = false;         // a 32-bit number; the others are 16-bit
    std::uint8_t elements = 0;  // a list's length, its elements named "name[0]" on; 0 for one value
    std::vector<std::string> (*texts)() = nullptr;  // a text's every possible value
};

/// Every name, in the order a listing shows them: the record's keys as a
/// sheet document writes them, the document's own figures and texts, then
/// the labels that the statistics print.
std::span<const ValueName> value_names();

/// What a name written in a condition stands for.
struct NameLookup {
    enum class Kind { found, unknown, ambiguous };

    Kind kind = Kind::unknown;
    const ValueName* found = nullptr;       // Kind::found
    std::vector<std::string_view> names{};  // the closest names (unknown), or those it could be (ambiguous)
};

/// Find a name, in any case (Ä as ä); a name written exactly as listed wins
/// over another that differs from it only in case ("zox" is the record's
/// field, "ZOX" the sheet's figure).
NameLookup find_value_name(std::string_view written);

/// A name with its letters in lower case (ASCII and the Latin-1 letters of UTF-8).
std::string folded_name(std::string_view name);

/// Where a value is read, for a list its element.
ValueSource source_of(const ValueName& name, std::size_t element = 0);

/// The number a value holds, for a list its element. REQUIRES: kind number
std::int32_t number_of(const ValueName& name, const RolledCharacter& character, std::size_t element = 0);

/// The names or texts that begin with what was written, in any case, or else
/// those fewest edits away; at most five.
std::vector<std::string_view> closest_of(std::string_view written, std::span<const std::string_view> candidates);

}  // namespace hahmot
