/*
 * Builds the party summary as one HTML document, returned as a string. summary_page cuts the party
 * into runs of at most summary_columns and hands each to write_page, which writes a section with
 * its own heading and table. Characters are the columns but the table is written row by row, so
 * write_page walks the run once for the head and again for each entry of summary_rows. Those
 * entries are indices into sheet_values, which gives label, unit and source alike.
 */
#include "web/summary_page.hpp"

#include <array>
#include <cstddef>
#include <sstream>

#include "core/rules/sheet_values.hpp"
#include "core/sheet/html_page.hpp"
#include "web/page_texts.hpp"
#include "web/summary_style.hpp"

namespace hahmot::web {

namespace {

// A row of the summary: a value of the sheet, and the text the sheet prints
// beside it where it has one (VOIMA's damage bonus).
struct SummaryRow {
    std::size_t value;
    // The size is one past the last index, so it means that nothing stands beside the value;
    // write_page tests for it before indexing.
    std::size_t beside = sheet_values.size();
};

// The order here is the order of the rows on the page. The array is constexpr, so the names are
// looked up at compile time.
constexpr std::array summary_rows{
    SummaryRow{sheet_value_index("voima_total"), sheet_value_index("damage_bonus")},
    SummaryRow{sheet_value_index("kk_total")},
    SummaryRow{sheet_value_index("intellect")},
    SummaryRow{sheet_value_index("carry_kg")},
    SummaryRow{sheet_value_index("air")},
    SummaryRow{sheet_value_index("water")},
    SummaryRow{sheet_value_index("fire")},
    SummaryRow{sheet_value_index("earth")},
    SummaryRow{sheet_value_index("resistance")},
    SummaryRow{sheet_value_index("magic")},
    SummaryRow{sheet_value_index("endurance")},
    SummaryRow{sheet_value_index("hit_pct")},
    SummaryRow{sheet_value_index("dodge_pct")},
    SummaryRow{sheet_value_index("speed")},
    SummaryRow{sheet_value_index("size")},
    SummaryRow{sheet_value_index("move")},
    SummaryRow{sheet_value_index("zox_figure")},
    SummaryRow{sheet_value_index("nox_figure")},
    SummaryRow{sheet_value_index("spells")},
    SummaryRow{sheet_value_index("profession")},
    SummaryRow{sheet_value_index("weapon_skill")},
};

// A value as its sheet shows it: a number with its unit, or a text.
void write_value(HtmlPage& page, const SheetValue& value, const RolledCharacter& character)
{
    if (value.kind == ValueKind::text) {
        page.element("td class=\"text\"", value.source.text(character));
        return;
    }
    // A number's cell is left open, so that write_page can add the text beside it before closing
    // the cell; a text's cell is already complete.
    page.markup("<td class=\"num\">").number(read_number(value.source, character));
    if (!value.unit.empty()) page.text(" ").text(value.unit.view());
}

void write_page(HtmlPage& page, std::span<const TableSheet> party)
{
    page.markup("<section class=\"page\">\n").element("h1", texts::summary_title).markup("\n<table>\n<thead><tr><th></th>");
    for (const TableSheet& sheet : party) {
        page.markup("<th scope=\"col\"><b>");
        page.text(sheet.roll.roll.name.empty() ? texts::unnamed : std::string_view(sheet.roll.roll.name));
        page.markup("</b>").text(sheet.roll.roll.player).markup("<br>").text(sheet.race.profile().name.view());
        page.markup("</th>");
    }
    page.markup("</tr></thead>\n<tbody>\n");
    for (const SummaryRow& row : summary_rows) {
        const SheetValue& value = sheet_values[row.value];
        page.markup("<tr>").element("th scope=\"row\"", value.label.view());
        for (const TableSheet& sheet : party) {
            write_value(page, value, sheet.character);
            // The text beside goes into the cell write_value left open, so a row that has one
            // needs a value that isn't itself a text.
            if (row.beside < sheet_values.size()) {
                page.text(" ").text(sheet_values[row.beside].source.text(sheet.character));
            }
            if (value.kind != ValueKind::text) page.markup("</td>");
        }
        page.markup("</tr>\n");
    }
    page.markup("</tbody>\n</table>\n</section>\n");
}

}  // namespace

std::string summary_page(std::span<const TableSheet> party, std::string_view back_to)
{
    std::ostringstream out;
    {
        // The block ends the page's life before out is read.
        HtmlPage page(out);
        page.begin_document({.title = texts::summary_title, .style = summary_style, .viewport = true});
        page.markup("<nav><a href=\"").text(back_to).markup("\">").text(texts::back_to_game_master).markup("</a></nav>\n");
        if (party.empty()) {
            page.markup("<section class=\"page\">\n").element("h1", texts::summary_title).markup("\n");
            page.element("p", texts::no_party).markup("\n</section>\n");
        }
        // A party of 19 gives runs starting at 0, 8 and 16, of 8, 8 and 3 characters; the min
        // keeps the last run within the span. An empty party never enters the loop.
        for (std::size_t first = 0; first < party.size(); first += summary_columns) {
            write_page(page, party.subspan(first, std::min(summary_columns, party.size() - first)));
        }
        page.end_document();
    }
    return out.str();
}

}  // namespace hahmot::web
