/*
 * Checks the condition language from parsing to evaluation by comparing it with independent
 * sources of the same answer. Conditions that should parse go through parsed(), which reports the
 * parser's message, and are then asked with holds() about generated characters. The expected
 * answers come from handwritten predicates, from the JSON sheet of the same character and from the
 * race statistics. Name lookup is also tested directly with find_value_name(), and rejected
 * conditions go straight to parse_query(), where both message and byte offset count. Scans over a
 * whole race share for_every_character(), so they cost one generated character a seed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/query/query.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/stats/stats.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot {
namespace {

// Call `visit` with every character of a race, one a seed.
template <typename Visit>
void for_every_character(const RaceProfile& race, Visit visit)
{
    // The layout depends on the race alone, so it is built once here and handed to each call
    // instead of being worked out again for every seed.
    const HitLocationList layout = hit_location_list(race);
    // One dice object serves the whole loop. This relies on a character following from the seed
    // passed with it, not from where the previous character left the dice.
    LcgDice dice;
    for (std::uint32_t seed = 0; seed < seed_count; ++seed) {
        visit(generate_character(race, layout, static_cast<std::int32_t>(seed), dice));
    }
}

Query parsed(std::string_view text)
{
    ParsedQuery parsed = parse_query(text);
    // EXPECT_TRUE records a failure without returning, so the parser's message and offset are
    // logged before value() is asked for a condition that may not be there.
    EXPECT_TRUE(parsed.condition) << text << ": " << parsed.error.message << " at " << parsed.error.offset;
    return parsed.condition.value();
}

// A condition and the same test written out on the character's fields.
struct ScanCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands. The scan also compares it with
    // "MatchesNothing".
    const char* name;
    const RaceProfile* race;
    const char* condition;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    bool (*direct)(const RolledCharacter&);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of the bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

// Each predicate must be kept in step with its condition by hand. The two precedence cases differ
// only in their parentheses: an unemployed character of size 2 passes "KOKO < 3 or ILMA > 5 and
// not unemployed" through the first part, but fails once the parentheses make "not unemployed"
// apply to both.
const ScanCase scan_cases[] = {
    {"StrongCleverGornox", &volume1::gornox, "VOIMA >= 30 and intellect >= 8",
     [](const RolledCharacter& r) { return r.voima_total >= 30 && r.record.intellect >= 8; }},
    {"FlixNox", &volume1::flix, "NOX >= 20", [](const RolledCharacter& r) { return r.nox_figure >= 20; }},
    {"OrBindsLooserThanAnd", &volume1::adeveq, "KOKO < 3 or ILMA > 5 and not unemployed",
     [](const RolledCharacter& r) { return r.record.size < 3 || (r.record.air > 5 && !r.unemployed); }},
    {"Parentheses", &volume1::adeveq, "(KOKO < 3 or ILMA > 5) and not unemployed",
     [](const RolledCharacter& r) { return (r.record.size < 3 || r.record.air > 5) && !r.unemployed; }},
    {"NotOfAParenthesis", &volume2::rogs, "not (kk_total >= 20 or Loitsut != 7)",
     [](const RolledCharacter& r) { return !(r.record.kk_total >= 20 || r.record.spells != 7); }},
    {"ValueOnEitherSide", &volume2::zoc, "40 > OS% and hit_pct >= dodge_pct",
     [](const RolledCharacter& r) { return 40 > r.record.hit_pct && r.record.hit_pct >= r.record.dodge_pct; }},
    {"ListElement", &volume2::rogs, "success[3] <= 5 or resist[0] == 20 or location_points[11] > 0",
     [](const RolledCharacter& r) {
         // Elements count from 0 in a condition just as in the record's arrays, so success[3] is
         // the fourth entry on both sides.
         return r.record.success[3] <= 5 || r.record.resist[0] == 20 || r.record.location_points[11] > 0;
     }},
    {"Text", &volume1::gornox, "profession == \"seppä\" and weapon_skill != \"Kilvet +3 %\"",
     [](const RolledCharacter& r) { return r.profession == "seppä" && r.weapon_skill != "Kilvet +3 %"; }},
    {"EmptyText", &volume1::gornox, "equipment == \"\"", [](const RolledCharacter& r) { return r.equipment.empty(); }},
    {"NegativeNumber", &volume1::gornox, "intellect_mod <= -3",
     [](const RolledCharacter& r) { return r.record.intellect_mod <= -3; }},
    {"WideNumbers", &volume2::zoc, "food_total_g > 20000 and seed_time < 1000",
     [](const RolledCharacter& r) { return r.record.food_total_g > 20000 && r.record.seed_time < 1000; }},
    {"SheetFigureAndRecordField", &volume1::gornox, "ZOX >= 1000 and zox <= 12",
     [](const RolledCharacter& r) { return r.zox_figure >= 1000 && r.record.zox <= 12; }},
    {"MatchesNothing", &volume1::bez, "VOIMA > 32767", [](const RolledCharacter&) { return false; }},
};

class QueryScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(QueryScan, FindsWhatADirectTestOfEverySeedFinds)
{
    const ScanCase& c = GetParam();
    const Query query = parsed(c.condition);
    std::uint32_t found = 0;
    std::uint32_t wrong = 0;
    for_every_character(*c.race, [&](const RolledCharacter& r) {
        // The && raises wrong only on a disagreement, and its old value is 0 only the first time.
        // One fault that hits thousands of seeds thus logs a single seed to start from, while the
        // total still shows its extent.
        if (query.holds(r) != c.direct(r) && wrong++ == 0) ADD_FAILURE() << "first at seed " << r.seed;
        // Counted from the direct test, not from the query, so a query that wrongly finds nothing
        // cannot make the case look empty.
        found += c.direct(r) ? 1 : 0;
    });
    EXPECT_EQ(wrong, 0u);
    // If neither side ever finds a character, they agree without proving anything, so each case
    // must match at least once. The one exempt case is recognised by its name; renaming it in the
    // table means renaming it here.
    if (std::string_view(c.name) != "MatchesNothing") {
        EXPECT_GT(found, 0u) << "a case that tells nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, QueryScan, ::testing::ValuesIn(scan_cases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(QueryScan, TheReadmeExampleCountsItsCharacters)
{
    const Query query = parsed("VOIMA >= 30 and intellect >= 8");
    std::uint32_t found = 0;
    for_every_character(volume1::gornox, [&](const RolledCharacter& r) { found += query.holds(r) ? 1 : 0; });
    // An exact count over all seeds of the race, so it moves with any change to the dice, the
    // order of draws or the generation rules that touches these two values, even when the query
    // code is untouched.
    EXPECT_EQ(found, 2499u);
}

// A text as a condition quotes it.
std::string quoted_text(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        // A quote would end the text early and a backslash would start an escape, so both get a
        // backslash in front: a"b is written as "a\"b".
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

// Each key of a sheet document names the value the document holds under it.
void expect_names_hold(const nlohmann::json& key_values, const RolledCharacter& r, std::string_view where)
{
    for (const auto& [key, value] : key_values.items()) {
        // Adds race, seed and key to any failure below, including one raised inside parsed().
        SCOPED_TRACE(std::string(where) + key);
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string element = key + "[" + std::to_string(i) + "]";
                EXPECT_TRUE(parsed(element + " == " + value[i].dump()).holds(r));
                // The opposite test must fail too; otherwise an evaluator that answered yes to
                // everything would pass.
                EXPECT_FALSE(parsed(element + " != " + value[i].dump()).holds(r));
            }
        } else if (value.is_boolean()) {
            // A yes-or-no value stands as a condition by itself and may not be compared, so the
            // key alone is the whole condition.
            EXPECT_EQ(parsed(key).holds(r), value.get<bool>());
        } else if (value.is_string()) {
            EXPECT_TRUE(parsed(key + " == " + quoted_text(value.get<std::string>())).holds(r));
        } else {
            // For a height_cm of 170 this asks "height_cm == 170", which must hold, and then
            // "height_cm < 170", which must not.
            EXPECT_TRUE(parsed(key + " == " + value.dump()).holds(r));
            EXPECT_FALSE(parsed(key + " < " + value.dump()).holds(r));
        }
    }
}

TEST(QueryNames, EveryKeyOfTheRecordAndTheCharactersFiguresAndTextsNameTheirValues)
{
    // The document's keys that are no value of the character, or a text laid out for the sheet.
    const std::vector<std::string> not_values{"race",  "race_number", "seed",       "sheet",          "record",
                                              "notices", "race_lines", "hit_locations", "damage_bonus", "intellect_pct"};
    const std::pair<const Volume*, TextLayouts> volumes[] = {{&volume1::volume, {volume1::text_layouts}},
                                                              {&volume2::volume, {volume2::text_layouts}}};
    for (const auto& [volume, layouts] : volumes) {
        // Races are numbered from 1, and a step of 4 takes races 1, 5, 9 and so on, a sample that
        // keeps the many parses per character affordable.
        for (std::size_t n = 1; n <= volume->size(); n += 4) {
            // Both ends of the sixteen-bit seed range and one seed between them.
            for (std::int32_t seed : {0, 4321, 65535}) {
                LcgDice dice;
                const RolledCharacter r = generate_character(volume->race(n), seed, dice);
                std::ostringstream out;
                JsonSheetWriter writer(out, *volume, layouts);
                writer.begin();
                writer.write(r);
                writer.end();
                // The text is parsed only after end(), when the document is complete. One
                // character was written, so it is element 0.
                const nlohmann::json character = nlohmann::json::parse(out.str())["characters"][0];
                const std::string where = std::string(volume->race(n).name) + " " + std::to_string(seed) + ": ";
                expect_names_hold(character["record"], r, where);
                // Works on a copy. "record" is among the erased keys because it is an object whose
                // fields were checked just above, and erasing a key that a sheet lacks does
                // nothing.
                nlohmann::json scalars = character;
                for (const std::string& key : not_values) scalars.erase(key);
                expect_names_hold(scalars, r, where);
            }
        }
    }
}

TEST(QueryNames, TheStatisticsOneWordLabelsNameTheFigureTheyLabel)
{
    for (const RaceProfile* race : {&volume1::gornox, &volume2::rogs}) {
        const RaceStats stats = race_stats(*race, 1);
        std::vector<std::pair<const ValueStats*, const ValueName*>> labelled;
        for (const ValueStats& figure : stats.values) {
            // A name in a condition is a single word, so a label with a space in it could not be
            // written there.
            if (figure.label.find(' ') != std::string::npos) continue;
            const NameLookup lookup = find_value_name(figure.label);
            EXPECT_EQ(lookup.kind, NameLookup::Kind::found) << figure.label;
            // The EXPECT above does not stop the test, so this check keeps a failed lookup from
            // being used. The first pointer leads into stats.values, which must stay unchanged
            // until the comparison below.
            if (lookup.kind == NameLookup::Kind::found) labelled.emplace_back(&figure, lookup.found);
        }
        // Runs parallel to labelled: named[i] collects the values of labelled[i], so a single pass
        // over the seeds fills every distribution.
        std::vector<Distribution> named(labelled.size());
        for_every_character(*race, [&](const RolledCharacter& r) {
            for (std::size_t i = 0; i < labelled.size(); ++i) named[i].add(number_of(*labelled[i].second, r));
        });
        for (std::size_t i = 0; i < labelled.size(); ++i) {
            // Compares the counts of the whole distribution, so a name bound to another figure
            // shows up even if the two share a mean or a range.
            EXPECT_EQ(named[i].counts(), labelled[i].first->values.counts()) << labelled[i].first->label;
        }
        const std::size_t labels = labelled.size();
        // Guards against an empty comparison: if labels gained spaces or stopped resolving, the
        // loops above would have little left to check.
        EXPECT_GE(labels, 20u);
    }
}

struct SpellingCase {
    const char* name;
    const char* written;
    const char* listed;  // the name it finds, or nullptr when it is ambiguous
};

void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

// An exact spelling wins before case is ignored. "zox" and "ZOX" are both listed and each finds
// itself, whereas "Zox" equals neither and matches both, so it is ambiguous. "äly" shows that
// folding case must reach beyond ASCII.
const SpellingCase spelling_cases[] = {
    {"AsListed", "ÄLY", "ÄLY"},
    {"SmallLetters", "äly", "ÄLY"},
    {"MixedCase", "Äly", "ÄLY"},
    {"RecordKeyInCapitals", "HEIGHT_CM", "height_cm"},
    {"LabelWithSigns", "vä/to%", "Vä/To%"},
    {"RecordFieldBesideTheFigure", "zox", "zox"},
    {"FigureBesideTheRecordField", "ZOX", "ZOX"},
    {"EitherOfTwo", "Zox", nullptr},
    {"EitherOfTwoNox", "nOX", nullptr},
};

class QuerySpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(QuerySpelling, FindsTheNameInAnyCase)
{
    const SpellingCase& c = GetParam();
    const NameLookup lookup = find_value_name(c.written);
    if (c.listed == nullptr) {
        EXPECT_EQ(lookup.kind, NameLookup::Kind::ambiguous);
        // An ambiguous lookup offers its candidates in names, here the record field and the sheet
        // figure; the return keeps found from being read.
        EXPECT_EQ(lookup.names.size(), 2u);
        return;
    }
    // ASSERT rather than EXPECT, because the next line dereferences found.
    ASSERT_EQ(lookup.kind, NameLookup::Kind::found);
    EXPECT_EQ(lookup.found->name.view(), c.listed);
}

INSTANTIATE_TEST_SUITE_P(Names, QuerySpelling, ::testing::ValuesIn(spelling_cases),
                         [](const ::testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    // A std::string and not a literal pointer, since the two nesting cases build their text when
    // the table is set up.
    std::string condition;
    std::vector<std::string> named;  // what the message must say
    // Counted from 0 in bytes, not letters, and it may equal the length: "KK >" ends after four
    // bytes and is reported at 4.
    std::size_t offset;               // the byte the caret points at
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// The offset marks the part to correct. In "KK > 1 or intel > 3" the unknown name starts at byte
// 10, and in "(VOIMA > 3 and (KK < 4)" the caret is at 0 because the inner parenthesis is closed
// and the outer one is not. Number limits follow the value compared with: strength stops at 32767,
// food_total_g at 2147483647.
const BadCase bad_cases[] = {
    {"UnknownName", "strenght >= 10", {"unknown name 'strenght'", "closest: strength"}, 0},
    {"UnknownNameOffersItsStart", "KK > 1 or intel > 3", {"'intel'", "intellect, intellect_mod"}, 10},
    {"AmbiguousName", "Nox > 3", {"ambiguous name 'Nox'", "nox, NOX"}, 0},
    {"TextWithLess", "profession < \"seppä\"", {"texts are compared only with == or !=", "'<'"}, 11},
    {"NumberWithText", "strength == \"10\"", {"cannot compare a number with a text"}, 12},
    {"TextWithNumber", "equipment != 3", {"cannot compare a text with a number"}, 13},
    {"UnclosedParenthesis", "(VOIMA > 3 and (KK < 4)", {"'(' is never closed"}, 0},
    {"ExtraParenthesis", "VOIMA > 3)", {"')' closes nothing"}, 9},
    {"Empty", "", {"empty condition"}, 0},
    {"Blank", "  \t", {"empty condition"}, 0},
    {"BeyondSixteenBits", "strength >= 40000", {"number 40000 is out of range for 'strength'", "-32768 to 32767"}, 12},
    {"BelowSixteenBits", "-32769 < ÄLY", {"number -32769", "-32768 to 32767"}, 0},
    {"BeyondThirtyTwoBits", "food_total_g > 2147483648", {"out of range", "2147483647"}, 15},
    {"FarBeyondAnyRange", "1 < 99999999999999999999999", {"out of range"}, 4},
    {"NumberAlone", "VOIMA >= 3 and 5", {"'5' alone is no condition"}, 15},
    {"NumberValueAlone", "KK", {"'KK' is a number", "KK >= 10"}, 0},
    {"TextValueAlone", "not profession", {"'profession' is a text"}, 4},
    {"YesNoCompared", "unemployed == 1", {"'unemployed' is yes or no", "not unemployed"}, 0},
    {"ListWithoutElement", "success > 3", {"'success' is a list", "success[0] to success[3]"}, 0},
    {"ElementBeyondTheList", "resist[4] > 3", {"no such element of 'resist'", "resist[3]"}, 7},
    {"ElementOfAValue", "strength[0] > 3", {"'strength' is not a list"}, 8},
    {"UnclosedElement", "resist[1 > 3", {"expected ']'"}, 9},
    {"UnclosedText", "profession == \"seppä", {"not closed"}, 14},
    {"SingleEquals", "KK = 3", {"'='", "'=='"}, 3},
    {"CStyleAnd", "KK > 3 && KK < 9", {"'&&'", "'and'"}, 7},
    {"SingleQuotes", "profession == 'seppä'", {"quote a text with \""}, 14},
    {"UnquotedText", "profession != seppä", {"quote a text: profession != \"seppä\""}, 14},
    {"UnquotedTextOfTwoWords", "equipment == Pieni tikari", {"quote a text: equipment == \"Pieni\""}, 13},
    {"NoSuchText", "profession == \"sepä\"", {"no profession 'sepä'", "closest: seppä"}, 14},
    {"NoSuchTextInAnyCase", "profession == \"SEPPÄ\"", {"no profession 'SEPPÄ'", "closest: seppä"}, 14},
    {"TextThatOnlyLooksPossible", "equipment == \"9 2lk kokemusta ja Iso kilpi\"",
     {"no equipment '9 2lk", "closest: 1 2lk kokemusta ja Iso kilpi, 2 2lk"}, 13},
    {"Fraction", "KK > 1.5", {"invalid number '1.5'"}, 5},
    {"ChainedComparison", "1 < KK < 9", {"expected 'and', 'or' or the end, not '<'"}, 7},
    {"EndsAfterAnOperator", "KK >", {"ends where a name, a number or a text should follow"}, 4},
    {"StartsWithAnd", "and KK > 3", {"expected a name, a number or a text, not 'and'"}, 0},
    {"MissingOperand", "KK > and", {"not 'and'"}, 5},
    {"MinusWithoutNumber", "KK > -x", {"expected a number after '-'"}, 6},
    {"UnexpectedInParentheses", "(KK > 3 KK < 9)", {"expected 'and', 'or' or ')', not 'KK'"}, 8},
    {"ControlByte", "KK > 3 \x01", {"unexpected character"}, 7},
    {"NestedTooDeeply", std::string(100, '(') + "KK > 3" + std::string(100, ')'), {"nested too deeply"}, 64},
    {"NotsTooDeeply", [] {
         std::string s;
         // Each "not " takes four bytes, so offset 256 is the 65th of them (64 * 4). The
         // parentheses case above fails at 64, also its 65th level.
         for (int i = 0; i < 100; ++i) s += "not ";
         return s + "unemployed";
     }(), {"nested too deeply"}, 256},
};

class BadQuery : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadQuery, SaysWhatAndWhere)
{
    const BadCase& c = GetParam();
    const ParsedQuery parsed = parse_query(c.condition);
    ASSERT_FALSE(parsed.condition);
    for (const std::string& part : c.named) {
        // Looks for fragments only, so the wording around them can change without touching the
        // table.
        EXPECT_NE(parsed.error.message.find(part), std::string::npos) << parsed.error.message;
    }
    EXPECT_EQ(parsed.error.offset, c.offset) << parsed.error.message;
}

INSTANTIATE_TEST_SUITE_P(Conditions, BadQuery, ::testing::ValuesIn(bad_cases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The texts a condition accepts are exactly those that the characters of
// every race, together, have: none refused that a character has, none
// accepted that none has.
TEST(QueryTexts, AreTheTextsThatCharactersHave)
{
    std::vector<std::string> professions;
    std::vector<std::string> equipment;
    std::vector<std::string> weapon_skills;
    for (const Volume* volume : {&volume1::volume, &volume2::volume}) {
        for (std::size_t n = 1; n <= volume->size(); ++n) {
            const RaceStats stats = race_stats(volume->race(n), n);
            // Pairs each list of the statistics with the vector that gathers it, by pointer, so
            // one loop body serves all three kinds of text.
            for (const auto& [lines, seen] : {std::pair{&stats.professions, &professions},
                                              std::pair{&stats.equipment, &equipment},
                                              std::pair{&stats.weapon_skills, &weapon_skills}}) {
                for (const LineStats& line : *lines) {
                    // The statistics may list a line that no character got; only texts that occur
                    // belong in the expected set.
                    if (line.count > 0) seen->push_back(line.label);
                }
            }
        }
    }
    for (const auto& [name, seen] : {std::pair{"profession", &professions}, std::pair{"equipment", &equipment},
                                     std::pair{"weapon_skill", &weapon_skills}}) {
        std::sort(seen->begin(), seen->end());
        // std::unique removes only neighbouring duplicates, so it needs the sort before it. The
        // same text recurs because several races can share it.
        seen->erase(std::unique(seen->begin(), seen->end()), seen->end());
        const NameLookup lookup = find_value_name(name);
        ASSERT_EQ(lookup.kind, NameLookup::Kind::found);
        std::vector<std::string> possible = lookup.found->texts();
        // Sorted but not stripped of duplicates, so a text that the lookup lists twice fails the
        // comparison as well.
        std::sort(possible.begin(), possible.end());
        EXPECT_EQ(possible, *seen) << name;
    }
}

TEST(QueryAnd, ManyPartsInOneConditionNeedNoDeepStack)
{
    std::string many = "KK > 0";
    // Makes 20001 comparisons without a parenthesis or a "not". As "and" binds tighter, the text
    // is a long chain of "or" groups: with a total of 5 the first group, "KK > 0 and KK > 0", is
    // true, and with 0 each group is false. Chain length must not count towards the nesting limit,
    // nor cost a level of recursion per part in parsing or evaluation.
    for (int i = 0; i < 20000; ++i) many += i % 2 == 0 ? " and KK > 0" : " or KK < 0";
    const Query query = parsed(many);
    LcgDice dice;
    const RolledCharacter r = generate_character(volume1::gornox, 0, dice);
    EXPECT_EQ(query.holds(r), r.record.kk_total > 0);
}

}  // namespace
}  // namespace hahmot
