/*
 * Turns rolled characters into one JSON document, written to the stream piece by piece instead of
 * being built whole. begin writes the head pairs and opens the array, write adds one character to
 * it, and end closes array and object, so the calls must come in that order. Each character is
 * first assembled as a JSON value from its record and roll results, then dumped and indented to
 * fit the layout. The flag first_ is the state that changes between writes.
 */
#include "json_sheet.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "record_fields.hpp"
#include "text_sheet.hpp"

namespace hahmot {

namespace {

using Json = nlohmann::ordered_json;

// A text without the tabs and line ends that place it on the text sheet.
std::string_view trimmed(std::string_view text)
{
    // The result is a view into text, so it lives no longer than text does. For "\tabc\n" first is
    // 1 and the last kept byte is 3, which gives a length of 3.
    const std::size_t first = text.find_first_not_of("\t\n ");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of("\t\n ") - first + 1);
}

template <std::size_t N>
void add_array(Json& record, const NamedArrayField<N>& named, const Character& c)
{
    record[std::string(named.name)] = c.*named.field;
}

Json record_json(const Character& c)
{
    Json record = Json::object();
    // Json keeps its keys in the order they are added, so the order of these steps is the order in
    // the document.
    for (const NamedField& f : record_fields) record[std::string(f.name)] = c.*f.field;
    for (const NamedLongField& f : record_long_fields) record[std::string(f.name)] = c.*f.field;
    add_array(record, record_success, c);
    add_array(record, record_resist, c);
    add_array(record, record_location_points, c);
    return record;
}

Json character_json(const RolledCharacter& r, const Menu& menu)
{
    Json notices = Json::array();
    for (std::size_t i = 0; i < r.notice_count; ++i) notices.push_back(trimmed(r.notices[i]));
    Json race_lines = Json::array();
    for (std::size_t i = 0; i < r.zox_row_extra_count; ++i) {
        // A line that holds nothing but spacing trims to empty and is dropped; notices above are
        // kept even when empty.
        if (std::string_view line = trimmed(r.zox_row_extras[i]); !line.empty()) race_lines.push_back(line);
    }
    Json locations = Json::array();
    for (const HitLocation& l : r.locations) {
        locations.push_back(Json{{"roll", l.roll}, {"name", l.name}, {"points", l.points}, {"vital", l.vital},
                                 {"parts", l.parts}});
    }
    return Json{
        {"race", r.race->name},
        {"race_number", race_number(menu, *r.race)},
        {"seed", r.seed},
        {"sheet", text_sheet(r)},
        {"record", record_json(r.record)},
        {"voima_total", r.voima_total},
        {"damage_bonus", trimmed(r.damage_bonus)},
        {"intellect_pct", trimmed(r.intellect_pct)},
        {"zox_figure", r.zox_figure},
        {"nox_figure", r.nox_figure},
        {"notices", notices},
        {"profession", r.profession},
        {"unemployed", r.unemployed},
        {"equipment", r.equipment},
        {"weapon_skill", r.weapon_skill},
        {"race_lines", race_lines},
        {"hit_locations", locations},
    };
}

// Indents a dumped value so that it sits inside the document's array.
std::string indented(const std::string& dumped, std::string_view indent)
{
    std::string out(indent);
    // dump escapes line ends inside strings, so a raw '\n' here is layout only and the indent
    // cannot alter a value.
    for (char ch : dumped) {
        out += ch;
        if (ch == '\n') out += indent;
    }
    return out;
}

}  // namespace

void JsonSheetWriter::begin()
{
    const auto pair = [this](std::string_view key, const Json& value) {
        // The comma can be unconditional because the "characters" key follows the last pair.
        out_ << "  " << Json(key).dump() << ": " << value.dump() << ",\n";
    };
    out_ << "{\n";
    pair("format", "hahmot-sheet");
    pair("format_version", sheet_format_version);
    pair("program", program_);
    pair("version", version_);
    out_ << "  \"characters\": [";
}

void JsonSheetWriter::write(const RolledCharacter& character)
{
    // The comma goes before an element, not after it, so no trailing one is left although the
    // number of characters is not known here.
    out_ << (first_ ? "\n" : ",\n") << indented(character_json(character, menu_).dump(2), "    ");
    first_ = false;
}

void JsonSheetWriter::end() { out_ << "\n  ]\n}\n"; }

}  // namespace hahmot
