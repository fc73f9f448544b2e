// --stats: the figures held against a count over every seed's text sheet,
// and the text, JSON and HTML forms of them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run.hpp"
#include "core/query/query.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/rules/version.hpp"
#include "core/stats/stats.hpp"
#include "core/stats/stats_format.hpp"
#include "core/stats/stats_html.hpp"
#include "tests/print_pdf.hpp"
#include "tests/sheet.hpp"
#include "tests/support/console_run.hpp"
#include "tests/support/finnish_letters.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/text_checks.hpp"
#include "tests/support/tools.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using Json = nlohmann::json;
using testing::contains;
using testing::number_after;
using testing::number_at;
using Counts = std::map<std::int64_t, std::uint32_t>;

// The races with a rule of their own: a group of hit locations and a second
// movement figure (Bez), the web (Corq), both hands and the raised ZOX
// chance (Eferqe), armour on every sheet (Elen), the bow (Flix), the
// fallback ZOX die (Gax), the armour line first and a feature on every
// sheet (Gornox), a line on every sheet (Rogs), no extra ZOX die (Qix).
// Some again with --where: then over the seeds whose character passes the
// same test written out on its fields.
struct RaceCase {
    // Supplies the race's number through its volume, and stands for the program whose volume holds
    // the race.
    const ConsoleVolume* program;
    const RaceProfile* race;
    // Null means every seed counts. Set it together with fits or leave both out: filter_of looks
    // at where and sheet_counts at fits, so a case with just one of them would compare two
    // different sets of characters.
    const char* where = nullptr;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing. It restates the condition in C++, so that the query language is checked against
    // something other than itself.
    bool (*fits)(const RolledCharacter&) = nullptr;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure message would show the bytes of the struct instead of the race.
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.race->name.view() << (c.where ? "Fitting" : ""); }

// The order matters at the end: a StatsWhere test takes the Gornox case as the third from last, so
// a case added after it would shift that index. A race may stand here at most once with a
// condition and once without, since the test names are built from the race and the suffix
// "Fitting" alone.
const RaceCase race_cases[] = {
    {&volume1::console_volume, &volume1::bez},
    {&volume1::console_volume, &volume1::corq},
    {&volume1::console_volume, &volume1::eferqe},
    {&volume1::console_volume, &volume1::elen},
    {&volume1::console_volume, &volume1::flix},
    {&volume1::console_volume, &volume1::gax},
    {&volume1::console_volume, &volume1::gornox},
    {&volume2::console_volume, &volume2::rogs},
    {&volume2::console_volume, &volume2::qix},
    {&volume1::console_volume, &volume1::gornox, "VOIMA >= 30 and intellect >= 8",
     [](const RolledCharacter& r) { return r.voima_total >= 30 && r.record.intellect >= 8; }},
    {&volume1::console_volume, &volume1::flix, "NOX >= 20 or profession == \"seppä\"",
     [](const RolledCharacter& r) { return r.nox_figure >= 20 || r.profession == "seppä"; }},
    {&volume2::console_volume, &volume2::rogs, "not unemployed and Kan < 40",
     [](const RolledCharacter& r) { return !r.unemployed && r.record.carry_kg < 40; }},
};

// The filter --where makes of a case's condition.
CharacterFilter filter_of(const RaceCase& c)
{
    // An empty filter goes with the cases whose characters count should be the full 65536.
    if (c.where == nullptr) return {};
    // The parsed query is held by a shared pointer, so copies of the lambda share one query and
    // keep it alive after this function returns. Calling value() throws when the condition did not
    // parse, so a mistyped case stops its test instead of running unfiltered.
    auto query = std::make_shared<const Query>(parse_query(c.where).condition.value());
    return {.condition = c.where, .fits = [query](const RolledCharacter& r) { return query->holds(r); }};
}

// A case's statistics, gathered once however many tests read them.
const RaceStats& stats_of(const RaceCase& c)
{
    // The key compares the condition by address, not by its text. Equal conditions at two
    // addresses would be gathered twice, which costs time but gives the same figures. The
    // statistics sit behind unique pointers, so returned references stay good while other cases
    // are added.
    static std::map<std::pair<const RaceProfile*, const char*>, std::unique_ptr<RaceStats>> cache;
    // Indexing creates a null entry for a new key. Because this is a reference into the map, the
    // assignment below fills the cache itself.
    std::unique_ptr<RaceStats>& stats = cache[{c.race, c.where}];
    if (!stats) stats = std::make_unique<RaceStats>(race_stats(*c.race, c.program->volume.number_of(*c.race), filter_of(c)));
    return *stats;
}

// The case built here has no condition, so it shares its cache entry with the plain case of the
// same race. The temporary case dies at the end of the call, but the result refers to the cache,
// not to it.
const RaceStats& stats_of(const ConsoleVolume& program, const RaceProfile& race) { return stats_of({&program, &race}); }

// The row that begins with a label, without its line end.
std::string_view row_of(std::string_view sheet, std::string_view label)
{
    // The leading line feed ties the label to the start of a line, so the same words in the middle
    // of a row do not match. For the same reason the very first line of a sheet is not found.
    const std::size_t at = sheet.find("\n" + std::string(label));
    // An empty row is no error here: fields_of turns it into one empty field, which number_at then
    // reads as no number.
    if (at == std::string_view::npos) return {};
    const std::size_t end = sheet.find('\n', at + 1);
    // Skips the line feed that the search matched. If the row is the last one and has no line end,
    // end is npos and the length becomes huge, which substr cuts at the end of the sheet.
    return sheet.substr(at + 1, end - at - 1);
}

// The tab-separated fields of a row.
std::vector<std::string_view> fields_of(std::string_view row)
{
    // Has at least one field on return, even for an empty row, so callers may take back() without
    // a check. Neighbouring tabs keep an empty field between them: "a", tab, tab, "b" gives three
    // fields, and the column numbers stay right.
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = row.find('\t', at);
        // Without a further tab the length is npos less the start, which substr cuts at the end of
        // the row; that makes the last field.
        fields.push_back(row.substr(at, tab - at));
        if (tab == std::string_view::npos) return fields;
        at = tab + 1;
    }
}

// The ÄLY percentage the sheet prints beside ÄLY: "(+5%)", " (0%)", "(-1%)".
std::optional<std::int64_t> intellect_percent(std::string_view sheet)
{
    const std::string_view row = row_of(sheet, "ÄLY      : ");
    const std::size_t open = row.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    // from_chars takes a minus sign but no plus sign, so a plus is stepped over. "(+5%)" is read
    // from the 5, "(-1%)" from the minus and "(0%)" from the 0.
    return number_at(row, row[open + 1] == '+' ? open + 2 : open + 1);
}

// A hit location's maximum: after its label on its own row, or for a group
// whose label row holds none, the first maximum of the next row.
std::optional<std::int64_t> location_points(std::string_view sheet, const HitLocation& location)
{
    // Builds a tab, the roll, " = " and the name, as the sheet prints a location. The roll in
    // front keeps apart locations whose names are alike.
    std::string label = "\t";
    label.append(location.roll).append(" = ").append(location.name);
    const std::size_t at = sheet.find(label);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t row_end = sheet.find('\n', at);
    const std::size_t own = sheet.find("\t/", at + label.size());
    // The maximum counts as the location's own only when it stands before the line end. A failed
    // search gives npos, which is not less than row_end, and so falls through to the group case.
    // The 2 skips the tab and the slash.
    if (own < row_end) return number_at(sheet, own + 2);
    // Starts at the end of the label row, so the maximum found lies below it. Two tabs and a slash
    // mark it there, hence the 3 that is added to reach the digits.
    const std::size_t next = sheet.find("\t\t/", row_end);
    return next == std::string_view::npos ? std::nullopt : number_at(sheet, next + 3);
}

using Reader = std::function<std::optional<std::int64_t>(std::string_view sheet)>;

// The reader takes the first place where the label stands, and the digits must follow at once,
// since number_at skips no blanks. That is why the labels in the table carry their padding, colon
// and closing blank. The label is captured by value because the reader outlives this call.
Reader after(std::string label)
{
    return [label](std::string_view sheet) { return number_after(sheet, label); };
}

// The element rows' "Onn." (column 2) or "Vast." (column 3).
Reader element_column(std::string row_label, std::size_t column)
{
    // Columns count from 0, and column 0 holds the label with the element's own value. A row with
    // too few fields reads as none rather than going past the end of the vector.
    return [row_label, column](std::string_view sheet) -> std::optional<std::int64_t> {
        const std::vector<std::string_view> fields = fields_of(row_of(sheet, row_label));
        return fields.size() > column ? number_at(fields[column], 0) : std::nullopt;
    };
}

// How to read each figure of the statistics off a text sheet, by its label.
const std::map<std::string, Reader>& readers()
{
    // The keys must equal the labels in the statistics letter by letter, since sheet_counts and
    // FiguresMatchACountOverTheSheets look them up by label. A new figure needs an entry here or
    // that test fails. Hit locations have none, because location_points reads them. "LIIK.NOP. /"
    // searches its own row alone, as " / " is too short to look for in a whole sheet.
    static const std::map<std::string, Reader> table{
        {"VOIMA", after("VOIMA    : ")},
        {"ÄLY", after("ÄLY      : ")},
        {"ILMA", after("ILMA     : ")},
        {"VESI", after("VESI     : ")},
        {"TULI", after("TULI     : ")},
        {"MAA", after("MAA      : ")},
        {"VAST.", after("VAST.    : ")},
        {"MAGIA", after("MAGIA    : ")},
        {"KESTO", after("KESTO    : ")},
        {"OS%", after("OS%      : ")},
        {"Vä/To%", after("Vä/To%   : ")},
        {"NOPEUS", after("NOPEUS   : ")},
        {"KOKO", after("KOKO     : ")},
        {"LIIK.NOP.", after("LIIK.NOP.: ")},
        {"ZOX", after("ZOX      : ")},
        {"NOX", after("NOX      : ")},
        {"KK", after("KK    /")},
        {"ÄLY (%)", intellect_percent},
        {"Kan", after(" Kan ")},
        {"ILMA Onn.", element_column("ILMA     : ", 2)},
        {"ILMA Vast.", element_column("ILMA     : ", 3)},
        {"VESI Onn.", element_column("VESI     : ", 2)},
        {"VESI Vast.", element_column("VESI     : ", 3)},
        {"TULI Onn.", element_column("TULI     : ", 2)},
        {"TULI Vast.", element_column("TULI     : ", 3)},
        {"MAA Onn.", element_column("MAA      : ", 2)},
        {"MAA Vast.", element_column("MAA      : ", 3)},
        {"LIIK.NOP. /", [](std::string_view sheet) { return number_after(row_of(sheet, "LIIK.NOP.: "), " / "); }},
        {"Ammattitaito", after("Ammattitaito ")},
        {"Ruokaa (päiväksi)", after("Ruokaa ")},
        {"Ruokaa (g)", after(" päiväksi ")},
        {"Pituus (cm)", after("Pituus ")},
        {"Paino (Kg)", after("Paino ")},
        {"Syö/pvä (g)", after("Syö/pvä ")},
        {"Juo/pvä (dl)", after("Juo/pvä ")},
        {"Ulottuvuus (cm)", after("Ulottuvuus ")},
        {"Loitsut", after("Loitsut     /")},
        {"Lukutaito (%)", after("Lukutaito (%) ")},
        {"Yleistieto (%)", after("Yleistieto (%) ")},
    };
    return table;
}

// A line with a figure "n" in it, as two texts around the figure's digits.
struct Template {
    std::string before;
    std::string after;
};

// Labels without a lone "n" between blanks give none and are searched for as they stand.
std::optional<Template> template_of(std::string_view label)
{
    const std::size_t n = label.find(" n ");
    if (n == std::string_view::npos) return std::nullopt;
    // The blanks stay with the two texts and only the n drops out. In "Jouset + n %" the match is
    // at 8, so before is the first 9 characters, "Jouset + ", and after starts at 10 and is " %".
    return Template{std::string(label.substr(0, n + 1)), std::string(label.substr(n + 2))};
}

// The figure of a templated line on a sheet, or none when the sheet does not show the line.
std::optional<std::int64_t> templated_figure(std::string_view sheet, const Template& t)
{
    // The text before the figure may also stand where no such line is, so a failed match moves on
    // by one character and tries again instead of giving up.
    for (std::size_t at = sheet.find(t.before); at != std::string_view::npos; at = sheet.find(t.before, at + 1)) {
        const std::size_t digits = at + t.before.size();
        std::size_t end = digits;
        while (end < sheet.size() && sheet[end] >= '0' && sheet[end] <= '9') ++end;
        // Needs at least one digit and then exactly the text after. With "Jouset + " and " %",
        // "Jouset + 15 %" gives 15, while "Jouset + 15" followed by anything else is passed over.
        // A minus sign is no digit, so negative figures do not match.
        if (end > digits && sheet.substr(end, t.after.size()) == t.after) return number_at(sheet, digits);
    }
    return std::nullopt;
}

// What every sheet of a race shows, counted straight off the text sheets.
struct SheetCounts {
    // Counted after the case's condition, so it is to equal the characters of the statistics and
    // not the number of seeds.
    std::uint32_t sheets = 0;                        // those counted
    std::map<std::string, Counts> figures;          // by the statistics' label
    // A line that no sheet showed has no entry here, not an entry of 0; the comparing tests allow
    // for that.
    std::map<std::string, std::uint32_t> lines;     // notices and race-only lines by label
    std::map<std::string, Counts> line_figures;     // the figure "n" of a templated line, by label
    // The name alone: the sheet's " (työtön)" is cut off and counted in unemployed, so a trade has
    // one entry whether or not its holder has work.
    std::map<std::string, std::uint32_t> professions;
    std::uint32_t unemployed = 0;
    std::map<std::string, std::uint32_t> equipment;
    std::map<std::string, std::uint32_t> weapon_skills;
    // A blank damage cell is counted under the empty text, so the counts add up to the number of
    // sheets.
    std::map<std::string, std::uint32_t> damage_bonus;
    std::uint32_t zox_extra = 0;  // not a line: read from the record
    Counts zox_extra_die;
};

// The second, independent way to the figures. It takes from the statistics only which labels and
// locations to look for, and counts what the printed sheets show. Generating 65536 sheets for a
// case is slow, so the result is cached as in stats_of, and the tests of one case share it.
const SheetCounts& sheet_counts(const RaceCase& rc)
{
    static std::map<std::pair<const RaceProfile*, const char*>, std::unique_ptr<SheetCounts>> cache;
    std::unique_ptr<SheetCounts>& counts = cache[{rc.race, rc.where}];
    if (counts) return *counts;
    counts = std::make_unique<SheetCounts>();
    const RaceProfile& race = *rc.race;
    const RaceStats& stats = stats_of(rc);
    SheetCounts& c = *counts;
    // The reader for each figure is settled once, before the seeds, to spare a lookup for each
    // sheet. The pointers into c.figures hold while more labels are added, because inserting into
    // a std::map does not move its elements.
    std::vector<std::pair<Reader, Counts*>> figures;
    for (const ValueStats& v : stats.values) {
        const auto reader = readers().find(v.label);
        // A location is tested for first, since its label is not in the table of readers. A figure
        // with neither gets no entry in c.figures, which FiguresMatchACountOverTheSheets then
        // reports.
        if (v.location) {
            figures.emplace_back([l = *v.location](std::string_view sheet) { return location_points(sheet, l); },
                                 &c.figures[v.label]);
        } else if (reader != readers().end()) {
            figures.emplace_back(reader->second, &c.figures[v.label]);
        }
    }
    // The same range that the reports print as "siemenet 0..65535".
    for (std::int64_t seed = 0; seed < 65536; ++seed) {
        const testing::Sheet sheet = testing::sheet_for(race, seed);
        // Uses the hand-written test and not the filter of the statistics, and comes before any
        // counting, so that a character left out adds to nothing below.
        if (rc.fits != nullptr && !rc.fits(sheet.rolled)) continue;
        ++c.sheets;
        const std::string_view text = sheet.text;
        for (const auto& [reader, counted] : figures) {
            // A sheet from which the figure cannot be read adds no count. The total then falls
            // short of the statistics, so such a sheet shows up as a failure.
            if (const std::optional<std::int64_t> value = reader(text)) ++(*counted)[*value];
        }
        for (const auto* lines : {&stats.notices, &stats.race_lines}) {
            for (const LineStats& line : *lines) {
                // Such a line has no text to look for. The one for the extra ZOX die is counted
                // from the record at the end of the loop.
                if (!line.printed) continue;
                // A templated line is counted twice over: once as shown, and once under the value
                // it shows. A plain line must be followed by a line end or a tab, so that a label
                // which only begins a longer text does not count.
                if (const std::optional<Template> t = template_of(line.label)) {
                    if (const std::optional<std::int64_t> n = templated_figure(text, *t)) {
                        ++c.lines[line.label];
                        ++c.line_figures[line.label][*n];
                    }
                } else if (text.find(line.label + "\n") != std::string_view::npos ||
                           text.find(line.label + "\t") != std::string_view::npos) {
                    ++c.lines[line.label];
                }
            }
        }
        // The trade is the last cell of the ILMA row, and likewise equipment ends the MAA row and
        // weapon skills the NOX row.
        const std::string_view trade = fields_of(row_of(text, "ILMA     : ")).back();
        const bool unemployed = trade.ends_with(" (työtön)");
        c.unemployed += unemployed ? 1 : 0;
        std::string_view name = trade.substr(std::string_view("Ammatti: ").size());
        // Cuts bytes, not letters; both the sheet and this literal are UTF-8, so the lengths
        // agree. "Ammatti: seppä (työtön)" becomes "seppä", the form in which the statistics label
        // a trade.
        if (unemployed) name.remove_suffix(std::string_view(" (työtön)").size());
        ++c.professions[std::string(name)];
        ++c.equipment[std::string(fields_of(row_of(text, "MAA      : ")).back())];
        ++c.weapon_skills[std::string(fields_of(row_of(text, "NOX      : ")).back())];
        // The damage text stands alone in its cell among blanks, or the cell is blank.
        std::istringstream damage_cell{std::string(fields_of(row_of(text, "VOIMA    : "))[1])};
        std::string damage;
        // Reading a word skips the blanks around it. From a blank cell nothing is read and damage
        // stays empty, which still counts as a value of its own.
        damage_cell >> damage;
        ++c.damage_bonus[damage];
        if (sheet.character.zox_extra != 0) {
            ++c.zox_extra;
            ++c.zox_extra_die[sheet.character.zox_extra];
        }
    }
    return c;
}

// Widens the values to 64 bits, so that the whole distribution can be compared with the counted
// one as a map. A failure then prints both.
Counts counts_of(const Distribution& values)
{
    Counts counts;
    for (const auto& [value, count] : values.counts()) counts[value] = count;
    return counts;
}

// The lower median of counted values: the ceil(n / 2)-th smallest.
std::int64_t lower_median(const Counts& counts)
{
    std::uint64_t n = 0;
    for (const auto& [value, count] : counts) n += count;
    std::uint64_t seen = 0;
    for (const auto& [value, count] : counts) {
        seen += count;
        // Doubling seen avoids rounding n / 2. For -2, 3, 5, 9 the test is 2 >= 4 after the first
        // and 4 >= 4 after the second, so 3 is the result; with five values it first holds at the
        // third, as 6 >= 5.
        if (2 * seen >= n) return value;
    }
    // Reached only when there are no values at all.
    return 0;
}

// Checks the counts first and then each summary figure, worked out again from the counted values,
// so an error in the mean or median shows even when the counts agree.
void expect_figures(const Distribution& values, const Counts& counted)
{
    // The lines below read the first and last entries, which an empty map does not have. A failed
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counts_of(values), counted);
    std::uint64_t n = 0;
    std::int64_t sum = 0;
    for (const auto& [value, count] : counted) {
        n += count;
        sum += value * count;
    }
    EXPECT_EQ(values.total(), n);
    EXPECT_EQ(values.min(), counted.begin()->first);
    EXPECT_EQ(values.max(), counted.rbegin()->first);
    // Compared exactly, without a tolerance. That works while the mean is one division of an exact
    // whole sum by the total; a running average would round differently and fail.
    EXPECT_EQ(values.mean(), static_cast<double>(sum) / static_cast<double>(n));
    EXPECT_EQ(values.median(), lower_median(counted));
}

std::map<std::string, std::uint32_t> by_label(const std::vector<LineStats>& lines)
{
    std::map<std::string, std::uint32_t> counts;
    for (const LineStats& line : lines) {
        // Lines with a count of 0 are left out, because the counts from the sheets hold only
        // labels that some sheet showed.
        if (line.count != 0) counts[line.label] = line.count;
    }
    return counts;
}

// Holds no state of its own. The tests of a case share their work through the static caches, so
// they may run in any order or alone, the first one paying for the gathering.
class StatsOfRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(StatsOfRace, FiguresMatchACountOverTheSheets)
{
    const RaceStats& stats = stats_of(GetParam());
    const SheetCounts& counted = sheet_counts(GetParam());
    EXPECT_EQ(stats.characters, counted.sheets);
    // Holds in both directions: without a condition all seeds must count, and with one at least
    // one seed must be left out. A condition that fits everybody would test nothing about
    // filtering.
    EXPECT_EQ(stats.characters == 65536u, GetParam().where == nullptr);
    std::size_t locations = 0;
    std::set<std::string> labels;
    for (const ValueStats& v : stats.values) {
        SCOPED_TRACE(v.label);
        EXPECT_TRUE(v.location || readers().contains(v.label)) << "a figure the test cannot read off the sheet";
        locations += v.location ? 1 : 0;
        labels.insert(v.label);
        const auto it = counted.figures.find(v.label);
        // Asserted, since the next line reads through the iterator.
        ASSERT_NE(it, counted.figures.end());
        expect_figures(v.values, it->second);
    }
    // Guards against a location missing from the statistics, which the loop above could not
    // notice, as it only visits those that are there.
    EXPECT_EQ(locations, GetParam().race->hit_locations.size());
    // Every common figure of the sheet is there, and the second movement figure where the race has one.
    for (const auto& [label, reader] : readers()) {
        // The reverse of the loop above: each figure the test can read must be among the
        // statistics. Only the second movement figure depends on the race, shown when its factor
        // is not 0.
        const bool shown = label != "LIIK.NOP. /" || GetParam().race->move_second_factor != 0;
        EXPECT_EQ(labels.contains(label), shown) << label;
    }
}

TEST_P(StatsOfRace, EveryShareCountsTheSheetsThatShowItsLine)
{
    const RaceStats& stats = stats_of(GetParam());
    const SheetCounts& counted = sheet_counts(GetParam());
    for (const auto* lines : {&stats.notices, &stats.race_lines}) {
        for (const LineStats& line : *lines) {
            SCOPED_TRACE(line.label);
            // An unprinted line is held against the record's zox_extra instead of the sheets. A
            // race without the extra die, such as Qix, has a count of 0, and its figures are
            // skipped because expect_figures refuses an empty count.
            if (!line.printed) {
                EXPECT_EQ(line.count, counted.zox_extra);
                ASSERT_EQ(line.figures.size(), 1u);
                if (line.count != 0) expect_figures(line.figures[0].values, counted.zox_extra_die);
                continue;
            }
            const auto shown = counted.lines.find(line.label);
            // A label absent from the counted lines means that no sheet showed it, so 0 is
            // expected.
            EXPECT_EQ(line.count, shown == counted.lines.end() ? 0 : shown->second);
            if (template_of(line.label) && line.count != 0) {
                ASSERT_EQ(line.figures.size(), 1u);
                expect_figures(line.figures[0].values, counted.line_figures.at(line.label));
            }
        }
    }
    // Whole maps are compared, so a label that only one side knows fails as well as a wrong count.
    EXPECT_EQ(by_label(stats.professions), counted.professions);
    EXPECT_EQ(stats.unemployed.count, counted.unemployed);
    EXPECT_EQ(by_label(stats.equipment), counted.equipment);
    EXPECT_EQ(by_label(stats.weapon_skills), counted.weapon_skills);
    EXPECT_EQ(by_label(stats.damage_bonus), counted.damage_bonus);
}

// Race-only lines come from the race's data: each race shows just its own.
TEST_P(StatsOfRace, RaceLinesAreTheRacesOwn)
{
    const RaceStats& stats = stats_of(GetParam());
    std::vector<std::string> labels;
    for (const LineStats& line : stats.race_lines) labels.push_back(line.label);
    const std::map<std::string_view, std::vector<std::string>> expected{
        {"Corq", {"Osaa kutoa verkkoa"}},
        {"Eferqe", {"Molemmat kädet hyviä!"}},
        {"Flix", {"Jouset + n %"}},
        {"Rogs", {"Katso hyökkäykset! (s.24)"}},
    };
    const auto it = expected.find(GetParam().race->name);
    // A race not in the table must have no such line at all. The lists are compared in order.
    EXPECT_EQ(labels, it == expected.end() ? std::vector<std::string>{} : it->second);
}

INSTANTIATE_TEST_SUITE_P(Races, StatsOfRace, ::testing::ValuesIn(race_cases),
                         [](const ::testing::TestParamInfo<RaceCase>& info) {
                             // GoogleTest wants test names that are unique and made of letters,
                             // digits and underscores. The suffix keeps a race's filtered case
                             // apart from its plain one, as with "Gornox" and "GornoxFitting".
                             return std::string(info.param.race->name) + (info.param.where ? "Fitting" : "");
                         });

TEST(Distribution, MedianIsTheLowerOneAndValuesMayGoBelowTheFirst)
{
    Distribution d;
    // Added out of order and with a negative value, so that neither sorting nor values below the
    // first one can be taken for granted. The sum is 15, and 15 / 4 is exact in a double.
    for (std::int32_t v : {5, 3, -2, 9}) d.add(v);
    EXPECT_EQ(d.min(), -2);
    EXPECT_EQ(d.max(), 9);
    EXPECT_EQ(d.median(), 3);  // of -2, 3, 5, 9: the 2nd smallest
    EXPECT_EQ(d.mean(), 15.0 / 4);
    d.add(4);
    EXPECT_EQ(d.median(), 4);  // of five: the 3rd smallest
    EXPECT_EQ(d.count(4), 1u);
    // A value between the smallest and the largest that was not added counts as 0 and, by the size
    // checked below, has no entry in counts().
    EXPECT_EQ(d.count(0), 0u);
    EXPECT_EQ(d.counts().front(), (std::pair<std::int32_t, std::uint32_t>{-2, 1}));
    EXPECT_EQ(d.counts().size(), 5u);
}

TEST(HistogramBars, OneBarAPossibleValueOrRoundRuns)
{
    Distribution heights;  // 16 x size + 90
    // Gives 138, 154, 170, 186, 202 and 218. They span 81 whole numbers, more than the 24 passed
    // below, yet they lie 16 apart, so six bars are enough and no empty bar stands between them.
    for (int size = 3; size <= 8; ++size) heights.add(16 * size + 90);
    const std::vector<Bar> one_a_size = histogram_bars(heights, 24);
    ASSERT_EQ(one_a_size.size(), 6u);
    EXPECT_EQ(one_a_size[1].first, 154);
    EXPECT_EQ(one_a_size[1].count, 1u);

    Distribution food;
    for (std::int32_t grams : {0, 0, 1300, 42000, 23999}) food.add(grams);
    const std::vector<Bar> runs = histogram_bars(food, 24);
    // The value 23999 is the last of its run: 11 x 2000 = 22000 begins bar 11, which ends at
    // 23999. The first bar holds 0, 0 and 1300. The last run begins at 42000 and its bar ends
    // there too, at the largest value, not at 43999.
    ASSERT_EQ(runs.size(), 22u);  // runs of 2000 g from 0 to 43999
    EXPECT_EQ(runs.front().count, 3u);
    EXPECT_EQ(runs[11].first, 22000);
    EXPECT_EQ(runs[11].last, 23999);
    EXPECT_EQ(runs[11].count, 1u);
    EXPECT_EQ(runs.back().last, 42000);

    // A single value has no spread to divide into runs and still must give a bar.
    Distribution one;
    one.add(40);
    EXPECT_EQ(histogram_bars(one, 24).size(), 1u);
}

// Runs on a terminal in a UTF-8 locale, as the text tests expect.
testing::RunResult run_program(const ConsoleVolume& program, const std::vector<std::string>& options)
{
    return testing::run_program(program, options, "", testing::fixed_platform(Encoding::utf8, true));
}

void expect_distribution(const Json& json, const Distribution& values)
{
    EXPECT_EQ(json.at("min"), values.min());
    EXPECT_EQ(json.at("max"), values.max());
    // Exact equality asks the document to hold enough digits for the mean to be read back as the
    // same double.
    EXPECT_EQ(json.at("mean").get<double>(), values.mean());
    EXPECT_EQ(json.at("median"), values.median());
    Json counts = Json::object();
    // JSON keys are texts, so a value of -2 is expected under "-2". Comparing the whole object
    // also catches values that should not be there.
    for (const auto& [value, count] : values.counts()) counts[std::to_string(value)] = count;
    EXPECT_EQ(json.at("counts"), counts);
}

void expect_share(const Json& json, const LineStats& line)
{
    EXPECT_EQ(json.at("count"), line.count);
    // The share is out of all seeds, so this helper suits only runs without a condition. Dividing
    // by 65536, a power of two, is exact.
    EXPECT_EQ(json.at("share").get<double>(), line.count / 65536.0);
}

TEST(StatsJson, HoldsEveryFigureAndShareOfTheRace)
{
    const RaceStats& stats = stats_of(volume1::console_volume, volume1::flix);
    const testing::RunResult run =
        run_program(volume1::console_volume, {"--stats", "--race", "flix", "--format", "json"});
    // Stops before the parsing, so that a failed run shows its own message and not a JSON error.
    ASSERT_EQ(run.status, exit_ok) << run.err;
    EXPECT_EQ(run.err, "");
    const Json document = Json::parse(run.out);
    EXPECT_EQ(document.at("format"), "hahmot-stats");
    EXPECT_EQ(document.at("format_version"), 1);
    EXPECT_EQ(document.at("program"), "hahmot-ag");
    EXPECT_EQ(document.at("version"), HAHMOT_VERSION);
    EXPECT_EQ(document.at("seeds"), 65536);
    ASSERT_EQ(document.at("races").size(), 1u);
    const Json& race = document.at("races")[0];
    EXPECT_EQ(race.at("race"), "Flix");
    EXPECT_EQ(race.at("race_number"), 10);
    EXPECT_EQ(race.at("characters"), 65536);

    const Json& values = race.at("values");
    std::size_t location = 0;
    for (const ValueStats& v : stats.values) {
        SCOPED_TRACE(v.label);
        if (v.location) {
            // Locations are matched by position: the array must list them in the order in which
            // they stand among the statistics' values. The check after the loop makes sure that
            // none is left over.
            const Json& json = race.at("hit_locations").at(location++);
            EXPECT_EQ(json.at("roll"), v.location->roll);
            EXPECT_EQ(json.at("name"), v.location->name);
            EXPECT_EQ(json.at("vital"), v.location->vital);
            expect_distribution(json.at("points"), v.values);
        } else if (v.element) {
            // A figure of an element lies one level deeper, under its key and then the element,
            // which is why "success" and "resist" hold four entries each.
            expect_distribution(values.at(v.key).at(*v.element), v.values);
        } else {
            expect_distribution(values.at(v.key), v.values);
        }
    }
    EXPECT_EQ(location, race.at("hit_locations").size());
    // Figures the record holds keep their field's name; the others have names of their own.
    for (std::string_view key : {"voima_total", "intellect", "zox_figure", "nox_figure", "kk_total", "carry_kg",
                                 "intellect_mod", "height_cm", "food_total_g", "knowledge_pct"}) {
        EXPECT_TRUE(values.contains(key)) << key;
    }
    EXPECT_EQ(values.at("success").size(), 4u);
    EXPECT_EQ(values.at("resist").size(), 4u);

    const Json& notices = race.at("notices");
    // The notices of the statistics are taken by index: 0 is the random feature, 1 the natural
    // armour and 2 the extra ZOX die. A change in their order has to be followed here.
    expect_share(notices.at("random_feature"), stats.notices[0]);
    EXPECT_EQ(notices.at("random_feature").at("line"), "Sait satunnaisen ominaisuuden!!!");
    expect_share(notices.at("natural_armour"), stats.notices[1]);
    expect_distribution(notices.at("natural_armour").at("armour_points"), stats.notices[1].figures[0].values);
    expect_share(notices.at("zox_extra_die"), stats.notices[2]);
    // This notice is not printed on the sheet, so the document gives no text for it.
    EXPECT_FALSE(notices.at("zox_extra_die").contains("line"));
    expect_distribution(notices.at("zox_extra_die").at("zox_extra"), stats.notices[2].figures[0].values);

    const Json& bow = race.at("race_lines").at(0);
    EXPECT_EQ(bow.at("line"), "Jouset + n %");
    expect_share(bow, stats.race_lines[0]);
    expect_distribution(bow.at("bow_bonus"), stats.race_lines[0].figures[0].values);

    const auto expect_list = [](const Json& json, const std::vector<LineStats>& lines, const char* text_key) {
        // The sizes must agree before entries are compared by index. The failed ASSERT leaves only
        // this lambda, so the remaining lists are still checked.
        ASSERT_EQ(json.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(json[i].at(text_key), lines[i].label);
            expect_share(json[i], lines[i]);
        }
    };
    expect_list(race.at("professions"), stats.professions, "name");
    expect_share(race.at("unemployed"), stats.unemployed);
    expect_list(race.at("equipment"), stats.equipment, "line");
    expect_list(race.at("weapon_skills"), stats.weapon_skills, "line");
    expect_list(race.at("damage_bonus"), stats.damage_bonus, "line");
}

TEST(StatsJson, WithoutRaceHoldsEveryRaceInMenuOrder)
{
    const testing::RunResult run = run_program(volume2::console_volume, {"--stats", "--format", "json"});
    ASSERT_EQ(run.status, exit_ok) << run.err;
    const Json races = Json::parse(run.out).at("races");
    ASSERT_EQ(races.size(), volume2::console_volume.volume.size());
    for (std::size_t n = 1; n <= races.size(); ++n) {
        // Race numbers begin at 1 and the JSON array at 0, hence n - 1.
        EXPECT_EQ(races[n - 1].at("race"), volume2::console_volume.volume.race(n).name);
        EXPECT_EQ(races[n - 1].at("race_number"), n);
    }
    // The same race gives the same figures alone and among the others.
    const RaceStats& rogs = stats_of(volume2::console_volume, volume2::rogs);
    // Index 4 is Rogs, the fifth race of the menu, and the first of its values is VOIMA. A change
    // in the menu's order would need a new index.
    expect_distribution(races[4].at("values").at("voima_total"), rogs.values.front().values);
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Empty lines are kept, so the fixed line numbers in the tests count them too. A line end at
    // the very end adds no empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string& flix_text(Encoding encoding)
{
    static std::map<Encoding, std::string> cache;
    std::string& text = cache[encoding];
    // An empty text marks an encoding not run yet. The exit status is not looked at here; a run
    // without output leaves the text empty and fails in the tests that read it.
    if (text.empty()) {
        text = run_program(volume1::console_volume,
                           {"--stats", "--race", "flix", "--encoding", encoding == Encoding::utf8 ? "utf8" : "cp437"})
                   .out;
    }
    return text;
}

// The row of the figures' table that a label begins: the label, blanks, then the figures.
const std::string* value_row(const std::vector<std::string>& lines, const std::string& label)
{
    for (const std::string& line : lines) {
        // Beginning with the label is not enough, as "ILMA" also begins the row "ILMA Onn.". The
        // next test tells them apart: after the blanks an "O" follows there, not a figure.
        if (!line.starts_with(label)) continue;
        const std::size_t figures = line.find_first_not_of(' ', label.size());
        // Asks for at least one blank and then a digit or a minus. The minus also lets through the
        // "-" that stands for a race without figures. The cast is needed because isdigit is
        // undefined for the negative char values that UTF-8 bytes can have.
        if (figures > label.size() && figures != std::string::npos &&
            (std::isdigit(static_cast<unsigned char>(line[figures])) || line[figures] == '-')) {
            // Points into the caller's vector, so it holds only while that vector lives unchanged.
            return &line;
        }
    }
    return nullptr;
}

std::vector<std::string> words_of(std::string_view text)
{
    std::vector<std::string> words;
    // Splits at any run of blanks, so rows can be compared by their words without regard to column
    // widths.
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The statistics of the characters that fit, beside their count out of every seed.
TEST(StatsWhere, JsonNamesTheConditionAndTheRacesShareOfTheSeeds)
{
    // The Gornox case with a condition, found by its place from the end of the table.
    const RaceCase& guard = race_cases[std::size(race_cases) - 3];
    const RaceStats& stats = stats_of(guard);
    const testing::RunResult run = run_program(
        volume1::console_volume, {"--stats", "--race", "gornox", "--where", guard.where, "--format", "json"});
    ASSERT_EQ(run.status, exit_ok) << run.err;
    EXPECT_EQ(run.err, "");
    const Json document = Json::parse(run.out);
    EXPECT_EQ(document.at("where"), guard.where);
    const Json& race = document.at("races").at(0);
    EXPECT_EQ(race.at("characters"), 2499);
    EXPECT_EQ(race.at("share").get<double>(), 2499 / 65536.0);
    expect_distribution(race.at("values").at("voima_total"), stats.values.front().values);
    EXPECT_EQ(race.at("unemployed").at("count"), stats.unemployed.count);
    // With a condition, the share of a line is out of the 2499 characters that fit, while the
    // race's own share above is out of all 65536 seeds.
    EXPECT_EQ(race.at("unemployed").at("share").get<double>(), static_cast<double>(stats.unemployed.count) / 2499);

    const Json every =
        Json::parse(run_program(volume1::console_volume, {"--stats", "--race", "gornox", "--format", "json"}).out);
    // Without a condition both keys are absent, not null or 1, so a reader can tell the two kinds
    // of document apart by them.
    EXPECT_FALSE(every.contains("where"));
    EXPECT_FALSE(every.at("races").at(0).contains("share"));
}

TEST(StatsWhere, TextAndHtmlShowTheConditionAndTheCount)
{
    const std::vector<std::string> options{"--stats", "--race", "gornox", "--where", "VOIMA >= 30 and intellect >= 8"};
    const std::vector<std::string> lines = lines_of(run_program(volume1::console_volume, options).out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "ehto: VOIMA >= 30 and intellect >= 8");
    // The condition's line pushes the race's heading from index 2, where the plain report has it,
    // to 3. The percentage is 2499 / 65536 = 0,0381, shown with two decimals.
    EXPECT_EQ(lines[3], "14 = Gornox, 2499 hahmoa 65536:sta (3,81 %)");

    std::vector<std::string> html = options;
    html.insert(html.end(), {"--format", "html"});
    const std::string page = run_program(volume1::console_volume, html).out;
    EXPECT_TRUE(contains(page, "<p>ehto: VOIMA &gt;= 30 and intellect &gt;= 8</p>"));
    EXPECT_TRUE(contains(page, "<h2>14 = Gornox, 2499 hahmoa 65536:sta (3,81 %)</h2>"));
}

// A condition's control bytes and bytes that are no UTF-8 stay out of every document.
TEST(StatsWhere, TheConditionIsShownEscaped)
{
    // Two texts written out: a text compared with a value must be one it can hold.
    const std::string condition = "\"\xff\t\" != \"seppä\"";
    // The byte ff is spelled out as four characters and the tab as two, while the ä is proper
    // UTF-8 and stays. The two texts differ, so the condition fits every character and the run
    // gives a full report.
    const std::string shown = "\"\\xff\\t\" != \"seppä\"";
    for (const char* format : {"text", "json", "html"}) {
        SCOPED_TRACE(format);
        const testing::RunResult run = run_program(
            volume1::console_volume, {"--stats", "--race", "bez", "--where", condition, "--format", format});
        ASSERT_EQ(run.status, exit_ok) << run.err;
        // Looks through the whole document, so none of the three formats may use a tab for its own
        // layout either.
        EXPECT_EQ(run.out.find('\t'), std::string::npos);
        EXPECT_EQ(run.out.find('\xff'), std::string::npos);
        if (std::string_view(format) == "json") {
            EXPECT_EQ(Json::parse(run.out).at("where"), shown);
        }
    }
}

// Every race of the program side by side: one that no character of fits
// shows its count alone, and no figure beside the others.
TEST(StatsWhere, ARaceThatNoneFitsShowsItsCountAlone)
{
    const std::vector<std::string> options{"--stats", "--where", "VOIMA >= 60"};
    const std::string text = run_program(volume1::console_volume, options).out;
    // The blank line and the next heading right after Carh's show that nothing else is printed for
    // it.
    EXPECT_TRUE(contains(text, "\n3 = Carh, 0 hahmoa 65536:sta (0,00 %)\n\n4 = Cer, 0 hahmoa 65536:sta (0,00 %)\n\n"));
    const std::vector<std::string> lines = lines_of(text);
    const std::string* voima = value_row(lines, "VOIMA");
    ASSERT_NE(voima, nullptr);
    // Word 0 is the label and then comes one word for each race, so the third race is at 3.
    EXPECT_EQ(words_of(*voima).at(3), "-") << *voima;  // Carh, third of the races

    std::vector<std::string> json = options;
    json.insert(json.end(), {"--format", "json"});
    const Json races = Json::parse(run_program(volume1::console_volume, json).out).at("races");
    // Compares the whole object, so any further key, such as empty values, would fail.
    EXPECT_EQ(races.at(2), Json::parse(R"({"race": "Carh", "race_number": 3, "characters": 0, "share": 0.0})"));
    EXPECT_GT(races.at(0).at("characters"), 0);
    EXPECT_TRUE(races.at(0).contains("values"));

    std::vector<std::string> html = options;
    html.insert(html.end(), {"--format", "html"});
    EXPECT_TRUE(contains(run_program(volume1::console_volume, html).out,
                         "<section style=\"break-before: auto\">\n<h2>3 = Carh, 0 hahmoa 65536:sta (0,00 %)</h2>\n"
                         "</section>\n"));
}

TEST(StatsWhere, NoneFitsAtAllSaysSoAndExits1)
{
    const testing::RunResult one =
        run_program(volume2::console_volume, {"--stats", "--race", "zoc", "--where", "KK < 0"});
    // The message goes to the error stream and standard output stays empty. The second run shows
    // the same for HTML: no page is begun when nobody fits. The message names the race when one
    // was asked for.
    EXPECT_EQ(one.status, exit_no_character);
    EXPECT_EQ(one.out, "");
    EXPECT_EQ(one.err, "hahmot-ho: no Zoc character fits the condition 'KK < 0'\n");
    const testing::RunResult all =
        run_program(volume2::console_volume, {"--stats", "--format", "html", "--where", "KK < 0"});
    EXPECT_EQ(all.status, exit_no_character);
    EXPECT_EQ(all.out, "");
    EXPECT_EQ(all.err, "hahmot-ho: no character of any race fits the condition 'KK < 0'\n");
}

TEST(StatsText, TableOfTheSheetsLabelsWithFiguresInAlignedColumns)
{
    const RaceStats& stats = stats_of(volume1::console_volume, volume1::flix);
    const std::vector<std::string> lines = lines_of(flix_text(Encoding::utf8));
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "hahmot-ag " HAHMOT_VERSION ", siemenet 0..65535");
    EXPECT_EQ(lines[2], "10 = Flix, 65536 hahmoa");
    EXPECT_EQ(words_of(lines[4]), (std::vector<std::string>{"pienin", "suurin", "keskiarvo", "mediaani"}));
    // Measured in columns on the screen and not in bytes, since letters such as ä take two bytes
    // in UTF-8 but one column.
    const std::size_t figures_end = testing::columns_of(lines[4]);
    for (const ValueStats& v : stats.values) {
        SCOPED_TRACE(v.label);
        const std::string* row = value_row(lines, v.label);
        ASSERT_NE(row, nullptr);
        const std::string median = std::to_string(v.values.median());
        const std::string figures = std::to_string(v.values.min()) + " " + std::to_string(v.values.max()) + " " +
                                    decimal_comma(v.values.mean(), 2) + " " + median;
        // Finds where the median ends. The search starts at the mean, so an equal minimum or
        // maximum earlier in the row is not taken for it, and asks for a blank before and two
        // after. For "18,25        18  " it skips the 18 of the mean, which a comma follows. The 1
        // stands for the leading blank.
        const std::size_t median_end = row->find(" " + median + "  ", row->find(decimal_comma(v.values.mean(), 2))) +
                                       1 + median.size();
        const std::string_view shown = std::string_view(*row).substr(v.label.size(), median_end - v.label.size());
        EXPECT_EQ(words_of(shown), words_of(figures));
        // The median ends under its heading, and the histogram follows.
        EXPECT_EQ(testing::columns_of(row->substr(0, median_end)), figures_end) << *row;
        // Steps over the two blanks between the median and the histogram.
        std::string histogram = row->substr(median_end + 2);
        ASSERT_FALSE(histogram.empty());
        for (std::string_view block : {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█", " "}) {
            // Removes the allowed blocks one kind at a time, by their length in bytes, so whatever
            // remains is a character that does not belong in a histogram.
            for (std::size_t at; (at = histogram.find(block)) != std::string::npos;) histogram.erase(at, block.size());
        }
        EXPECT_EQ(histogram, "") << *row;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ammatti"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Asetaidot"), lines.end());
    for (const std::string& line : lines) EXPECT_LE(testing::columns_of(line), 80u) << line;
}

TEST(StatsText, HistogramsAreBlocksInUtf8AndHashesInCp437)
{
    const std::string& utf8 = flix_text(Encoding::utf8);
    EXPECT_NE(utf8.find("█"), std::string::npos);
    EXPECT_NE(utf8.find("▁"), std::string::npos);
    EXPECT_EQ(utf8.find('#'), std::string::npos);
    EXPECT_NE(utf8.find("ÄLY (%)"), std::string::npos);

    const std::string& cp437 = flix_text(Encoding::cp437);
    EXPECT_NE(cp437.find("###"), std::string::npos);
    // 8e is the Ä of code page 437.
    EXPECT_NE(cp437.find("\x8eLY (%)"), std::string::npos);
    // Nothing but ASCII and the code page's ä, ö, Ä and Ö.
    EXPECT_TRUE(testing::only_finnish_letters(cp437, Encoding::cp437));
    // The same table but for the encoding and the height of the histograms.
    EXPECT_NE(cp437.find("VOIMA                   5      33      18,25        18"), std::string::npos);
    EXPECT_NE(utf8.find("VOIMA                   5      33      18,25        18  "), std::string::npos);
}

TEST(StatsText, WithoutRaceTheRacesStandSideBySide)
{
    const testing::RunResult run = run_program(volume2::console_volume, {"--stats"});
    ASSERT_EQ(run.status, exit_ok) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    std::string names;
    for (const std::string& line : lines) {
        // Gathers the indented lines above the first race's own section, which carry the races'
        // names as column headings. Stopping at "1 = Morstos" keeps the names in the later
        // sections from counting.
        if (line.starts_with(" ")) names += line;
        if (line.starts_with("1 = Morstos")) break;
    }
    for (std::size_t n = 1; n <= volume2::console_volume.volume.size(); ++n) {
        const std::string_view name = volume2::console_volume.volume.race(n).name;
        EXPECT_TRUE(contains(names, std::string(" ").append(name)));
        EXPECT_TRUE(contains(run.out, std::to_string(n).append(" = ").append(name).append(", 65536 hahmoa\n")));
    }
    const RaceStats& rogs = stats_of(volume2::console_volume, volume2::rogs);
    // Found by the beginning of the label only. The row must then hold the share of Rogs in
    // percent, written with a decimal comma.
    const auto comparison_row = std::find_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Katso hyökkäykset!"); });
    ASSERT_NE(comparison_row, lines.end());
    EXPECT_TRUE(contains(*comparison_row, decimal_comma(100.0 * rogs.race_lines[0].count / 65536, 2)));
    for (const std::string& line : lines) EXPECT_LE(testing::columns_of(line), 80u) << line;
}

std::string html_of(const StatsReport& report)
{
    std::ostringstream out;
    write_stats_html(report, "hahmot-ag", version, out);
    return out.str();
}

TEST(StatsHtml, ASelfContainedPageWithAChartAFigure)
{
    StatsReport report;
    // Copies the statistics into the report, so the cached ones are not touched.
    report.races.push_back(stats_of(volume1::console_volume, volume1::flix));
    const std::string page = html_of(report);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"fi\">"));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("@page { size: A4"), std::string::npos);
    // One chart for each value, and one more for each figure that a notice or race line carries,
    // such as the armour points. The report has one race and no comparison, so nothing else adds
    // to the count.
    std::size_t charts = report.races[0].values.size();
    for (const auto* lines : {&report.races[0].notices, &report.races[0].race_lines}) {
        for (const LineStats& line : *lines) charts += line.figures.size();
    }
    EXPECT_EQ(testing::count_of(page, "<svg "), charts);
    EXPECT_EQ(testing::count_of(page, "</svg>"), charts);
    EXPECT_EQ(testing::count_of(page, "<table"), testing::count_of(page, "</table>"));
    // Each of these could make a browser load something from elsewhere, and the page has to work
    // as a single file.
    for (std::string_view fetch : {"<script", "<link", "<img", "<iframe", "src=", "href=", "url(", "@import", "http"}) {
        EXPECT_EQ(page.find(fetch), std::string::npos) << fetch;
    }
    EXPECT_NE(page.find("<th>Jouset + n %</th>"), std::string::npos);
    EXPECT_TRUE(contains(page, decimal_comma(report.races[0].values.front().values.mean(), 2)));
}

TEST(StatsHtml, EveryTextIsEscaped)
{
    // A copy with an awkward name. The statistics only point to it, so it must live until the page
    // is written. They are a copy too, which keeps the changed labels out of the cache.
    RaceProfile odd = volume1::flix;
    odd.name = "<Flix & \"co\">";
    RaceStats stats = stats_of(volume1::console_volume, volume1::flix);
    stats.race = &odd;
    stats.values.front().label = "<b>VOIMA</b>";
    stats.equipment.front().label = "Iso & 'pieni'";
    StatsReport report;
    // The race is given twice so that there is something to compare, and the escaping in the
    // comparison is covered as well as that in the race's section.
    report.races = {stats, stats};
    report.comparison = compare(report.races);
    const std::string page = html_of(report);
    EXPECT_EQ(page.find("<Flix"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("& 'pieni'"), std::string::npos);
    // The escaped forms must be present, because the checks above would also pass if the texts
    // were left out altogether.
    EXPECT_NE(page.find("&lt;Flix &amp; &quot;co&quot;&gt;"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;VOIMA&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(page.find("Iso &amp; &#39;pieni&#39;"), std::string::npos);
}

// The built program's page of every race, printed by Chromium as a person
// would, then read back as text.
TEST(StatsHtml, PrintsToPdfWithTheRacesAndTheirFigures)
{
    const std::string chromium = testing::tool("chromium");
    const std::string pdftotext = testing::tool("pdftotext");
    // A missing tool fails the test; it is not skipped.
    ASSERT_FALSE(chromium.empty() || pdftotext.empty());
    const testing::TempDir dir;
    ASSERT_FALSE(dir.path().empty());

    // Runs the built program in the plain C locale, so the Finnish letters checked below do not
    // depend on a UTF-8 locale.
    const testing::ProcessResult html =
        testing::run_tool({HAHMOT_HO_PATH, "--stats", "--format", "html"}, {"LC_ALL=C"});
    ASSERT_EQ(html.exit_code, 0) << html.err;
    const std::string page = dir.file("stats.html");
    const std::string pdf = dir.file("stats.pdf");
    // The unnamed stream is closed at the end of this statement, so the page is fully written
    // before Chromium opens it.
    std::ofstream(page) << html.out;
    const testing::ProcessResult printed = testing::print_to_pdf(chromium, page, pdf, dir);
    // Checked before the exit code, so that a hanging browser is reported as such.
    ASSERT_FALSE(printed.timed_out);
    ASSERT_EQ(printed.exit_code, 0) << printed.err;

    // The final "-" sends the text to standard output, and -layout keeps what stands on one line
    // of the page together, which the headings searched for below rely on.
    const testing::ProcessResult text = testing::run_tool({pdftotext, "-layout", "-enc", "UTF-8", pdf, "-"});
    ASSERT_EQ(text.exit_code, 0) << text.err;

    EXPECT_NE(text.out.find("hahmot-ho " HAHMOT_VERSION ", siemenet 0..65535"), std::string::npos);
    for (std::size_t n = 1; n <= volume2::console_volume.volume.size(); ++n) {
        const RaceProfile& race = volume2::console_volume.volume.race(n);
        SCOPED_TRACE(std::string(race.name));
        EXPECT_TRUE(contains(text.out, std::to_string(n) + " = " + std::string(race.name) + ", 65536 hahmoa"));
    }
    const RaceStats& rogs = stats_of(volume2::console_volume, volume2::rogs);
    EXPECT_TRUE(contains(text.out, decimal_comma(rogs.values.front().values.mean(), 2)));
    EXPECT_NE(text.out.find("Katso hyökkäykset! (s.24)"), std::string::npos);
    EXPECT_TRUE(contains(text.out, percent_text(rogs.unemployed.count, rogs.characters)));
}

// Qix, Rogs and Slort have no character with VOIMA of 60: their headings
// follow Ortox's last page, and Tyrek starts a page, as every race with figures does.
TEST(StatsHtml, PrintsToPdfARaceThatNoneFitsWithoutAPageOfItsOwn)
{
    const std::string chromium = testing::tool("chromium");
    const std::string pdftotext = testing::tool("pdftotext");
    ASSERT_FALSE(chromium.empty() || pdftotext.empty());
    const testing::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const testing::ProcessResult html =
        testing::run_tool({HAHMOT_HO_PATH, "--stats", "--where", "VOIMA >= 60", "--format", "html"}, {"LC_ALL=C"});
    ASSERT_EQ(html.exit_code, 0) << html.err;
    const std::string page = dir.file("stats.html");
    const std::string pdf = dir.file("stats.pdf");
    std::ofstream(page) << html.out;
    const testing::ProcessResult printed = testing::print_to_pdf(chromium, page, pdf, dir);
    ASSERT_EQ(printed.exit_code, 0) << printed.err;
    const testing::ProcessResult text = testing::run_tool({pdftotext, "-layout", "-enc", "UTF-8", pdf, "-"});
    ASSERT_EQ(text.exit_code, 0) << text.err;

    std::vector<std::string> pages;
    std::istringstream in(text.out);
    // pdftotext ends each page with a form feed, so each piece is one page and its index tells the
    // order of the pages.
    for (std::string one; std::getline(in, one, '\f');) pages.push_back(one);
    const auto page_of = [&](std::string_view heading) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].find(heading) != std::string::npos) return i;
        }
        // Reports the missing heading and returns an index past the end. The use of pages.at below
        // then throws instead of reading outside the vector.
        ADD_FAILURE() << heading << " is on no page";
        return pages.size();
    };
    const std::size_t qix = page_of("4 = Qix, 0 hahmoa 65536:sta (0,00 %)");
    // Rogs comes between these two, so the three headings without figures share a page.
    EXPECT_EQ(page_of("6 = Slort, 0 hahmoa 65536:sta (0,00 %)"), qix);
    // "Asetaidot" is a heading from a race's figures, which these three do not have. Finding it on
    // the page shows that the race before them ends there.
    EXPECT_TRUE(contains(pages.at(qix), "Asetaidot")) << "on a page of their own";
    // The very next page, so no empty one lies between. The percentage is 889 / 65536, which
    // rounds to 1,36.
    EXPECT_EQ(page_of("7 = Tyrek, 889 hahmoa 65536:sta (1,36 %)"), qix + 1);
}

}  // namespace
}  // namespace hahmot
