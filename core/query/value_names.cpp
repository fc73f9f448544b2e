#include "core/query/value_names.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/rules/record_fields.hpp"
#include "core/text/closest.hpp"

namespace hahmot {

namespace {

constexpr ValueName number_field(const NamedField& f)
{
    return {.name = f.name, .source = {.from = ValueSource::From::field, .field = f.field}};
}

constexpr ValueName long_field(const NamedLongField& f)
{
    return {.name = f.name, .source = {.from = ValueSource::From::long_field, .long_field = f.field}, .wide = true};
}

template <std::size_t N>
constexpr ValueName list_field(const NamedArrayField<N>& f, const std::int16_t* (*first)(const Character&))
{
    return {.name = f.name,
            .source = {.from = ValueSource::From::list, .list = first},
            .elements = static_cast<std::uint8_t>(N)};
}

constexpr ValueName rolled_number(FixedText<31> name, std::int16_t RolledCharacter::*member)
{
    return {.name = name, .source = {.from = ValueSource::From::rolled, .rolled = member}};
}

constexpr ValueName text_value(FixedText<31> name, std::string_view (*read)(const RolledCharacter&))
{
    return {.name = name, .kind = ValueKind::text, .source = {.from = ValueSource::From::text, .text = read}};
}

// The values a sheet document holds: the record's keys, then the character's
// own figures, texts and yes/no.
constexpr std::size_t document_name_count = record_fields.size() + record_long_fields.size() + 3 + 7;

constexpr std::array<ValueName, document_name_count> document_names = [] {
    std::array<ValueName, document_name_count> names{};
    std::size_t n = 0;
    for (const NamedField& f : record_fields) names[n++] = number_field(f);
    for (const NamedLongField& f : record_long_fields) names[n++] = long_field(f);
    names[n++] = list_field(record_success, [](const Character& c) { return c.success.data(); });
    names[n++] = list_field(record_resist, [](const Character& c) { return c.resist.data(); });
    names[n++] = list_field(record_location_points, [](const Character& c) { return c.location_points.data(); });
    names[n++] = rolled_number("voima_total", &RolledCharacter::voima_total);
    names[n++] = rolled_number("zox_figure", &RolledCharacter::zox_figure);
    names[n++] = rolled_number("nox_figure", &RolledCharacter::nox_figure);
    names[n++] = text_value("profession", [](const RolledCharacter& r) { return std::string_view(r.profession); });
    names[n++] = {.name = "unemployed",
                  .kind = ValueKind::yes_no,
                  .source = {.from = ValueSource::From::yes_no,
                             .yes_no = [](const RolledCharacter& r) { return r.unemployed; }}};
    names[n++] = text_value("weapon_skill", [](const RolledCharacter& r) { return std::string_view(r.weapon_skill); });
    names[n++] = text_value("equipment", [](const RolledCharacter& r) { return std::string_view(r.equipment); });
    return names;
}();

// The one-word labels of the statistics' figures and the document's name of
// each figure.
struct Label {
    FixedText<31> label;
    FixedText<31> name;
};

constexpr std::array<Label, 20> labels{{
    {"VOIMA", "voima_total"},
    {"ÄLY", "intellect"},
    {"ILMA", "air"},
    {"VESI", "water"},
    {"TULI", "fire"},
    {"MAA", "earth"},
    {"VAST.", "resistance"},
    {"MAGIA", "magic"},
    {"KESTO", "endurance"},
    {"OS%", "hit_pct"},
    {"Vä/To%", "dodge_pct"},
    {"NOPEUS", "speed"},
    {"KOKO", "size"},
    {"LIIK.NOP.", "move"},
    {"ZOX", "zox_figure"},
    {"NOX", "nox_figure"},
    {"KK", "kk_total"},
    {"Kan", "carry_kg"},
    {"Ammattitaito", "profession_skill"},
    {"Loitsut", "spells"},
}};

constexpr ValueName document_name(std::string_view name)
{
    for (const ValueName& v : document_names) {
        if (v.name.view() == name) return v;
    }
    throw "a label names a value that no document name holds";
}

constexpr std::array<ValueName, document_name_count + labels.size()> all_names = [] {
    std::array<ValueName, document_name_count + labels.size()> names{};
    std::size_t n = 0;
    for (const ValueName& v : document_names) names[n++] = v;
    for (const Label& l : labels) {
        names[n] = document_name(l.name);
        names[n++].name = l.label;
    }
    return names;
}();

constexpr bool names_differ_exactly()
{
    for (std::size_t i = 0; i < all_names.size(); ++i) {
        for (std::size_t j = i + 1; j < all_names.size(); ++j) {
            if (all_names[i].name.view() == all_names[j].name.view()) return false;
        }
    }
    return true;
}
static_assert(names_differ_exactly(), "each name stands for one value");

// The first byte of a UTF-8 Latin-1 letter, whose second byte 0x80 to 0x9E
// is a capital and 0x20 more its small letter (0x97 is the sign ×).
constexpr unsigned char latin1_lead = 0xC3;

// At most this many names are offered for an unknown one.
constexpr std::size_t closest_at_most = 5;

// The names that begin with what was written, or else those fewest edits away.
std::vector<std::string_view> closest_names(const std::string& folded)
{
    std::vector<std::string_view> names;
    if (folded.size() >= 2) {
        for (const ValueName& v : all_names) {
            if (folded_name(v.name).starts_with(folded) && names.size() < closest_at_most) names.push_back(v.name);
        }
        if (!names.empty()) return names;
    }
    std::vector<std::string> folded_names;
    for (const ValueName& v : all_names) folded_names.push_back(folded_name(v.name));
    const std::vector<std::string_view> candidates(folded_names.begin(), folded_names.end());
    for (const std::size_t i : closest(folded, candidates, closest_at_most)) names.push_back(all_names[i].name);
    return names;
}

}  // namespace

std::span<const ValueName> value_names() { return all_names; }

std::string folded_name(std::string_view name)
{
    std::string folded(name);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        if (byte >= 'A' && byte <= 'Z') {
            folded[i] = static_cast<char>(byte - 'A' + 'a');
        } else if (byte == latin1_lead && i + 1 < folded.size()) {
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

NameLookup find_value_name(std::string_view written)
{
    for (const ValueName& v : all_names) {
        if (v.name.view() == written) return {.kind = NameLookup::Kind::found, .found = &v};
    }
    const std::string folded = folded_name(written);
    NameLookup lookup;
    for (const ValueName& v : all_names) {
        if (folded_name(v.name) != folded) continue;
        lookup.found = &v;
        lookup.names.push_back(v.name);
    }
    if (lookup.names.size() == 1) return {.kind = NameLookup::Kind::found, .found = lookup.found};
    if (!lookup.names.empty()) return {.kind = NameLookup::Kind::ambiguous, .names = std::move(lookup.names)};
    return {.kind = NameLookup::Kind::unknown, .names = closest_names(folded)};
}

std::int32_t number_of(const ValueName& name, const RolledCharacter& character, std::size_t element)
{
    const ValueSource& s = name.source;
    switch (s.from) {
    case ValueSource::From::field: return character.record.*s.field;
    case ValueSource::From::long_field: return character.record.*s.long_field;
    case ValueSource::From::list: return s.list(character.record)[element];
    case ValueSource::From::rolled: return character.*s.rolled;
    case ValueSource::From::text:
    case ValueSource::From::yes_no: break;
    }
    return 0;
}

std::string_view text_of(const ValueName& name, const RolledCharacter& character)
{
    return name.source.text(character);
}

bool yes_no_of(const ValueName& name, const RolledCharacter& character) { return name.source.yes_no(character); }

}  // namespace hahmot
