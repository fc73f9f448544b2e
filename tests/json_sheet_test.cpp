// The JSON document: parsed back, and held against the text sheet it carries.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/run.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/rules/record_fields.hpp"
#include "core/rules/version.hpp"
#include "core/sheet/json_escape.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/sheet/output_buffer.hpp"
#include "core/sheet/text_sheet.hpp"
#include "tests/sheet.hpp"
#include "tests/support/console_run.hpp"
#include "tests/support/text_checks.hpp"
#include "tests/support/tools.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using Json = nlohmann::json;
using testing::number_after;
using testing::run_program;
using testing::RunResult;
using testing::sheet_for;

// One row of the comparison between the sheet and the document. The label must match the sheet to
// the space, since number_after takes the number that follows it. The path starts at the character
// object: one key for a figure beside the record, two for one inside it.
struct Shown {
    std::string_view label;  // what stands before the value on the sheet
    std::vector<std::string_view> path;  // where the document keeps it
};

// Every figure the text sheet prints, and the key that carries it.
const std::vector<Shown> shown_values{
    {"VOIMA    : ", {"voima_total"}},
    {"KK    /", {"record", "kk_total"}},
    {"ÄLY      : ", {"record", "intellect"}},
    {" Kan ", {"record", "carry_kg"}},
    {"ILMA     : ", {"record", "air"}},
    {"VESI     : ", {"record", "water"}},
    {"TULI     : ", {"record", "fire"}},
    {"MAA      : ", {"record", "earth"}},
    {"Ammattitaito ", {"record", "profession_skill"}},
    {"Ruokaa ", {"record", "food_days"}},
    {" päiväksi ", {"record", "food_total_g"}},
    {"VAST.    : ", {"record", "resistance"}},
    {"MAGIA    : ", {"record", "magic"}},
    {"KESTO    : ", {"record", "endurance"}},
    {"OS%      : ", {"record", "hit_pct"}},
    {"Vä/To%   : ", {"record", "dodge_pct"}},
    {"NOPEUS   : ", {"record", "speed"}},
    {"KOKO     : ", {"record", "size"}},
    {"LIIK.NOP.: ", {"record", "move"}},
    {"ZOX      : ", {"zox_figure"}},
    {"NOX      : ", {"nox_figure"}},
    {"Pituus ", {"record", "height_cm"}},
    {"Paino ", {"record", "weight_kg"}},
    {"Syö/pvä ", {"record", "eat_g_per_day"}},
    {"Juo/pvä ", {"record", "drink_dl_per_day"}},
    {"Ulottuvuus ", {"record", "reach_cm"}},
    {"Loitsut     /", {"record", "spells"}},
    {"Lukutaito (%) ", {"record", "literacy_pct"}},
    {"Yleistieto (%) ", {"record", "knowledge_pct"}},
};

// Goes down one key at a time. at() throws when a key is missing, so a renamed field fails the
// test instead of comparing as null. The result refers into the caller's document and lives only
// as long as it.
const Json& at_path(const Json& character, const std::vector<std::string_view>& path)
{
    const Json* node = &character;
    for (std::string_view key : path) node = &node->at(std::string(key));
    return *node;
}

// What a tool reads from the document must be what the sheet shows.
void expect_agrees_with_sheet(const Json& character)
{
    const std::string sheet = character.at("sheet");
    for (const Shown& shown : shown_values) {
        EXPECT_EQ(number_after(sheet, shown.label), at_path(character, shown.path).get<std::int64_t>()) << shown.label;
    }
    const Json& record = character.at("record");
    // An element's two figures stand side by side: success 12 and resist 34 are looked for as two
    // tabs, 12, a tab, 34, a tab. The outer tabs keep 12 from matching inside 112, and 34 inside
    // 345.
    for (int e = 0; e < 4; ++e) {
        const std::string columns = "\t\t" + std::to_string(record.at("success")[e].get<int>()) + "\t" +
                                    std::to_string(record.at("resist")[e].get<int>()) + "\t";
        EXPECT_NE(sheet.find(columns), std::string::npos) << "element " << e;
    }
    // The line end is part of the text, so a trade whose name merely begins another's does not
    // match, and an employed character's line must stop right after the trade.
    const std::string trade = "Ammatti: " + character.at("profession").get<std::string>() +
                              (character.at("unemployed").get<bool>() ? " (työtön)\n" : "\n");
    EXPECT_NE(sheet.find(trade), std::string::npos) << trade;
    const std::string equipment = character.at("equipment");
    // The place is checked with the text: the equipment ends just before a blank line and the
    // resistance row, and the weapon skill below must close the sheet.
    EXPECT_NE(sheet.find(equipment + "\n\nVAST."), std::string::npos) << equipment;
    const std::string skill = character.at("weapon_skill");
    EXPECT_TRUE(sheet.ends_with(skill + "\n")) << skill;
    for (const Json& notice : character.at("notices")) {
        EXPECT_NE(sheet.find(notice.get<std::string>() + "\n"), std::string::npos) << notice;
    }
    for (const Json& line : character.at("race_lines")) {
        EXPECT_TRUE(testing::contains(sheet, line.get<std::string>()));
    }
    // The label is built as the sheet writes it, such as "3-5 = Kädet 1/2/3". The maximum is
    // looked for apart from it, as "/" and the number, because it can stand on the next row.
    for (const Json& location : character.at("hit_locations")) {
        std::string label = location.at("roll");
        label += " = ";
        label += location.at("name").get<std::string>();
        EXPECT_NE(sheet.find(label), std::string::npos) << label;
        std::string points = "/";
        points += std::to_string(location.at("points").get<int>());
        EXPECT_NE(sheet.find(points), std::string::npos) << label << points;
    }
}

// The parameter is one console program, so each program's races run as a test of their own. The
// fixture itself holds no state.
class JsonEveryRace : public ::testing::TestWithParam<testing::NamedProgram> {};

// Many seeds of every race: consecutive seeds from --count, the sheet of each
// equal to a run of its own, and every figure equal to the sheet's.
TEST_P(JsonEveryRace, SheetsRecordsAndSeedsAgree)
{
    const ConsoleVolume& program = *GetParam().program;
    const std::size_t races = program.volume.size();
    constexpr int count = 40;
    for (std::size_t n = 1; n <= races; ++n) {
        const RaceProfile& race = program.volume.race(n);
        SCOPED_TRACE(std::string(race.name));
        // The cast keeps the seed within 16 bits: race 1 gives 65516 + 2711 = 68227, which becomes
        // 2691, and race 2 gives 5402. Neighbouring races thus get ranges of 40 seeds that do not
        // overlap.
        const std::uint16_t first = static_cast<std::uint16_t>(65536 - count / 2 + n * 2711);
        const RunResult run = run_program(program, {"--race", std::to_string(n), "--seed", std::to_string(first),
                                              "--count", std::to_string(count), "--format", "json"});
        ASSERT_EQ(run.status, exit_ok) << run.err;
        const Json document = Json::parse(run.out);
        EXPECT_EQ(document.at("format"), "hahmot-sheet");
        EXPECT_EQ(document.at("format_version"), 1);
        EXPECT_EQ(document.at("program"), program.volume.command);
        EXPECT_EQ(document.at("version"), program.volume.version);
        const Json& characters = document.at("characters");
        ASSERT_EQ(characters.size(), static_cast<std::size_t>(count));
        // HasFailure covers the whole test, so the first character that differs ends the
        // comparison. Later races still check their run and header but skip their characters,
        // which keeps one mistake from printing dozens of sheets.
        for (int i = 0; i < count && !HasFailure(); ++i) {
            const std::uint16_t seed = static_cast<std::uint16_t>(first + i);
            SCOPED_TRACE("seed " + std::to_string(seed));
            const Json& character = characters[static_cast<std::size_t>(i)];
            EXPECT_EQ(character.at("race"), race.name);
            EXPECT_EQ(character.at("race_number"), n);
            EXPECT_EQ(character.at("seed"), seed);
            EXPECT_EQ(character.at("record").at("seed_time"), seed);
            // sheet_for makes this seed's sheet by itself, so equality also shows that nothing
            // carries over from one character of a --count run to the next.
            EXPECT_EQ(character.at("sheet"), sheet_for(race, seed).text);
            expect_agrees_with_sheet(character);
        }
    }
}

// The short names become the ends of the test names, so they must be unique and hold only letters,
// digits or underscores.
const testing::NamedProgram programs[] = {{"Ag", &volume1::console_volume}, {"Ho", &volume2::console_volume}};

INSTANTIATE_TEST_SUITE_P(Programs, JsonEveryRace, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<testing::NamedProgram>& info) {
                             return std::string(info.param.name);
                         });

// Whatever the locale and the terminal, the document is UTF-8 and nothing but the document.
TEST(JsonDocument, IsUtf8WithoutClearingOrOtherText)
{
    const RunResult run = run_program(volume2::console_volume, {"--race", "qix", "--seed", "5", "--format", "json"});
    ASSERT_EQ(run.status, exit_ok);
    EXPECT_TRUE(run.out.starts_with("{"));
    EXPECT_TRUE(run.out.ends_with("}\n"));
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    // The parser refuses ill-formed UTF-8, so this line checks the encoding of the whole document,
    // and the search below shows that the letter ä came through.
    const Json document = Json::parse(run.out);
    EXPECT_NE(document.at("characters")[0].at("sheet").get<std::string>().find("Vä/To%"), std::string::npos);
}

// A table's document, made by another program, mixes both programs' races:
// each character is the program's own, and then who rolled it and when.
TEST(JsonDocument, ATablesCharactersCarryTheirProgramAndNames)
{
    std::ostringstream out;
    // This constructor takes the document's own program name and version. Each character then
    // brings its own volume and layouts, which is what lets the two calls below mix programs.
    JsonSheetWriter writer(out, "hahmot-web", version);
    writer.begin();
    writer.write_table_character(sheet_for(volume2::qix, 5).rolled,
                                 {&volume2::console_volume.volume, &volume2::console_volume.text_layouts,
                                  "Äijälä \"Ö\"", "", "2026-12-22T19:43:27+02:00", 7, "npc"});
    writer.write_table_character(sheet_for(volume1::bez, 9).rolled,
                                 {&volume1::console_volume.volume, &volume1::console_volume.text_layouts, "", "Pekka",
                                  "2026-12-22T19:44:00+02:00", 8, "player"});
    writer.end();
    const Json document = Json::parse(out.str());
    EXPECT_EQ(document.at("program"), "hahmot-web");
    EXPECT_EQ(document.at("format_version"), 1);
    const struct {
        const ConsoleVolume* program;
        const char* race;
        int seed;
        const char* name;
        const char* player;
        const char* rolled_at;
        int id;
        const char* kind;
    } expected[] = {{&volume2::console_volume, "qix", 5, "Äijälä \"Ö\"", "", "2026-12-22T19:43:27+02:00", 7, "npc"},
                    {&volume1::console_volume, "bez", 9, "", "Pekka", "2026-12-22T19:44:00+02:00", 8, "player"}};
    ASSERT_EQ(document.at("characters").size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // A copy, since the keys that a table adds are erased from it below.
        Json character = document.at("characters")[i];
        const auto& e = expected[i];
        EXPECT_EQ(character.at("program"), e.program->volume.command);
        EXPECT_EQ(character.at("name"), e.name);
        EXPECT_EQ(character.at("player"), e.player);
        EXPECT_EQ(character.at("rolled_at"), e.rolled_at);
        EXPECT_EQ(character.at("id"), e.id);
        EXPECT_EQ(character.at("kind"), e.kind);
        // With the six added keys gone, the rest must equal the character in the program's own
        // document for the same race and seed. Json sorts its keys, so this says nothing about
        // their order; the byte comparisons further down do.
        for (const char* key : {"program", "name", "player", "rolled_at", "id", "kind"}) character.erase(key);
        const RunResult own = run_program(*e.program, {"--race", e.race, "--seed", std::to_string(e.seed), "--format",
                                                       "json"});
        EXPECT_EQ(character, Json::parse(own.out).at("characters")[0]) << e.race;
    }
}

using Dom = nlohmann::ordered_json;

// A character as a JSON DOM writes it, built key by key from the model in the
// document's order: the bytes the writer must make.
Dom dom_of(const RolledCharacter& r, const Volume& volume, const TextLayouts& layouts)
{
    // An ordered_json object keeps its keys in the order they are first assigned, so the order of
    // the statements below is part of the test: moving one changes the expected bytes.
    Dom j = Dom::object();
    j["race"] = r.race->name.view();
    j["race_number"] = volume.number_of(*r.race);
    j["seed"] = r.seed;
    j["sheet"] = text_sheet(r, layouts.of(*r.race));
    // The reference points into j, whose ordered object stores its members in a vector. A new key
    // in j may move them, so record must be filled completely before voima_total is added.
    Dom& record = j["record"] = Dom::object();
    // The tables pair a key with a pointer to a member, so a field added to them is expected here
    // without further change.
    for (const NamedField& f : record_fields) record[std::string(f.name)] = r.record.*f.field;
    for (const NamedLongField& f : record_long_fields) record[std::string(f.name)] = r.record.*f.field;
    record["success"] = r.record.success;
    record["resist"] = r.record.resist;
    record["location_points"] = r.record.location_points;
    j["voima_total"] = r.voima_total;
    j["damage_bonus"] = r.damage_bonus;
    j["intellect_pct"] = r.intellect_pct;
    j["zox_figure"] = r.zox_figure;
    j["nox_figure"] = r.nox_figure;
    // Made before the loop, so that a character without notices gets [] and not a missing key. The
    // same holds for race_lines.
    j["notices"] = Dom::array();
    for (std::size_t i = 0; i < r.notice_count; ++i) j["notices"].push_back(r.notices[i].text);
    j["profession"] = r.profession;
    j["unemployed"] = r.unemployed;
    j["equipment"] = r.equipment;
    j["weapon_skill"] = r.weapon_skill;
    j["race_lines"] = Dom::array();
    for (std::size_t i = 0; i < r.race_line_count; ++i) j["race_lines"].push_back(r.race_lines[i].text);
    j["hit_locations"] = Dom::array();
    for (const HitLocation& l : r.locations) {
        Dom location = Dom::object();
        location["roll"] = l.roll;
        location["name"] = l.name;
        location["points"] = l.points;
        location["vital"] = l.vital;
        location["parts"] = l.parts;
        j["hit_locations"].push_back(location);
    }
    return j;
}

// The document around its characters, one a line.
std::string document_of(std::string_view program, std::string_view version, const std::vector<Dom>& characters)
{
    // Only the frame is laid out by hand. dump() without an indent quotes and escapes the two
    // names and, below, keeps each character on one line.
    std::string text = "{\n  \"format\": \"hahmot-sheet\",\n  \"format_version\": 1,\n  \"program\": " +
                       Dom(program).dump() + ",\n  \"version\": " + Dom(version).dump() + ",\n  \"characters\": [";
    // The separator goes before a character: a line break for the first, a comma and a line break
    // for the rest. With no characters the loop adds nothing, and the closing bracket follows on
    // the next line.
    for (std::size_t i = 0; i < characters.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + characters[i].dump();
    return text + "\n  ]\n}\n";
}

// Many seeds of every race, and a document without characters: byte for
// byte what a DOM makes of the same model, and so a document that parses.
TEST(JsonDocument, IsWhatADomMakesOfEveryRace)
{
    for (const ConsoleVolume* program : {&volume1::console_volume, &volume2::console_volume}) {
        for (std::size_t n = 1; n <= program->volume.size(); ++n) {
            const RaceProfile& race = program->volume.race(n);
            SCOPED_TRACE(std::string(race.name));
            const HitLocationList layout = hit_location_list(race);
            std::ostringstream out;
            JsonSheetWriter writer(out, program->volume, program->text_layouts);
            writer.begin();
            std::vector<Dom> expected;
            // generate_character gets the seed with each call, so one dice object serves them all.
            // Writer and DOM are given the same r, so a difference between them comes from the
            // writing, not from the rolls.
            LcgDice dice;
            // The seed is 32 bits wide because an unsigned 16-bit one would stay below 65536 for
            // ever and the loop would not end. Steps of 97 give race 1 the seeds 1, 98, 195 and on
            // to 65476, 676 in all; the next race starts one seed later.
            for (std::int32_t seed = static_cast<std::int32_t>(n); seed < 65536; seed += 97) {
                const RolledCharacter r = generate_character(race, layout, seed, dice);
                writer.write(r);
                expected.push_back(dom_of(r, program->volume, program->text_layouts));
            }
            writer.end();
            EXPECT_EQ(out.str(), document_of(program->volume.command, program->volume.version, expected));
            // The expected frame is typed by hand, so equality alone does not show that it is
            // valid JSON; parsing does.
            EXPECT_EQ(Json::parse(out.str()).at("characters").size(), expected.size());
        }
        std::ostringstream empty;
        JsonSheetWriter writer(empty, program->volume, program->text_layouts);
        writer.begin();
        writer.end();
        EXPECT_EQ(empty.str(), document_of(program->volume.command, program->volume.version, {}));
    }
}

// Names of every kind, as the web's form or a game table could give them:
// escaped as a DOM escapes them, and read back as they were.
TEST(JsonDocument, ATablesNamesOfEveryKindAreWhatADomMakes)
{
    // The name made of control bytes is given its length, since its first byte is zero and would
    // end a C string at once. The slash, the markup and U+2028 need no escape in JSON, and dump()
    // leaves them as they are.
    const std::vector<std::string> names{"",
                                         "Pekka",
                                         "Äijälä \"Ö\"",
                                         "back\\slash / and slash",
                                         "tab\tand\nline\rends",
                                         std::string("\x00\x01\x08\x0c\x1f\x7f", 6),
                                         "€ 🐉 中文",
                                         "\u2028\u2029",
                                         "</script><b>&amp;",
                                         std::string(300, 'x') + "ä"};
    std::ostringstream out;
    JsonSheetWriter writer(out, "hahmot-web", version);
    writer.begin();
    std::vector<Dom> expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Even rows use the first program and odd ones the second. The remainder below keeps the
        // race number within 1 to size(), however many races the volume has.
        const ConsoleVolume& program = i % 2 == 0 ? volume1::console_volume : volume2::console_volume;
        const RolledCharacter r = sheet_for(program.volume.race(1 + i % program.volume.size()), 100 * i).rolled;
        const std::string& name = names[i];
        // The players are the same list read backwards, so each text is tried in both fields: row
        // 0 joins the empty name with the longest player, and row 9 does the reverse.
        const std::string& player = names[names.size() - 1 - i];
        // The cast comes before the subtraction, as an unsigned 0 - 1 would wrap around. The ids
        // run from -1 to 8, so a negative one and zero are written too.
        writer.write_table_character(r, {&program.volume, &program.text_layouts, name, player,
                                         "2026-12-22T19:43:27+02:00", static_cast<std::int64_t>(i) - 1,
                                         i % 3 == 0 ? "npc" : "player"});
        Dom character = dom_of(r, program.volume, program.text_layouts);
        character["program"] = program.volume.command;
        character["name"] = name;
        character["player"] = player;
        character["rolled_at"] = "2026-12-22T19:43:27+02:00";
        character["id"] = static_cast<std::int64_t>(i) - 1;
        character["kind"] = i % 3 == 0 ? "npc" : "player";
        expected.push_back(character);
    }
    writer.end();
    EXPECT_EQ(out.str(), document_of("hahmot-web", version, expected));
    const Json document = Json::parse(out.str());
    // Equal bytes show the same escapes as the DOM's; reading back shows that they decode to the
    // name that went in.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(document.at("characters")[i].at("name"), names[i]) << i;
    }
}

// A text as a DOM escapes it, whatever room the buffer has: none (every byte
// handed on at once), less than a piece, or a block; and a text longer than
// the pieces it is escaped in.
TEST(JsonString, IsEscapedAsADomEscapesIt)
{
    std::string long_text;
    // The repeated piece is 8 bytes long, ä taking two, and 16 once escaped, the control byte
    // alone becoming six. In all, 5600 bytes of text grow to 11200 of output.
    for (int i = 0; i < 700; ++i) long_text += "ä\t\"x\\\x01 ";
    const std::vector<std::string> texts{"", "plain", "\"\\/\b\f\n\r\t", std::string("\x00\x1f\x7f", 3), "Pää 🐉",
                                         "12345678\n12345678", long_text};
    for (const std::size_t block : {std::size_t{0}, std::size_t{7}, OutputBuffer::default_block}) {
        for (const std::string& text : texts) {
            std::ostringstream out;
            {
                // The inner block ends the buffer's life before out.str() is read: bytes it still
                // holds reach the stream when it is destroyed, as no call here hands them on.
                OutputBuffer buffer(out, block);
                append_json_string(buffer, text);
            }
            EXPECT_EQ(out.str(), Dom(text).dump()) << "block " << block << ": " << text.substr(0, 40);
        }
    }
}

// A hit location whose parts' maxima stand on the next row is one group.
TEST(JsonDocument, GroupedLocationsKeepTheirParts)
{
    const RunResult run = run_program(volume1::console_volume, {"--race", "bez", "--seed", "9", "--format", "json"});
    // Copied out of the parsed document, which is gone at the end of this statement.
    const Json locations = Json::parse(run.out).at("characters")[0].at("hit_locations");
    // Positions count from 0. The hands take one entry for the rolls 3 to 5, with the number of
    // parts inside it; an entry for each hand would move the belly away from position 5.
    const Json hands = locations[2];
    EXPECT_EQ(hands.at("roll"), "3-5");
    EXPECT_EQ(hands.at("name"), "Kädet 1/2/3");
    EXPECT_EQ(hands.at("parts"), 3);
    EXPECT_EQ(hands.at("vital"), false);
    const Json belly = locations[5];
    EXPECT_EQ(belly.at("name"), "Vatsa");
    EXPECT_EQ(belly.at("vital"), true);
}

}  // namespace
}  // namespace hahmot
