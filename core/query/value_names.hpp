#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// What a condition may do with a value: compare a number with numbers, a
/// text with texts, or take a yes/no as it is.
enum class ValueKind : std::uint8_t { number, text, yes_no };

/// Where a named value is read from a rolled character.
struct ValueSource {
    enum class From : std::uint8_t { field, long_field, list, rolled, text, yes_no };

    From from = From::field;
    CharacterField field = nullptr;                      // From::field
    std::int32_t Character::*long_field = nullptr;       // From::long_field
    const std::int16_t* (*list)(const Character&) = nullptr;  // From::list: the first element
    std::int16_t RolledCharacter::*rolled = nullptr;     // From::rolled
    std::string_view (*text)(const RolledCharacter&) = nullptr;  // From::text
    bool (*yes_no)(const RolledCharacter&) = nullptr;            // From::yes_no
};

/// A name a condition may use and the value it stands for.
struct ValueName {
    FixedText<31> name;
    ValueKind kind = ValueKind::number;
    ValueSource source{};
    bool wide = false;         // a 32-bit number; the others are 16-bit
    std::uint8_t elements = 0;  // a list's length, its elements named "name[0]" on; 0 for one value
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

/// The number a value holds, for a list its element. REQUIRES: kind number
std::int32_t number_of(const ValueName& name, const RolledCharacter& character, std::size_t element = 0);

/// The text a value holds. REQUIRES: kind text
std::string_view text_of(const ValueName& name, const RolledCharacter& character);

/// Whether a yes/no value holds. REQUIRES: kind yes_no
bool yes_no_of(const ValueName& name, const RolledCharacter& character);

}  // namespace hahmot
