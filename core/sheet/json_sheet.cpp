#include "core/sheet/json_sheet.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "core/rules/record_fields.hpp"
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

// Built key by key: an initializer list would copy every nested value again.
Json character_json(const RolledCharacter& r, const Volume& volume, const TextLayouts& layouts)
{
    Json j = Json::object();
    j["race"] = r.race->name.view();
    j["race_number"] = volume.number_of(*r.race);
    j["seed"] = r.seed;
    j["sheet"] = text_sheet(r, layouts.of(*r.race));
    j["record"] = record_json(r.record);
    j["voima_total"] = r.voima_total;
    j["damage_bonus"] = r.damage_bonus;
    j["intellect_pct"] = r.intellect_pct;
    j["zox_figure"] = r.zox_figure;
    j["nox_figure"] = r.nox_figure;
    Json& notices = j["notices"] = Json::array();
    for (std::size_t i = 0; i < r.notice_count; ++i) notices.push_back(r.notices[i].text);
    j["profession"] = r.profession;
    j["unemployed"] = r.unemployed;
    j["equipment"] = r.equipment;
    j["weapon_skill"] = r.weapon_skill;
    Json& race_lines = j["race_lines"] = Json::array();
    for (std::size_t i = 0; i < r.race_line_count; ++i) race_lines.push_back(r.race_lines[i].text);
    Json& locations = j["hit_locations"] = Json::array();
    for (const HitLocation& l : r.locations) {
        Json& location = locations.emplace_back(Json::object());
        location["roll"] = l.roll;
        location["name"] = l.name;
        location["points"] = l.points;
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
