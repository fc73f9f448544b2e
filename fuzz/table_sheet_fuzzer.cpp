// A game table's character with a name and a player's name of any valid
// UTF-8, as the web's form lets through: the first byte picks the program
// (lowest bit), the second the race, the next two the seed (low byte
// first); the rest is the name, then after a byte 0xFF (never in UTF-8) the
// player's. The JSON document parses, holds both names as given, escaped as
// a JSON DOM escapes them, and the character as its program's own document
// holds it; the HTML form is a well-formed page.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/rules/generation.hpp"
#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "fuzz/fuzz_run.hpp"
#include "fuzz/html_check.hpp"

namespace {

using namespace hahmot;
using hahmot::fuzzing::check;

// A text as a JSON DOM writes it; none for a text that is not valid UTF-8.
std::optional<std::string> dom_string(std::string_view text)
{
    try {
        return nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 4> bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    const ConsoleVolume& program = fuzzing::console_volume_for(bytes[0]);
    const std::size_t race_number = bytes[1] % program.volume.size() + 1;
    const auto seed = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
    const std::string_view rest(reinterpret_cast<const char*>(data) + std::min(size, bytes.size()),
                                size - std::min(size, bytes.size()));
    const std::string_view name = rest.substr(0, rest.find('\xff'));
    const std::string_view player = name.size() == rest.size() ? std::string_view{} : rest.substr(name.size() + 1);
    const std::optional<std::string> dom_name = dom_string(name);
    const std::optional<std::string> dom_player = dom_string(player);
    if (!dom_name || !dom_player) return 0;  // invalid UTF-8 never reaches the writers

    LcgDice dice;
    const RolledCharacter character = generate_character(program.volume.race(race_number), seed, dice);
    std::ostringstream table;
    JsonSheetWriter writer(table, "hahmot-web", program.volume.version);
    writer.begin();
    writer.write_table_character(
        character, {&program.volume, &program.text_layouts, name, player, "2026-12-22T19:43:27+02:00", 7, "player"});
    writer.end();
    check(table.str().find(",\"name\":" + *dom_name + ",\"player\":" + *dom_player + ",") != std::string::npos);
    nlohmann::json document = nlohmann::json::parse(table.str(), nullptr, false);
    check(!document.is_discarded());
    nlohmann::json& written = document["characters"][0];
    check(written["name"] == name && written["player"] == player);
    check(written["kind"] == "player");
    for (const char* key : {"program", "name", "player", "rolled_at", "id", "kind"}) written.erase(key);

    std::ostringstream own;
    JsonSheetWriter own_writer(own, program.volume, program.text_layouts);
    own_writer.begin();
    own_writer.write(character);
    own_writer.end();
    check(written == nlohmann::json::parse(own.str())["characters"][0]);

    std::ostringstream html;
    HtmlSheetWriter forms(html, "hahmot-web", program.volume.version, std::string(name));
    forms.write_form(character, {.name = name, .player = player, .program = program.volume.command,
                                 .version = program.volume.version});
    forms.end();
    check(fuzzing::well_formed_page(html.str()));
    return 0;
}
