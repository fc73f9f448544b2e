#include "core/query/value_names.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/rules/record_fields.hpp"
#include "core/text/closest.hpp"

namespace hahmot {

namespace {

constexpr ValueName number_field(const NamedField& f) { return {.name = f.name, .source = {.field = f.field}}; }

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

// A sheet's value as a condition names it: by its key, or by its label.
constexpr ValueName sheet_name(const SheetValue& v, FixedText<31> name)
{
    return {.name = name,
            .kind = v.kind,
            .source = v.source,
            .wide = v.source.from == ValueSource::From::long_field,
            .texts = v.texts};
}

// A value that the record does not hold is named by its key; some by their labels too.
constexpr bool named_by_key(const SheetValue& v) { return v.naming != Naming::none && !is_record_key(v.key); }
constexpr bool named_by_label(const SheetValue& v) { return v.naming == Naming::key_and_label; }

constexpr std::size_t name_count = record_fields.size() + record_long_fields.size() + 3 +
                                   std::count_if(sheet_values.begin(), sheet_values.end(), named_by_key) +
                                   std::count_if(sheet_values.begin(), sheet_values.end(), named_by_label);

// The record's keys as a sheet document writes them, the document's own
// figures, texts and yes/no, then the one-word labels of the statistics.
constexpr std::array<ValueName, name_count> all_names = [] {
    std::array<ValueName, name_count> names{};
    std::size_t n = 0;
    for (const NamedField& f : record_fields) names[n++] = number_field(f);
    for (const NamedLongField& f : record_long_fields) names[n++] = long_field(f);
    names[n++] = list_field(record_success, [](const Character& c) { return c.success.data(); });
    names[n++] = list_field(record_resist, [](const Character& c) { return c.resist.data(); });
    names[n++] = list_field(record_location_points, [](const Character& c) { return c.location_points.data(); });
    for (const SheetValue& v : sheet_values) {
        if (named_by_key(v)) names[n++] = sheet_name(v, v.key);
    }
    for (const SheetValue& v : sheet_values) {
        if (named_by_label(v)) names[n++] = sheet_name(v, v.label);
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
    std::vector<std::string_view> names;
    for (const ValueName& v : all_names) names.push_back(v.name);
    return {.kind = NameLookup::Kind::unknown, .names = closest_of(written, names)};
}

ValueSource source_of(const ValueName& name, std::size_t element)
{
    ValueSource source = name.source;
    if (source.from == ValueSource::From::list) source.index = element;
    return source;
}

std::int32_t number_of(const ValueName& name, const RolledCharacter& character, std::size_t element)
{
    return read_number(source_of(name, element), character);
}

// The candidates that begin with what was written, or else those fewest edits away.
std::vector<std::string_view> closest_of(std::string_view written, std::span<const std::string_view> candidates)
{
    const std::string folded = folded_name(written);
    std::vector<std::string_view> names;
    if (folded.size() >= 2) {
        for (std::string_view candidate : candidates) {
            if (folded_name(candidate).starts_with(folded) && names.size() < closest_at_most) names.push_back(candidate);
        }
        if (!names.empty()) return names;
    }
    std::vector<std::string> folded_candidates;
    for (std::string_view candidate : candidates) folded_candidates.push_back(folded_name(candidate));
    const std::vector<std::string_view> folded_views(folded_candidates.begin(), folded_candidates.end());
    for (const std::size_t i : closest(folded, folded_views, closest_at_most)) names.push_back(candidates[i]);
    return names;
}

}  // namespace hahmot
