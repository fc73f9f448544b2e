/*
 * Turns stored rolls, or a race and a seed, into finished sheets as text, JSON or HTML. A stored
 * roll holds no character: roll_character works it out from race and seed each time a sheet is
 * wanted. The table functions take the sheets that table_sheets made and write them into one
 * document, while the program functions each roll and write a single character. Each writer fills
 * a string stream, which is read after the writer's end().
 */
#include "web/sheets.hpp"

#include <sstream>

#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot::web {

std::optional<TableSheet> table_sheet(const StoredRoll& roll)
{
    // A race is looked up by its volume and its number as text, so the stored number is converted
    // first.
    const std::optional<WebRace> race = find_web_race(roll.roll.volume, std::to_string(roll.roll.race));
    if (!race) return std::nullopt;
    return TableSheet{*race, roll_character(*race, roll.roll.seed), roll};
}

std::vector<TableSheet> table_sheets(std::span<const StoredRoll> rolls)
{
    std::vector<TableSheet> sheets;
    for (const StoredRoll& roll : rolls) {
        // A roll without a known race is dropped without notice, so the result can be shorter than
        // rolls and its places need not match theirs.
        if (std::optional<TableSheet> sheet = table_sheet(roll)) sheets.push_back(std::move(*sheet));
    }
    return sheets;
}

std::string table_json(std::span<const TableSheet> sheets)
{
    std::ostringstream out;
    // The document as a whole carries the first volume's version, while each character below is
    // written with its own volume, since a table may mix them.
    const Volume& first = *web_volumes().front().races;
    JsonSheetWriter writer(out, "hahmot-web", first.version);
    writer.begin();
    for (const TableSheet& sheet : sheets) {
        const WebVolume& volume = *sheet.race.volume;
        writer.write_table_character(sheet.character, {.volume = volume.races,
                                                       .layouts = &volume.layouts,
                                                       .name = sheet.roll.roll.name,
                                                       .player = sheet.roll.roll.player,
                                                       .rolled_at = sheet.roll.roll.rolled_at,
                                                       .id = sheet.roll.id,
                                                       .kind = sheet.roll.roll.kind == RollKind::npc ? "npc" : "player"});
    }
    writer.end();
    return out.str();
}

std::string table_html(std::span<const TableSheet> sheets, std::string title, std::vector<ScreenLink> links)
{
    std::ostringstream out;
    const Volume& first = *web_volumes().front().races;
    // As in table_json, the first volume speaks for the document and each form names its own
    // program and version.
    HtmlSheetWriter writer(out, first.command, first.version, std::move(title));
    writer.set_links(std::move(links));
    for (const TableSheet& sheet : sheets) {
        const Volume& volume = *sheet.race.volume->races;
        writer.write_form(sheet.character, {.name = sheet.roll.roll.name,
                                            .player = sheet.roll.roll.player,
                                            .program = volume.command,
                                            .version = volume.version});
    }
    writer.end();
    return out.str();
}

std::string program_text(const WebRace& race, std::uint16_t seed)
{
    return text_sheet(roll_character(race, seed), race.volume->layouts.of(race.profile()));
}

std::string program_json(const WebRace& race, std::uint16_t seed)
{
    std::ostringstream out;
    // A single sheet belongs to one volume, so the writer is given that volume and its layouts
    // from the start.
    JsonSheetWriter writer(out, *race.volume->races, race.volume->layouts);
    writer.begin();
    writer.write(roll_character(race, seed));
    writer.end();
    return out.str();
}

std::string program_html(const WebRace& race, std::uint16_t seed)
{
    std::ostringstream out;
    const Volume& volume = *race.volume->races;
    HtmlSheetWriter writer(out, volume.command, volume.version);
    writer.write(roll_character(race, seed));
    writer.end();
    return out.str();
}

}  // namespace hahmot::web
