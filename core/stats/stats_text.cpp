/*
 * Writes a statistics report as plain text in aligned columns, with a small histogram after each
 * row of figures. Widths are measured over all the labels of a table before its first line is
 * written, then passed down so that every row is padded alike. Padding counts characters rather
 * than bytes, because the labels are UTF-8 here whatever the stream's encoding. That encoding
 * decides how the histograms are drawn: block characters in one row, or rows of '#'.
 */
#include "core/stats/stats_text.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/rules/fixed_text.hpp"
#include "core/stats/stats_format.hpp"

namespace hahmot {

namespace {

// Lines stay within a terminal's 80 columns: a histogram takes what the
// figures before it leave, up to 24 bars.
constexpr std::size_t page_width = 80;
constexpr std::size_t histogram_bars_at_most = 24;

// The columns a UTF-8 text takes: one a character.
std::size_t columns(std::string_view utf8)
{
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so ä, two bytes long,
    // takes one column.
    for (char ch : utf8) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string pad_right(std::string_view text, std::size_t width)
{
    // A text wider than the column is kept whole and pushes the rest of its line to the right. The
    // comparison also keeps the unsigned subtraction from wrapping round.
    const std::size_t used = columns(text);
    return std::string(text) + std::string(width > used ? width - used : 0, ' ');
}

std::string pad_left(std::string_view text, std::size_t width)
{
    const std::size_t used = columns(text);
    return std::string(width > used ? width - used : 0, ' ') + std::string(text);
}

// How high a histogram is drawn: one row of eighth blocks in UTF-8, where a
// cell shows eight heights; three rows of '#' in code page 437.
struct HistogramStyle {
    int rows;
    int heights_a_row;
};

HistogramStyle style_of(Encoding encoding)
{
    // Eight levels in the one row of UTF-8, but three, one a row, in the other style.
    return encoding == Encoding::utf8 ? HistogramStyle{1, 8} : HistogramStyle{3, 1};
}

// A block of each height in eighths of a row, from none to full.
constexpr std::array<FixedText<3>, 9> eighths{" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

// The rows of a histogram, top first, without trailing blanks; rows that
// would be blank are left out. Every value that occurs shows at least the
// smallest mark.
std::vector<std::string> histogram(const Distribution& values, std::size_t max_bars, Encoding encoding)
{
    const HistogramStyle style = style_of(encoding);
    const std::vector<Bar> bars = histogram_bars(values, max_bars);
    const std::uint64_t most = tallest(bars);
    // Taken as 64 bits, so that a count times the levels cannot overflow below.
    const std::uint64_t levels = std::uint64_t(style.rows) * style.heights_a_row;
    std::vector<std::string> rows;
    for (int row = style.rows - 1; row >= 0; --row) {
        std::string line;
        for (const Bar& bar : bars) {
            // Rounds up, so that a count above zero reaches at least level 1: with 8 levels and a
            // tallest bar of 100, a count of 1 gives 107 / 100 = 1, a count of 50 gives 499 / 100
            // = 4, and zero gives 99 / 100 = 0.
            const std::int64_t level = std::int64_t((bar.count * levels + most - 1) / most);
            // What is left of the level above the rows beneath this one, held between empty and
            // full. Level 2 in the three-row style fills rows 0 and 1 and leaves row 2 blank. The
            // level is signed because the difference may fall below zero.
            const int fill = static_cast<int>(std::clamp<std::int64_t>(level - row * style.heights_a_row, 0,
                                                                       style.heights_a_row));
            line += encoding == Encoding::utf8 ? eighths[fill].view() : std::string_view(fill > 0 ? "#" : " ");
        }
        // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) rows.push_back(line);
    }
    return rows;
}

// Figures and their histogram: the histogram's lowest row stands on the
// figures' line, the rows above it on lines of their own.
void put_with_histogram(const std::string& line, const Distribution& values, TextStream& out)
{
    // The two columns are the blanks between the figures and the histogram.
    const std::size_t used = columns(line) + 2;
    // A line that already fills the page still gets a room of 1, and the unsigned subtraction
    // cannot wrap. With labels 20 wide the figures end at column 57, which leaves 80 - 59 = 21
    // bars.
    const std::size_t room = used < page_width ? page_width - used : 1;
    const std::vector<std::string> rows = histogram(values, std::clamp<std::size_t>(room, 1, histogram_bars_at_most),
                                                    out.encoding());
    // As wide as the figures and the blanks after them, so that the upper rows stand exactly over
    // the lowest one.
    const std::string indent(used, ' ');
    // Stops before the last row, which goes on the figures' line. Written as i + 1 because size()
    // - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        out.put_text(indent + rows[i]);
        out.end_line();
    }
    out.put_text(rows.empty() ? line : line + "  " + rows.back());
    out.end_line();
}

// Each heading with the width of its column. The heading line and the rows of figures both use
// these widths, so the two stay aligned.
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> value_headings{{
    {"pienin", 6},
    {"suurin", 6},
    {"keskiarvo", 9},
    {"mediaani", 8},
}};

void put_value_heading(std::size_t label_width, TextStream& out)
{
    std::string line(label_width, ' ');
    for (const auto& [heading, width] : value_headings) line += "  " + pad_left(heading, width);
    out.put_text(line);
    out.end_line();
}

void put_value(const std::string& label, const Distribution& values, std::size_t label_width, TextStream& out)
{
    // In the order of value_headings, whose widths are taken by the same index.
    const std::array<std::string, 4> figures{std::to_string(values.min()), std::to_string(values.max()),
                                             decimal_comma(values.mean(), 2), std::to_string(values.median())};
    std::string line = pad_right(label, label_width);
    for (std::size_t i = 0; i < figures.size(); ++i) line += "  " + pad_left(figures[i], value_headings[i].second);
    put_with_histogram(line, values, out);
}

void put_values(const RaceStats& race, TextStream& out)
{
    // The widest label sets the column for the heading and all the rows.
    std::size_t width = 0;
    for (const ValueStats& v : race.values) width = std::max(width, columns(v.label));
    put_value_heading(width, out);
    const Section* previous = nullptr;
    for (const ValueStats& v : race.values) {
        // A blank line parts the sections; it depends on the values of a section standing
        // together.
        if (previous != nullptr && *previous != v.section) out.end_line();
        previous = &v.section;
        put_value(v.label, v.values, width, out);
    }
}

// A line's label as a list shows it: an empty text as "-".
std::string_view shown_label(const LineStats& line)
{
    // Both arms are views, so no temporary string is made that the result would outlive. The view
    // is valid as long as the line is.
    return line.label.empty() ? std::string_view("-") : std::string_view(line.label);
}

void put_share(std::string_view label, const LineStats& line, std::uint32_t total, std::size_t width, TextStream& out)
{
    // Five columns hold a count up to 65536, and eight hold 100,00 %, the widest share.
    out.put_text(pad_right(label, width) + "  " + pad_left(std::to_string(line.count), 5) + "  " +
                 pad_left(percent_text(line.count, total), 8));
    out.end_line();
    for (const ValueStats& figure : line.figures) {
        // An empty distribution has no figures to show and would break what histogram_bars
        // requires.
        if (figure.values.total() == 0) continue;
        const Distribution& v = figure.values;
        put_with_histogram("  " + figure.label + ": pienin " + std::to_string(v.min()) + ", suurin " +
                               std::to_string(v.max()) + ", keskiarvo " + decimal_comma(v.mean(), 2) +
                               ", mediaani " + std::to_string(v.median()),
                           v, out);
    }
}

void put_shares(const RaceStats& race, TextStream& out)
{
    // The order here is the order in the output. The HTML form has the damage bonus second instead
    // of last.
    const std::array<std::pair<std::string_view, const std::vector<LineStats>*>, 4> lists{{
        {sheet_value("profession").label, &race.professions},
        {sheet_value("equipment").label, &race.equipment},
        {sheet_value("weapon_skill").label, &race.weapon_skills},
        {sheet_value("damage_bonus").label, &race.damage_bonus},
    }};
    // One width serves the notices, the race lines and all four lists, so that counts and shares
    // line up down the whole race. Labels in the lists are indented by two, which the 2 + accounts
    // for.
    std::size_t width = 0;
    for (const LineStats& line : race.notices) width = std::max(width, columns(line.label));
    for (const LineStats& line : race.race_lines) width = std::max(width, columns(line.label));
    for (const auto& [heading, lines] : lists) {
        for (const LineStats& line : *lines) width = std::max(width, 2 + columns(shown_label(line)));
    }

    out.put_text(pad_right("", width) + "  " + pad_left("kpl", 5) + "  " + pad_left("osuus", 8));
    out.end_line();
    for (const LineStats& line : race.notices) put_share(line.label, line, race.characters, width, out);
    for (const LineStats& line : race.race_lines) put_share(line.label, line, race.characters, width, out);
    for (const auto& [heading, lines] : lists) {
        out.end_line();
        out.put_text(heading);
        out.end_line();
        for (const LineStats& line : *lines) {
            put_share("  " + std::string(shown_label(line)), line, race.characters, width, out);
        }
        // The address tells the professions from the other lists; the unemployed follow them as
        // one more line.
        if (lines == &race.professions) {
            put_share("  " + race.unemployed.label, race.unemployed, race.characters, width, out);
        }
    }
}

// A race that no character of fits shows its heading alone.
void put_race(const RaceStats& race, bool picked, TextStream& out)
{
    out.put_text(race_heading(race, picked));
    out.end_line();
    // Everything below needs at least one character, for the distributions as well as the shares.
    if (race.characters == 0) return;
    out.end_line();
    put_values(race, out);
    out.end_line();
    put_shares(race, out);
}

// The races side by side, in as many blocks as the page's width needs.
void put_comparison(const StatsReport& report, TextStream& out)
{
    const Comparison& comparison = report.comparison;
    // Includes the blanks between columns: 100,00 takes six and leaves two.
    constexpr std::size_t cell = 8;
    std::size_t width = std::max(columns("keskiarvo"), columns("osuus (%)"));
    for (const auto* rows : {&comparison.means, &comparison.shares}) {
        for (const ComparisonRow& row : *rows) width = std::max(width, columns(row.label));
    }
    const std::size_t races = report.races.size();
    // At least one race a block, even when the labels leave no room for a cell. With labels 20
    // wide, 60 / 8 gives 7 races.
    const std::size_t fit = std::max<std::size_t>(1, (page_width - width) / cell);
    const std::size_t blocks = (races + fit - 1) / fit;
    // Rounded up like the number of blocks, which evens them out: 8 races where 7 fit make two
    // blocks of 4. The caller makes sure that there are races, so blocks is not zero.
    const std::size_t per_block = (races + blocks - 1) / blocks;

    for (std::size_t first = 0; first < races; first += per_block) {
        const std::size_t last = std::min(races, first + per_block);
        std::string names = pad_right("", width);
        for (std::size_t r = first; r < last; ++r) names += pad_left(report.races[r].race->name.view(), cell);
        out.put_text(names);
        out.end_line();
        // Writes a heading and its rows for the races of the current block; first and last are
        // taken by reference from the loop.
        const auto put_rows = [&](std::string_view heading, const std::vector<ComparisonRow>& rows) {
            out.put_text(heading);
            out.end_line();
            for (const ComparisonRow& row : rows) {
                std::string line = pad_right(row.label, width);
                for (std::size_t r = first; r < last; ++r) {
                    // Indexed by the race's place in the report, so it matches the names above. A
                    // cell without a value shows a dash.
                    line += pad_left(row.cells[r] ? decimal_comma(*row.cells[r], 2) : "-", cell);
                }
                out.put_text(line);
                out.end_line();
            }
        };
        put_rows("keskiarvo", comparison.means);
        put_rows("osuus (%)", comparison.shares);
        // Parts the blocks, and the last of them from the first race.
        out.end_line();
    }
}

}  // namespace

void write_stats_text(const StatsReport& report, std::string_view program, std::string_view version, TextStream& out)
{
    out.put_text(std::string(program) + " " + std::string(version) + ", siemenet 0.." +
                 std::to_string(seed_count - 1));
    out.end_line();
    if (report.condition) {
        out.put_text(condition_line(*report.condition));
        out.end_line();
    }
    out.end_line();
    // With one race the comparison would repeat that race's own figures.
    if (report.races.size() > 1) put_comparison(report, out);
    for (std::size_t i = 0; i < report.races.size(); ++i) {
        // The blank line goes between races, so none trails after the last.
        if (i > 0) out.end_line();
        put_race(report.races[i], report.condition.has_value(), out);
    }
}

}  // namespace hahmot
