#include "core/sheet/html_sheet.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/rules/sheet_values.hpp"
#include "core/sheet/html_page.hpp"
#include "core/sheet/sheet_style.hpp"

namespace hahmot {

namespace {

// The style, sheet_style.css, prints one A4 page a character, black lines on white, no fills, so
// that the form survives a photocopier and a browser that drops backgrounds.
// The page has no margin, so that a browser has no room to print the page's
// address there; each form keeps its own margin inside the page instead.

// A box to write a figure in, then "/max".
void tracked(HtmlPage& page, long max)
{
    page.markup("<span class=\"box\"></span><span class=\"max\">").text("/").number(max).markup("</span>");
}

// A name longer than this many letters is written smaller, to fit its line.
constexpr std::size_t long_name = 24;

std::size_t code_points(std::string_view text)
{
    std::size_t count = 0;
    for (const char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void write_head(HtmlPage& page, const RolledCharacter& r, const FormOwner& owner)
{
    page.markup("<header class=\"head\">\n").element("h1 class=\"race\"", r.race->name.view()).markup("\n");
    page.markup("<div class=\"names\">");
    for (const auto& [label, name] : {std::pair{"Nimi:", owner.name}, std::pair{"Pelaaja:", owner.player}}) {
        page.markup("<p class=\"writein\">").text(label);
        page.markup(code_points(name) > long_name ? "<span class=\"line long\">" : "<span class=\"line\">");
        page.text(name).markup("</span></p>");
    }
    page.markup("</div>\n");
    if (r.notice_count > 0) {
        page.markup("<div class=\"notices\">");
        for (std::size_t i = 0; i < r.notice_count; ++i) page.element("p", r.notices[i].text);
        page.markup("</div>\n");
    }
    page.markup("</header>\n");
}

// A row of the attributes: the label, its value, a second figure after a
// slash where it has one, and what the sheet prints beside it.
void stat_row(HtmlPage& page, std::string_view label, long value, std::string_view extra = {},
              std::optional<long> second = {})
{
    page.markup("<tr>").element("th", label).markup("<td class=\"num\">").number(value);
    if (second) page.text(" / ").number(*second);
    page.markup("</td><td class=\"extra\" colspan=\"2\">").text(extra).markup("</td></tr>\n");
}

// A value's label, as the table of values gives it.
consteval std::string_view label(std::string_view key) { return sheet_value(key).label; }

// VOIMA to NOX as the text sheet orders them, each value in one column; KK
// and Kan on rows of their own under the values they go with.
void write_attributes(HtmlPage& page, const RolledCharacter& r)
{
    const Character& c = r.record;
    page.markup("<table class=\"attributes\">\n");
    page.markup("<colgroup><col class=\"label\"><col class=\"value\"><col><col></colgroup>\n");
    page.markup("<tbody>\n");
    stat_row(page, label("voima_total"), r.voima_total, r.damage_bonus);
    page.markup("<tr class=\"tracked\">").element("th class=\"sub\"", label("kk_total")).markup("<td class=\"num\">");
    tracked(page, c.kk_total);
    page.markup("</td><td colspan=\"2\"></td></tr>\n");
    stat_row(page, label("intellect"), c.intellect, r.intellect_pct);
    page.markup("<tr>").element("th class=\"sub\"", label("carry_kg"));
    page.markup("<td class=\"num\">").number(c.carry_kg);
    page.markup("</td><td class=\"extra\" colspan=\"2\">").text(sheet_value("carry_kg").unit).markup("</td></tr>\n</tbody>\n");

    page.markup("<tbody>\n<tr><td></td><td></td>");
    page.element("th class=\"col\"", "Onn.").element("th class=\"col\"", "Vast.");
    page.markup("</tr>\n");
    const std::array<std::pair<std::string_view, std::int16_t>, 4> elements{
        {{label("air"), c.air}, {label("water"), c.water}, {label("fire"), c.fire}, {label("earth"), c.earth}}};
    for (std::size_t e = 0; e < elements.size(); ++e) {
        page.markup("<tr>").element("th", elements[e].first);
        for (long value : {elements[e].second, c.success[e], c.resist[e]}) {
            page.element("td class=\"num\"", value);
        }
        page.markup("</tr>\n");
    }
    page.markup("</tbody>\n<tbody>\n");

    // The rest of the rolled values, one a row; the movement with its second figure.
    constexpr std::size_t move = sheet_value_index("move");
    for (std::size_t i = sheet_value_index("earth") + 1; i < sheet_values.size(); ++i) {
        const SheetValue& v = sheet_values[i];
        if (v.section != Section::rolled) break;
        if (v.kind != ValueKind::number) continue;
        const bool second = i == move && r.has_move_second;
        stat_row(page, v.label, read_number(v.source, r), {}, second ? std::optional<long>(c.move_second) : std::nullopt);
    }
    page.markup("</tbody>\n</table>\n");
}

// The location die, then a row per location with a box beside each maximum;
// a group's boxes, one a part, take a row of their own under its name.
void write_locations(HtmlPage& page, const RolledCharacter& r)
{
    page.markup("<table class=\"locations\">\n<colgroup><col class=\"roll\"><col><col class=\"points\"></colgroup>\n");
    page.markup("<thead><tr>").element("th class=\"roll\"", r.race->location_die.view());
    page.markup("<td></td><td></td></tr></thead>\n");
    page.markup("<tbody>\n");
    for (const HitLocation& l : r.locations) {
        page.markup(l.parts > 1 ? "<tr class=\"group\">" : "<tr>").element("td class=\"roll\"", l.roll);
        page.markup("<td class=\"name\">").text(l.name);
        if (l.vital) page.text(" ").element("span class=\"vital\"", "*");
        page.markup("</td>");
        if (l.parts > 1) {
            page.markup("<td></td></tr>\n<tr class=\"parts\"><td></td><td class=\"points\" colspan=\"2\">");
        }
        if (l.parts == 1) page.markup("<td class=\"points\">");
        for (int part = 0; part < l.parts; ++part) {
            page.markup("<span class=\"part\">");
            tracked(page, l.points);
            page.markup("</span>");
        }
        page.markup("</td></tr>\n");
    }
    page.markup("</tbody>\n</table>\n");
}

// A row of a label and its figures, each with its unit: the values from
// `first` on that share first's label.
std::size_t figure_row(HtmlPage& page, std::size_t first, const RolledCharacter& r)
{
    const SheetValue& v = sheet_values[first];
    if (v.tracked) {
        page.markup("<tr class=\"tracked\">").element("th", v.label).markup("<td>");
        tracked(page, read_number(v.source, r));
        page.markup("</td></tr>\n");
        return first + 1;
    }
    page.markup("<tr>").element("th", v.label).markup("<td>");
    std::size_t i = first;
    for (; i < sheet_values.size() && sheet_values[i].label.view() == v.label.view(); ++i) {
        const SheetValue& part = sheet_values[i];
        if (i > first) page.text(" ");
        page.number(read_number(part.source, r));
        if (!part.unit.empty()) page.text(" ").text(part.unit);
        if (!part.note.empty()) page.text(" ").text(part.note);
    }
    page.markup("</td></tr>\n");
    return i;
}

// The figures of the values from `first` to `last`; a text among them has a row of its own elsewhere.
void figure_rows(HtmlPage& page, std::size_t first, std::size_t last, const RolledCharacter& r)
{
    for (std::size_t i = first; i <= last;) {
        i = sheet_values[i].kind == ValueKind::number ? figure_row(page, i, r) : i + 1;
    }
}

// A row holding one line of the sheet as it stands.
void line_row(HtmlPage& page, std::string_view line)
{
    page.markup("<tr>").markup("<td colspan=\"2\">").text(line).markup("</td></tr>\n");
}

// The former life beside the body's figures, then the race's own lines.
void write_life(HtmlPage& page, const RolledCharacter& r)
{
    const std::string_view life_table = "<table>\n<colgroup><col class=\"label\"><col></colgroup>\n<tbody>\n";
    page.markup("<div class=\"band life\">\n").markup(life_table);
    // The trade's row has the width of both columns: "metsästäjä/keräilijä (työtön)" needs it.
    page.markup("<tr><td class=\"line\" colspan=\"2\">").text(label("profession")).text(": ").element("b", r.profession);
    if (r.unemployed) page.text(" ").text(label("unemployed"));
    page.markup("</td></tr>\n");
    figure_rows(page, sheet_value_index("profession_skill"), sheet_value_index("food_total_g"), r);
    if (!r.equipment.empty()) line_row(page, r.equipment);
    page.markup("</tbody>\n</table>\n").markup(life_table);
    figure_rows(page, sheet_value_index("height_cm"), sheet_value_index("knowledge_pct"), r);
    for (std::size_t i = 0; i < r.race_line_count; ++i) line_row(page, r.race_lines[i].text);
    page.markup("</tbody>\n</table>\n</div>\n");
}

}  // namespace

std::string sheets_title(const RaceProfile& race, std::uint16_t first_seed, std::uint32_t count)
{
    std::string title(race.name.view());
    if (count <= 1) return title.append(" · Siemen: ").append(std::to_string(first_seed));
    const auto last_seed = static_cast<std::uint16_t>(first_seed + count - 1);
    return title.append(" · Siemenet: ").append(std::to_string(first_seed)).append("–").append(std::to_string(last_seed));
}

// The head waits for the first character, whose race and seed a document
// without a title of its own is named for.
void HtmlSheetWriter::write_document_head()
{
    HtmlPage page(buffer_);
    // On a phone the form reflows to the screen's width.
    page.begin_document({.title = title_, .style = sheet_style, .viewport = true});
    if (!links_.empty()) {
        page.markup("<nav class=\"links\">");
        for (const ScreenLink& link : links_) {
            page.markup("<a href=\"").text(link.address).markup("\">").text(link.label).markup("</a>");
        }
        page.markup("</nav>\n");
    }
    head_written_ = true;
}

void HtmlSheetWriter::write(const RolledCharacter& character)
{
    write_form(character, {.name = {}, .player = {}, .program = program_, .version = version_});
}

void HtmlSheetWriter::write_form(const RolledCharacter& character, const FormOwner& owner)
{
    if (!head_written_) {
        if (title_.empty()) title_ = sheets_title(*character.race, character.seed, 1);
        write_document_head();
    }
    HtmlPage page(buffer_);
    page.markup("<section class=\"sheet\">\n");
    write_head(page, character, owner);
    page.markup("<div class=\"band\">\n");
    write_attributes(page, character);
    write_locations(page, character);
    page.markup("</div>\n");
    write_life(page, character);
    page.markup("<footer class=\"foot\">").element("p class=\"skill\"", character.weapon_skill);
    page.markup("<p class=\"imprint\">");
    page.text(owner.program).text(" ").text(owner.version).text(" · Siemen: ").number(character.seed);
    page.markup("</p></footer>\n");
    page.markup("</section>\n");
}

void HtmlSheetWriter::end()
{
    if (!head_written_) {
        if (title_.empty()) title_ = std::string(program_).append(" ").append(version_);
        write_document_head();
    }
    HtmlPage(buffer_).end_document();
    buffer_.flush();
}

}  // namespace hahmot
