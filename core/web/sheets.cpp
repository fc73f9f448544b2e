/*
 * Turns stored or fresh rolls into documents by rolling each character again from its race and
 * seed, then passing it to the sheet writers. The program functions give one character's sheet as
 * a single program writes it. The table functions join many sheets, possibly from different
 * programs, into one document.
 */
#include "core/web/sheets.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot::web {

namespace {

using Json = nlohmann::ordered_json;

// A program's JSON document of one character, as its --format json writes it.
Json program_document(const WebRace& race, const RolledCharacter& character)
{
    // The writer only produces text, so the document is written to memory and parsed back to let
    // table_json extend it.
    std::ostringstream out;
    JsonSheetWriter writer(out, *race.program->volume);
    writer.begin();
    writer.write(character);
    writer.end();
    return Json::parse(out.str());
}

}  // namespace

std::optional<TableSheet> table_sheet(const StoredRoll& roll)
{
    // A stored race number that find_web_race does not know gives no sheet.
    const std::optional<WebRace> race = find_web_race(roll.roll.program, std::to_string(roll.roll.race));
    if (!race) return std::nullopt;
    return TableSheet{*race, roll_character(*race, roll.roll.seed), roll};
}

std::string table_json(std::span<const TableSheet> sheets)
{
    std::string out = "{\n";
    const auto pair = [&out](std::string_view key, const Json& value) {
        // The trailing comma is valid only because "characters" always follows these pairs.
        out += "  " + Json(key).dump() + ": " + value.dump() + ",\n";
    };
    pair("format", "hahmot-sheet");
    pair("format_version", sheet_format_version);
    pair("program", "hahmot-web");
    // The header has room for one version, so it takes the first sheet's; each character names its
    // own program below.
    pair("version", sheets.empty() ? std::string_view("1.20") : sheets.front().race.program->volume->version);
    out += "  \"characters\": [";
    bool first = true;
    for (const TableSheet& sheet : sheets) {
        // The document was written with exactly one character, hence index 0. Ordered JSON keeps
        // the writer's keys in place and appends new ones after them.
        Json character = program_document(sheet.race, sheet.character)["characters"][0];
        character["program"] = sheet.race.program->volume->program;
        character["name"] = sheet.roll.roll.name;
        character["player"] = sheet.roll.roll.player;
        character["rolled_at"] = sheet.roll.roll.rolled_at;
        character["id"] = sheet.roll.id;
        out += (first ? "\n    " : ",\n    ") + character.dump();
        first = false;
    }
    out += "\n  ]\n}\n";
    return out;
}

std::string table_html(std::span<const TableSheet> sheets, std::string_view markup)
{
    std::ostringstream out;
    // An empty table still needs a page heading, so it borrows the first web program's volume.
    const Volume& first = sheets.empty() ? *web_programs().front().volume : *sheets.front().race.program->volume;
    HtmlSheetWriter(out, first.program, first.version).begin();
    for (const TableSheet& sheet : sheets) {
        const Volume& volume = *sheet.race.program->volume;
        // Each sheet gets a writer with its own program's name and version, while the page's begin
        // and end both use the first's. All of them share one stream, so the order of calls shapes
        // the page.
        HtmlSheetWriter(out, volume.program, volume.version).write(sheet.character);
    }
    // The markup goes in unescaped, after the last sheet and before the page is closed, so the
    // caller must pass finished HTML.
    out << markup;
    HtmlSheetWriter(out, first.program, first.version).end();
    return out.str();
}

std::string program_text(const WebRace& race, std::uint16_t seed) { return text_sheet(roll_character(race, seed)); }

std::string program_json(const WebRace& race, std::uint16_t seed)
{
    std::ostringstream out;
    JsonSheetWriter writer(out, *race.program->volume);
    writer.begin();
    writer.write(roll_character(race, seed));
    writer.end();
    return out.str();
}

std::string program_html(const WebRace& race, std::uint16_t seed)
{
    std::ostringstream out;
    const Volume& volume = *race.program->volume;
    HtmlSheetWriter writer(out, volume.program, volume.version);
    writer.begin();
    writer.write(roll_character(race, seed));
    writer.end();
    return out.str();
}

}  // namespace hahmot::web
