#include "core/sheet/text_sheet.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "core/rules/sheet_values.hpp"
#include "core/sheet/output_buffer.hpp"

namespace hahmot {

namespace {

// Sheets are written in batches of this much. 65,536 sheets passed through
// a pipe in 8 KiB writes, as the stream makes them, take twice as long as in
// larger writes; and half of the 64 KiB a pipe holds lets the reader empty
// one batch while the next is made.
constexpr std::size_t batch_bytes = 32 * 1024;

// A sheet's text, built in place in a string and handed to the console
// whole: a sheet has a hundred fields, and a write to the stream, or even
// std::string::append, costs more than copying the few bytes of one. The
// string's size is the room to write in, kept from sheet to sheet.
class SheetText {
public:
    /// Write into text after its first used bytes.
    SheetText(std::string& text, std::size_t used)
        : text_(text), at_(text.data() + used), end_(text.data() + text.size())
    {
    }

    /// The bytes of the string written so far.
    std::size_t used() const { return static_cast<std::size_t>(at_ - text_.data()); }

    void put_text(std::string_view utf8)
    {
        make_room(utf8.size());
        copy_short(utf8.data(), utf8.size(), at_);
        at_ += utf8.size();
    }
    void put_int(std::int16_t value) { put_long(value); }
    void put_long(std::int32_t value)
    {
        constexpr std::size_t longest = 11;  // "-2147483648"
        make_room(longest);
        at_ = std::to_chars(at_, at_ + longest, value).ptr;
    }
    void end_line() { put_text("\n"); }

private:
    static constexpr std::size_t typical_sheet = 1024;

    void make_room(std::size_t bytes)
    {
        if (static_cast<std::size_t>(end_ - at_) < bytes) grow(bytes);
    }
    // Out of line, so that the writes stay small enough to be inlined.
    [[gnu::noinline]] void grow(std::size_t bytes)
    {
        const std::size_t used = this->used();
        text_.resize(std::max(2 * text_.size(), used + bytes + typical_sheet));
        at_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string& text_;
    char* at_;
    char* end_;
};

// A text of the sheet made at compile time from the labels and units of the
// table of values, so that writing it costs what a literal does.
struct Cell {
    std::array<char, 48> chars{};
    std::size_t size = 0;

    constexpr operator std::string_view() const { return {chars.data(), size}; }
};

consteval Cell joined(std::initializer_list<std::string_view> parts)
{
    Cell cell;
    for (std::string_view part : parts) {
        for (const char ch : part) cell.chars.at(cell.size++) = ch;
    }
    return cell;
}

consteval std::string_view label(std::string_view key) { return sheet_value(key).label; }
consteval std::string_view unit(std::string_view key) { return sheet_value(key).unit; }

// A label of the left column, padded to nine letters, then ": ".
consteval Cell left(std::string_view key)
{
    std::size_t letters = 0;
    for (const char ch : label(key)) letters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return joined({label(key), std::string_view("         ").substr(letters < 9 ? letters : 9), ": "});
}

// A figure of the right-hand column: its label before it, its unit after.
consteval Cell lead(std::string_view key) { return joined({label(key), " "}); }
consteval Cell after(std::string_view key) { return joined({" ", unit(key)}); }

constexpr Cell voima_cell = left("voima_total");
constexpr Cell kk_cell = joined({"             \t         ", label("kk_total"), "    /"});
constexpr Cell aly_cell = left("intellect");
constexpr Cell kan_unit = after("carry_kg");
constexpr Cell ilma_cell = left("air");
constexpr Cell vesi_cell = left("water");
constexpr Cell tuli_cell = left("fire");
constexpr Cell maa_cell = left("earth");
constexpr Cell profession_cell = joined({label("profession"), ": "});
constexpr Cell unemployed_cell = joined({" ", label("unemployed")});
constexpr Cell skill_cell = lead("profession_skill");
constexpr Cell food_cell = lead("food_days");
constexpr Cell food_days_unit = joined({" ", unit("food_days"), " "});
constexpr Cell food_unit = after("food_total_g");
constexpr Cell vast_cell = joined({"\n", left("resistance")});
constexpr Cell magia_cell = left("magic");
constexpr Cell kesto_cell = left("endurance");
constexpr Cell os_cell = left("hit_pct");
constexpr Cell vato_cell = left("dodge_pct");
constexpr Cell nopeus_cell = left("speed");
constexpr Cell koko_cell = left("size");
constexpr Cell liik_cell = left("move");
constexpr Cell zox_cell = left("zox_figure");
constexpr Cell nox_cell = left("nox_figure");
constexpr Cell height_cell = lead("height_cm");
constexpr Cell height_unit = after("height_cm");
constexpr Cell weight_cell = lead("weight_kg");
constexpr Cell weight_unit = after("weight_kg");
constexpr Cell eat_cell = lead("eat_g_per_day");
constexpr Cell eat_unit = after("eat_g_per_day");
constexpr Cell drink_cell = lead("drink_dl_per_day");
constexpr Cell drink_unit = after("drink_dl_per_day");
constexpr Cell reach_cell = lead("reach_cm");
constexpr Cell reach_unit = joined({" ", unit("reach_cm"), " ", sheet_value("reach_cm").note});
constexpr Cell spells_cell = joined({label("spells"), "     /"});
constexpr Cell literacy_cell = lead("literacy_pct");
constexpr Cell knowledge_cell = lead("knowledge_pct");

bool names(const auto& rolls, std::string_view roll)
{
    for (const auto& r : rolls) {
        if (r.view() == roll) return true;
    }
    return false;
}

// The texts right-aligned in five columns: " (+0)" under "(-d6)".
void put_aligned(std::string_view text, SheetText& out)
{
    if (!text.empty() && text.size() < 5) out.put_text(std::string_view("     ").substr(text.size()));
    out.put_text(text);
}

// The hit-location column of the rows MAGIA to NOX: a location a row, its
// name, vital mark and a maximum after "/", a group's name on one row and
// its maxima on the row under it; an empty row as tabs. Every cell but the
// ZOX row's ends with a tab; the ZOX row's race-only lines follow at once.
class LocationColumn {
public:
    LocationColumn(const RolledCharacter& r, const TextLayout& layout) : r_(r), layout_(layout) {}

    /// The cell of row `row` (MAGIA is 0, ZOX 7, NOX 8), after the row's value.
    void put_row(std::size_t row, SheetText& out)
    {
        constexpr std::size_t zox_row = 7;
        constexpr std::size_t liik_nop_row = 6;
        const bool empty = next_ == r_.locations.count;
        if (empty && row == zox_row) return;
        if (row == liik_nop_row && r_.has_move_second) {
            out.put_text(" / ");
            out.put_int(r_.record.move_second);
            out.put_text("\t");
        } else {
            out.put_text("\t\t");
        }
        const std::string_view end = row == zox_row ? "" : "\t";
        if (empty) {
            out.put_text("\t\t\t");
            return;
        }
        const HitLocation& location = r_.locations.items[next_];
        if (parts_pending_) {
            for (int part = 0; part < location.parts; ++part) {
                out.put_text(part == 0 ? "/" : "\t/");
                out.put_int(location.points);
            }
            out.put_text(end);
            parts_pending_ = false;
            ++next_;
            return;
        }
        out.put_text(location.roll);
        out.put_text(" = ");
        out.put_text(location.name);
        if (names(layout_.space_after_name, location.roll)) out.put_text(" ");
        if (location.vital) out.put_text(names(layout_.mark_after_tab, location.roll) ? "\t*" : " *");
        if (location.parts > 1) {
            parts_pending_ = true;
        } else {
            out.put_text("\t/");
            out.put_int(location.points);
            ++next_;
        }
        out.put_text(end);
    }

private:
    const RolledCharacter& r_;
    const TextLayout& layout_;
    std::size_t next_ = 0;       // the location the next row shows
    bool parts_pending_ = false;  // the next row holds the maxima of a group
};

// An element row up to the tab before its right-hand column.
void print_element_row(std::string_view label, std::int16_t value, std::size_t element, const Character& c,
                       SheetText& out)
{
    out.put_text(label);
    out.put_int(value);
    out.put_text("\t\t");
    out.put_int(c.success[element]);
    out.put_text("\t");
    out.put_int(c.resist[element]);
    out.put_text("\t");
}

// A hit-location row up to its right-hand column.
void print_location_row(std::string_view label, std::int16_t value, LocationColumn& column, std::size_t row,
                        SheetText& out)
{
    out.put_text(label);
    out.put_int(value);
    column.put_row(row, out);
}

void print_notices(const RolledCharacter& r, const TextLayout& layout, SheetText& out)
{
    for (std::size_t i = 0; i < r.notice_count; ++i) {
        const Notice& notice = r.notices[i];
        out.put_text(notice.text);
        out.end_line();
        const bool blank = notice.kind == Notice::Kind::random_feature ? layout.blank_after_feature
                                                                        : layout.blank_after_armour;
        if (blank) out.end_line();
    }
}

// Write a character's sheet, the reference form of every format.
void append_sheet(const RolledCharacter& r, const TextLayout& layout, SheetText& out)
{
    const Character& c = r.record;
    LocationColumn column(r, layout);
    out.put_text(layout.header.view());
    print_notices(r, layout, out);

    out.put_text(voima_cell);
    out.put_int(r.voima_total);
    out.put_text("\t");
    put_aligned(r.damage_bonus, out);
    out.put_text(kk_cell);
    out.put_int(c.kk_total);
    out.end_line();

    out.put_text(aly_cell);
    out.put_int(c.intellect);
    out.put_text("\t");
    put_aligned(r.intellect_pct, out);
    out.put_text(layout.kan_lead.view());
    out.put_int(c.carry_kg);
    out.put_text(kan_unit);
    out.end_line();

    out.put_text("          \t\tOnn.  Vast.");
    out.end_line();

    print_element_row(ilma_cell, c.air, 0, c, out);
    out.put_text(profession_cell);
    out.put_text(r.profession);
    if (r.unemployed) out.put_text(unemployed_cell);
    out.end_line();

    print_element_row(vesi_cell, c.water, 1, c, out);
    out.put_text(skill_cell);
    out.put_int(c.profession_skill);
    out.end_line();

    print_element_row(tuli_cell, c.fire, 2, c, out);
    out.put_text(food_cell);
    out.put_long(c.food_days);
    out.put_text(food_days_unit);
    out.put_long(c.food_total_g);
    out.put_text(food_unit);
    out.end_line();

    print_element_row(maa_cell, c.earth, 3, c, out);
    out.put_text(r.equipment);
    out.end_line();

    out.put_text(vast_cell);
    out.put_int(c.resistance);
    out.put_text("\t\t");
    out.put_text(r.race->location_die.view());
    out.put_text("\t\t\t");
    out.put_text(height_cell);
    out.put_int(c.height_cm);
    out.put_text(height_unit);
    out.end_line();

    print_location_row(magia_cell, c.magic, column, 0, out);
    out.put_text(weight_cell);
    out.put_int(c.weight_kg);
    out.put_text(weight_unit);
    out.end_line();

    print_location_row(kesto_cell, c.endurance, column, 1, out);
    out.put_text(eat_cell);
    out.put_int(c.eat_g_per_day);
    out.put_text(eat_unit);
    out.end_line();

    print_location_row(os_cell, c.hit_pct, column, 2, out);
    out.put_text(drink_cell);
    out.put_int(c.drink_dl_per_day);
    out.put_text(drink_unit);
    out.end_line();

    print_location_row(vato_cell, c.dodge_pct, column, 3, out);
    out.put_text(reach_cell);
    out.put_int(c.reach_cm);
    out.put_text(reach_unit);
    out.end_line();

    print_location_row(nopeus_cell, c.speed, column, 4, out);
    out.put_text(spells_cell);
    out.put_int(c.spells);
    out.end_line();

    print_location_row(koko_cell, c.size, column, 5, out);
    out.put_text(literacy_cell);
    out.put_int(c.literacy_pct);
    out.end_line();

    print_location_row(liik_cell, c.move, column, 6, out);
    out.put_text(knowledge_cell);
    out.put_int(c.knowledge_pct);
    out.end_line();

    print_location_row(zox_cell, r.zox_figure, column, 7, out);
    out.put_text(layout.zox_row_lead.view());
    for (std::size_t i = 0; i < r.race_line_count; ++i) {
        out.put_text(layout.race_line_lead.view());
        out.put_text(r.race_lines[i].text);
    }
    out.end_line();

    print_location_row(nox_cell, r.nox_figure, column, 8, out);
    out.put_text(r.weapon_skill);
    out.end_line();
}

}  // namespace

const TextLayout& TextLayouts::of(const RaceProfile& race) const
{
    for (const RaceTextLayout& entry : races) {
        if (entry.race == &race) return *entry.layout;
    }
    return *races.front().layout;  // unreachable for the races of the layouts
}

std::string text_sheet(const RolledCharacter& character, const TextLayout& layout)
{
    std::string text;
    SheetText out(text, 0);
    append_sheet(character, layout, out);
    text.resize(out.used());
    return text;
}

std::string_view text_sheet(const RolledCharacter& character, const TextLayout& layout, std::string& room)
{
    SheetText out(room, 0);
    append_sheet(character, layout, out);
    return {room.data(), out.used()};
}

void TextSheetWriter::write(const RolledCharacter& character)
{
    SheetText out(text_, used_);
    if (!first_) out.put_text("\f\n");
    first_ = false;
    append_sheet(character, layouts_.of(*character.race), out);
    used_ = out.used();
    // On a terminal each sheet is shown as soon as it is made.
    if (used_ >= batch_bytes || out_.flushes_lines()) write_batch();
}

void TextSheetWriter::end() { write_batch(); }

void TextSheetWriter::write_batch()
{
    out_.put_lines(std::string_view(text_.data(), used_));
    used_ = 0;
}

}  // namespace hahmot
