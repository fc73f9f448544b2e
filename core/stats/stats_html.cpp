/*
 * Writes a statistics report as an HTML page whose style sheet and SVG charts are inline. The
 * report is walked once in reading order: title, condition, comparison of the races when there are
 * several, then a section for each race with its tables of values, lines and lists. The functions
 * pass one HtmlPage along and append to it, so the order of calls is the order on the page, and a
 * tag opened in one call is often closed in a later one. Page breaks come from the style sheet's
 * rules on neighbouring sections and on the block of lists.
 */
#include "core/stats/stats_html.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/rules/fixed_text.hpp"
#include "core/sheet/html_page.hpp"
#include "core/stats/stats_format.hpp"

namespace hahmot {

namespace {

// Print rules: A4, black lines on white and no background fills, which
// browsers drop when printing; the charts' bars are black shapes, which print.
constexpr std::string_view style = R"(@page { size: A4; margin: 12mm; }
* { box-sizing: border-box; }
html { color: #000; background: #fff; }
body { margin: 0; font-family: "DejaVu Sans", sans-serif; font-size: 8.5pt; line-height: 1.2;
  font-variant-numeric: tabular-nums; }
@media screen { body { max-width: 186mm; margin: 8mm auto; } }
h1 { font-size: 15pt; margin: 0 0 4mm; }
h2 { font-size: 15pt; margin: 0 0 3mm; }
section + section { break-before: page; }
table { border-collapse: collapse; margin: 0 0 4mm; border: 1pt solid #000; }
th, td { border: 0.5pt solid #000; padding: 0.15mm 1.5mm; text-align: left; vertical-align: middle;
  font-weight: normal; white-space: nowrap; }
thead th { font-weight: bold; }
thead, tbody + tbody { border-top: 1.5pt solid #000; }
tbody.heading th { font-weight: bold; }
tr, table.lines, table.comparison { break-inside: avoid; }
.n { text-align: right; }
svg { display: block; }
.lists { columns: 2; column-gap: 6mm; break-before: page; }
.lists table { width: 100%; }
.lists table.short { break-inside: avoid; }
.lists .n { width: 16mm; }
)";

// At this many bars a slot is still 150 / 40 = 3.75 units wide, enough for a visible bar and a
// gap.
constexpr std::size_t chart_bars_at_most = 40;
constexpr int chart_width = 150;
constexpr int chart_height = 13;
// The limit takes effect at 12 bars or fewer, as 150 / 12 is 12.5.
constexpr double widest_slot = 12;
constexpr std::size_t comparison_races_at_most = 7;
// The count leaves out the extra last line that a list may get, so 30 lines and that one still
// count as short.
constexpr std::size_t short_list = 30;  // lines that a column holds whole

constexpr std::array<FixedText<15>, 4> value_headings{"pienin", "suurin", "keskiarvo", "mediaani"};

// A coordinate for an SVG attribute.
std::string svg_number(double value) { return decimal_point(value, 2); }

// A bar chart of a distribution: a black bar a value, or a run of values,
// from the smallest on the left; each bar's title tells its values and count.
void chart(HtmlPage& page, const Distribution& values)
{
    const std::vector<Bar> bars = histogram_bars(values, chart_bars_at_most);
    // A double, so that count / most below is a real division. The callers pass distributions that
    // hold at least one value, as histogram_bars requires.
    const double most = tallest(bars);
    // A few bars stand in the middle rather than stretch over the chart.
    const double slot = std::min(static_cast<double>(chart_width) / bars.size(), widest_slot);
    // Half of the unused width goes to each side: three bars of 12 units take 36, so the first
    // slot starts at (150 - 36) / 2 = 57. The gap is then 12 / 4 = 3 and each bar 9 wide.
    const double left = (chart_width - slot * bars.size()) / 2;
    // Wide bars keep a quarter of their slot free, so that neighbours stay apart.
    const double gap = slot >= 3 ? std::max(1.0, slot / 4) : 0;
    // This text closes the width attribute and opens the height one, so it fits only between the
    // quotes written around it below.
    const std::string size = std::to_string(chart_width) + "\" height=\"" + std::to_string(chart_height);
    page.markup("<svg width=\"" + size + "\" viewBox=\"0 0 " + std::to_string(chart_width) + " " +
                std::to_string(chart_height) + "\">");
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // An empty bar draws nothing but keeps its slot, because positions follow the index; gaps
        // in the distribution stay visible.
        if (bars[i].count == 0) continue;
        // The tallest bar gets chart_height - 1 = 12 units, which leaves the lowest unit to the
        // base line; half its count gets 6, starting at y = 12 - 6. The floor of 1 keeps a rare
        // value visible beside a very common one.
        const double height = std::max(1.0, bars[i].count / most * (chart_height - 1));
        page.markup("<rect x=\"" + svg_number(left + i * slot) + "\" y=\"" + svg_number(chart_height - 1 - height) +
                    "\" width=\"" + svg_number(slot - gap) + "\" height=\"" + svg_number(height) + "\"><title>")
            .text(bar_range(bars[i]) + ": " + std::to_string(bars[i].count))
            .markup("</title></rect>");
    }
    // A stroke of 1 centred on 12.5 fills exactly the unit from 12 to 13 below the bars.
    page.markup("<line x1=\"0\" y1=\"" + svg_number(chart_height - 0.5) + "\" x2=\"" + std::to_string(chart_width) +
                "\" y2=\"" + svg_number(chart_height - 0.5) + "\" stroke=\"#000\" stroke-width=\"1\"/></svg>");
}

// The four figures of a distribution and its chart, as cells.
void figure_cells(HtmlPage& page, const Distribution& values)
{
    // Five cells in all, in the order of value_headings with the chart last. The table heads end
    // with an empty cell for the chart, and a line without figures writes five empty cells, so a
    // change here must be made there too.
    page.element("td class=\"n\"", std::to_string(values.min()))
        .element("td class=\"n\"", std::to_string(values.max()))
        .element("td class=\"n\"", decimal_comma(values.mean(), 2))
        .element("td class=\"n\"", std::to_string(values.median()))
        .markup("<td>");
    chart(page, values);
    page.markup("</td>");
}

void values_table(HtmlPage& page, const RaceStats& race)
{
    page.markup("<table class=\"values\"><thead><tr><th></th>");
    for (std::string_view heading : value_headings) page.element("th class=\"n\"", heading);
    page.markup("<th></th></tr></thead>");
    // Points at the section of the row before. A change of section starts a new tbody, which the
    // style sheet sets off with a thick line, so the values of a section must stand next to each
    // other in race.values.
    const Section* previous = nullptr;
    for (const ValueStats& v : race.values) {
        if (previous == nullptr) {
            page.markup("<tbody>");
        } else if (*previous != v.section) {
            page.markup("</tbody><tbody>");
        }
        previous = &v.section;
        page.markup("<tr>").element("th", v.label);
        figure_cells(page, v.values);
        page.markup("</tr>");
    }
    page.markup("</tbody></table>\n");
}

void share_cells(HtmlPage& page, const LineStats& line, std::uint32_t total)
{
    // The share is of the characters passed as total, here those of the race and not of all seeds.
    page.element("td class=\"n\"", std::to_string(line.count))
        .element("td class=\"n\"", percent_text(line.count, total));
}

// The notices and race-only lines, each with the figure it holds beside it.
void lines_table(HtmlPage& page, const RaceStats& race)
{
    page.markup("<table class=\"lines\"><thead><tr><th></th>");
    page.element("th class=\"n\"", "kpl").element("th class=\"n\"", "osuus");
    for (std::string_view heading : value_headings) page.element("th class=\"n\"", heading);
    page.markup("<th></th></tr></thead><tbody>");
    // Both lists go into one tbody, the notices first.
    for (const auto* lines : {&race.notices, &race.race_lines}) {
        for (const LineStats& line : *lines) {
            page.markup("<tr>").element("th", line.label);
            share_cells(page, line, race.characters);
            // True while the line's own row still lacks figures. The first distribution with
            // values fills that row; each later one opens a new row with its own label and two
            // empty cells under count and share. Empty distributions are skipped, since they have
            // no smallest or largest value to show.
            bool first = true;
            for (const ValueStats& figure : line.figures) {
                if (figure.values.total() == 0) continue;
                if (!first) page.markup("</tr><tr>").element("th", figure.label).markup("<td></td><td></td>");
                first = false;
                figure_cells(page, figure.values);
            }
            // No figure was written, so the row is filled up to the table's eight columns.
            if (first) page.markup("<td></td><td></td><td></td><td></td><td></td>");
            page.markup("</tr>");
        }
    }
    page.markup("</tbody></table>\n");
}

// A list of lines and their shares; a short one is kept in one piece.
void list_table(HtmlPage& page, std::string_view heading, const std::vector<LineStats>& lines, const LineStats* last,
                std::uint32_t total)
{
    // The class short forbids a break inside the table; a longer list may run on into the next
    // column or page.
    page.markup(lines.size() <= short_list ? "<table class=\"short\"><thead><tr>" : "<table><thead><tr>")
        .element("th", heading);
    page.element("th class=\"n\"", "kpl").element("th class=\"n\"", "osuus").markup("</tr></thead><tbody>");
    const auto row = [&](const LineStats& line) {
        // An empty label is shown as a dash, so that the row does not look unfinished.
        page.markup("<tr>").element("td", line.label.empty() ? "-" : line.label);
        share_cells(page, line, total);
        page.markup("</tr>");
    };
    for (const LineStats& line : lines) row(line);
    // The extra line comes after the list whatever its count; the professions use it for the
    // unemployed.
    if (last != nullptr) row(*last);
    page.markup("</tbody></table>\n");
}

// A race that no character of fits shows its heading alone, without a page
// of its own.
void race_section(HtmlPage& page, const RaceStats& race, bool picked)
{
    if (race.characters == 0) {
        // The inline style overrides the sheet's rule that a section after another starts a new
        // page. Returning here also keeps the shares below from having a total of zero.
        page.markup("<section style=\"break-before: auto\">\n").element("h2", race_heading(race, picked));
        page.markup("\n</section>\n");
        return;
    }
    page.markup("<section>\n").element("h2", race_heading(race, picked)).markup("\n");
    values_table(page, race);
    lines_table(page, race);
    // The block starts a new page and flows its four tables through two columns.
    page.markup("<div class=\"lists\">\n");
    list_table(page, sheet_value("profession").label, race.professions, &race.unemployed, race.characters);
    list_table(page, sheet_value("damage_bonus").label, race.damage_bonus, nullptr, race.characters);
    list_table(page, sheet_value("equipment").label, race.equipment, nullptr, race.characters);
    list_table(page, sheet_value("weapon_skill").label, race.weapon_skills, nullptr, race.characters);
    page.markup("</div>\n</section>\n");
}

// The races side by side, a table for every few races so that each fits the page's width.
void comparison_section(HtmlPage& page, const StatsReport& report)
{
    const std::size_t races = report.races.size();
    // Both divisions round up, which spreads the races evenly: 8 races need 2 tables and get 4 in
    // each, rather than 7 and 1. There must be at least one race, or tables would be 0 and the
    // next line would divide by it.
    const std::size_t tables = (races + comparison_races_at_most - 1) / comparison_races_at_most;
    const std::size_t per_table = (races + tables - 1) / tables;
    page.markup("<section>\n");
    for (std::size_t first = 0; first < races; first += per_table) {
        const std::size_t last = std::min(races, first + per_table);
        page.markup("<table class=\"comparison\"><thead><tr><th></th>");
        for (std::size_t r = first; r < last; ++r) page.element("th class=\"n\"", report.races[r].race->name.view());
        page.markup("</tr></thead>");
        // Writes one group of rows for the races from first up to last. The heading spans those
        // columns and the label column, hence the + 1.
        const auto rows = [&](std::string_view heading, const std::vector<ComparisonRow>& list) {
            page.markup("<tbody class=\"heading\"><tr><th colspan=\"" + std::to_string(last - first + 1) + "\">")
                .text(heading)
                .markup("</th></tr></tbody><tbody>");
            for (const ComparisonRow& row : list) {
                page.markup("<tr>").element("th", row.label);
                for (std::size_t r = first; r < last; ++r) {
                    // Cells are indexed by the race's place in the whole report, not in this
                    // table, so each row needs a cell for every race. A cell without a value shows
                    // a dash.
                    page.element("td class=\"n\"", row.cells[r] ? decimal_comma(*row.cells[r], 2) : "-");
                }
                page.markup("</tr>");
            }
            page.markup("</tbody>");
        };
        rows("keskiarvo", report.comparison.means);
        rows("osuus (%)", report.comparison.shares);
        page.markup("</table>\n");
    }
    page.markup("</section>\n");
}

}  // namespace

void write_stats_html(const StatsReport& report, std::string_view program, std::string_view version,
                      std::ostream& out)
{
    // The seeds are numbered from 0, so the last is one less than their count. The same text
    // serves as document title and as main heading.
    const std::string title =
        std::string(program) + " " + std::string(version) + ", siemenet 0.." + std::to_string(seed_count - 1);
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    page.begin_document({.title = title, .style = style})
        .element("h1", title)
        .markup("\n");
    if (report.condition) page.element("p", condition_line(*report.condition)).markup("\n");
    // A single race has nothing to compare with. Its section is then the first on the page, so it
    // follows the heading without a page break.
    if (report.races.size() > 1) comparison_section(page, report);
    for (const RaceStats& race : report.races) race_section(page, race, report.condition.has_value());
    page.end_document();
    // Flushed after end_document, so that the end of the page reaches out as well.
    buffer.flush();
}

}  // namespace hahmot
