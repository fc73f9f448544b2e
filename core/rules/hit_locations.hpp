#pragma once

#include <array>
#include <string_view>

#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

namespace hit_location_parsing {

constexpr std::string_view trim_right(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

constexpr std::size_t slot_count(const Cell& cell)
{
    std::size_t n = 0;
    for (const CellItem& item : cell) n += item.kind == CellItem::Kind::slot ? 1 : 0;
    return n;
}

constexpr int first_slot(const Cell& cell)
{
    for (const CellItem& item : cell) {
        if (item.kind == CellItem::Kind::slot) return item.slot;
    }
    return -1;
}

// Reads "N = Name" (optionally "N = Name *" or "N = Name\t*") from the text
// items of a cell; false when the cell names no location.
constexpr bool read_label(const Cell& cell, HitLocation& location)
{
    for (const CellItem& item : cell) {
        if (item.kind != CellItem::Kind::text) continue;
        const std::string_view text = item.text.view();
        const std::size_t equals = text.find(" = ");
        if (equals == std::string_view::npos) continue;
        std::size_t roll_begin = equals;
        while (roll_begin > 0 && text[roll_begin - 1] != '\t' && text[roll_begin - 1] != ' ') --roll_begin;
        location.roll = text.substr(roll_begin, equals - roll_begin);

        const std::string_view rest = text.substr(equals + 3);
        const std::size_t tab = rest.find('\t');
        std::string_view name = trim_right(rest.substr(0, tab));
        if (name.ends_with(" *")) {
            location.vital = true;
            name = trim_right(name.substr(0, name.size() - 2));
        }
        if (tab != std::string_view::npos && rest.substr(tab).find('*') != std::string_view::npos) {
            location.vital = true;
        }
        location.name = name;
        return true;
    }
    return false;
}

}  // namespace hit_location_parsing

/// The hit locations a race's column names, read from its cells: a cell
/// "\t\t8 = Pää\t*\t/", slot 9 is one location; a cell that names a group
/// ("3-5 = Kädet 1/2/3 ") and prints no slot takes its parts' maxima from
/// the slots of the next row.
constexpr HitLocationList hit_location_layout(const LocationCells& cells)
{
    using namespace hit_location_parsing;
    const std::array<const Cell*, 9> rows{&cells.magia,  &cells.kesto, &cells.os,  &cells.va_to, &cells.nopeus,
                                          &cells.koko,   &cells.liik_nop, &cells.zox, &cells.nox};
    HitLocationList list;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        HitLocation location;
        if (!read_label(*rows[r], location)) continue;
        if (slot_count(*rows[r]) > 0) {
            location.slot = first_slot(*rows[r]);
        } else if (r + 1 < rows.size() && slot_count(*rows[r + 1]) > 0) {
            location.slot = first_slot(*rows[r + 1]);
            location.parts = static_cast<int>(slot_count(*rows[r + 1]));
        } else {
            continue;
        }
        list.items[list.count++] = location;
    }
    return list;
}

}  // namespace hahmot
