// The JSON document: parsed back, and held against the text sheet it carries.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/run.hpp"
#include "core/rules/version.hpp"
#include "core/sheet/json_sheet.hpp"
#include "tests/sheet.hpp"
#include "tests/support.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using Json = nlohmann::json;
using testing::number_after;
using testing::run_program;
using testing::RunResult;
using testing::sheet_for;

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
    for (int e = 0; e < 4; ++e) {
        const std::string columns = "\t\t" + std::to_string(record.at("success")[e].get<int>()) + "\t" +
                                    std::to_string(record.at("resist")[e].get<int>()) + "\t";
        EXPECT_NE(sheet.find(columns), std::string::npos) << "element " << e;
    }
    const std::string trade = "Ammatti: " + character.at("profession").get<std::string>() +
                              (character.at("unemployed").get<bool>() ? " (työtön)\n" : "\n");
    EXPECT_NE(sheet.find(trade), std::string::npos) << trade;
    const std::string equipment = character.at("equipment");
    EXPECT_NE(sheet.find(equipment + "\n\nVAST."), std::string::npos) << equipment;
    const std::string skill = character.at("weapon_skill");
    EXPECT_TRUE(sheet.ends_with(skill + "\n")) << skill;
    for (const Json& notice : character.at("notices")) {
        EXPECT_NE(sheet.find(notice.get<std::string>() + "\n"), std::string::npos) << notice;
    }
    for (const Json& line : character.at("race_lines")) {
        EXPECT_TRUE(testing::contains(sheet, line.get<std::string>()));
    }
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
        for (int i = 0; i < count && !HasFailure(); ++i) {
            const std::uint16_t seed = static_cast<std::uint16_t>(first + i);
            SCOPED_TRACE("seed " + std::to_string(seed));
            const Json& character = characters[static_cast<std::size_t>(i)];
            EXPECT_EQ(character.at("race"), race.name);
            EXPECT_EQ(character.at("race_number"), n);
            EXPECT_EQ(character.at("seed"), seed);
            EXPECT_EQ(character.at("record").at("seed_time"), seed);
            EXPECT_EQ(character.at("sheet"), sheet_for(race, seed).text);
            expect_agrees_with_sheet(character);
        }
    }
}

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
    const Json document = Json::parse(run.out);
    EXPECT_NE(document.at("characters")[0].at("sheet").get<std::string>().find("Vä/To%"), std::string::npos);
}

// A table's document, made by another program, mixes both programs' races:
// each character is the program's own, and then who rolled it and when.
TEST(JsonDocument, ATablesCharactersCarryTheirProgramAndNames)
{
    std::ostringstream out;
    JsonSheetWriter writer(out, "hahmot-web", version);
    writer.begin();
    writer.write_table_character(sheet_for(volume2::qix, 5).rolled,
                                 {&volume2::console_volume.volume, &volume2::console_volume.text_layouts,
                                  "Äijälä \"Ö\"", "", "2026-12-22T19:43:27+02:00", 7});
    writer.write_table_character(sheet_for(volume1::bez, 9).rolled,
                                 {&volume1::console_volume.volume, &volume1::console_volume.text_layouts, "", "Pekka",
                                  "2026-12-22T19:44:00+02:00", 8});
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
    } expected[] = {{&volume2::console_volume, "qix", 5, "Äijälä \"Ö\"", "", "2026-12-22T19:43:27+02:00", 7},
                    {&volume1::console_volume, "bez", 9, "", "Pekka", "2026-12-22T19:44:00+02:00", 8}};
    ASSERT_EQ(document.at("characters").size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        Json character = document.at("characters")[i];
        const auto& e = expected[i];
        EXPECT_EQ(character.at("program"), e.program->volume.command);
        EXPECT_EQ(character.at("name"), e.name);
        EXPECT_EQ(character.at("player"), e.player);
        EXPECT_EQ(character.at("rolled_at"), e.rolled_at);
        EXPECT_EQ(character.at("id"), e.id);
        for (const char* key : {"program", "name", "player", "rolled_at", "id"}) character.erase(key);
        const RunResult own = run_program(*e.program, {"--race", e.race, "--seed", std::to_string(e.seed), "--format",
                                                       "json"});
        EXPECT_EQ(character, Json::parse(own.out).at("characters")[0]) << e.race;
    }
}

// A hit location whose parts' maxima stand on the next row is one group.
TEST(JsonDocument, GroupedLocationsKeepTheirParts)
{
    const RunResult run = run_program(volume1::console_volume, {"--race", "bez", "--seed", "9", "--format", "json"});
    const Json locations = Json::parse(run.out).at("characters")[0].at("hit_locations");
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
