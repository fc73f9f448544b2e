#include "core/sheet/json_sheet.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "core/rules/record_fields.hpp"
#include "core/rules/sheet_values.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot {

namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N>
void add_array(Json& record, const NamedArrayField<N>& named, const Character& c)
{
    record[std::string(named.name)] = c.*named.field;
}

Json record_json(const Character& c)
{
    Json record = Json::object();
    for (const NamedField& f : record_fields) record[std::string(f.name)] = c.*f.field;
    for (const NamedLongField& f : record_long_fields) record[std::string(f.name)] = c.*f.field;
    add_array(record, record_success, c);
    add_array(record, record_resist, c);
    add_array(record, record_location_points, c);
    return record;
}

// A value of the table under its key.
void add_value(Json& j, const SheetValue& v, const RolledCharacter& r)
{
    const std::string key(v.key);
    switch (v.kind) {
    case ValueKind::number: j[key] = read_number(v.source, r); break;
    case ValueKind::text: j[key] = v.source.text(r); break;
    case ValueKind::yes_no: j[key] = v.source.yes_no(r); break;
    }
}

// The values of the table that the record does not hold: the figures and
// texts of the attributes, then the notices, then those of the former life.
// Built key by key: an initializer list would copy every nested value again.
Json character_json(const RolledCharacter& r, const Volume& volume, const TextLayouts& layouts)
{
    Json j = Json::object();
    j["race"] = r.race->name.view();
    j["race_number"] = volume.number_of(*r.race);
    j["seed"] = r.seed;
    j["sheet"] = text_sheet(r, layouts.of(*r.race));
    j["record"] = record_json(r.record);
    for (const SheetValue& v : sheet_values) {
        if (v.section == Section::rolled && !is_record_key(v.key)) add_value(j, v, r);
    }
    Json& notices = j["notices"] = Json::array();
    for (std::size_t i = 0; i < r.notice_count; ++i) notices.push_back(r.notices[i].text);
    for (const SheetValue& v : sheet_values) {
        if (v.section != Section::rolled && v.section != Section::hit_locations && !is_record_key(v.key)) {
            add_value(j, v, r);
        }
    }
    Json& race_lines = j["race_lines"] = Json::array();
    for (std::size_t i = 0; i < r.race_line_count; ++i) race_lines.push_back(r.race_lines[i].text);
    Json& locations = j["hit_locations"] = Json::array();
    for (const HitLocation& l : r.locations) {
        Json& location = locations.emplace_back(Json::object());
        location["roll"] = l.roll;
        location["name"] = l.name;
        location[std::string(sheet_value("points").key)] = l.points;
        location["vital"] = l.vital;
        location["parts"] = l.parts;
    }
    return j;
}

}  // namespace

void JsonSheetWriter::begin()
{
    const auto pair = [this](std::string_view key, const Json& value) {
        out_ << "  " << Json(key).dump() << ": " << value.dump() << ",\n";
    };
    out_ << "{\n";
    pair("format", "hahmot-sheet");
    pair("format_version", sheet_format_version);
    pair("program", program_);
    pair("version", version_);
    out_ << "  \"characters\": [";
}

// One line a character keeps a document of thousands of them compact and
// easy to cut apart with line tools; a JSON tool shows it indented.
void JsonSheetWriter::write_line(const std::string& line)
{
    out_ << (first_ ? "\n    " : ",\n    ") << line;
    first_ = false;
}

void JsonSheetWriter::write(const RolledCharacter& character)
{
    write_line(character_json(character, *volume_, *layouts_).dump());
}

void JsonSheetWriter::write_table_character(const RolledCharacter& character, const TableCharacter& table)
{
    Json j = character_json(character, *table.volume, *table.layouts);
    j["program"] = table.volume->command;
    j["name"] = table.name;
    j["player"] = table.player;
    j["rolled_at"] = table.rolled_at;
    j["id"] = table.id;
    write_line(j.dump());
}

void JsonSheetWriter::end() { out_ << "\n  ]\n}\n"; }

}  // namespace hahmot
