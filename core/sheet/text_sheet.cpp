#include "core/sheet/text_sheet.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace hahmot {

namespace {

// Sheets are written in batches of this much. 65,536 sheets passed through
// a pipe in 8 KiB writes, as the stream makes them, take twice as long as in
// larger writes; and half of the 64 KiB a pipe holds lets the reader empty
// one batch while the next is made.
constexpr std::size_t batch_bytes = 32 * 1024;

// Copies size bytes. Most texts on a sheet are a label or a cell of up to 16
// bytes, copied here in two moves that may overlap, as memcpy itself does
// once its call and the choice of its variant are paid for.
void copy_short(const char* from, std::size_t size, char* to)
{
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
    }
}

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

    out.put_text("VOIMA    : ");
    out.put_int(r.voima_total);
    out.put_text("\t");
    put_aligned(r.damage_bonus, out);
    out.put_text("             \t         KK    /");
    out.put_int(c.kk_total);
    out.end_line();

    out.put_text("ÄLY      : ");
    out.put_int(c.intellect);
    out.put_text("\t");
    put_aligned(r.intellect_pct, out);
    out.put_text(layout.kan_lead.view());
    out.put_int(c.carry_kg);
    out.put_text(" Kg");
    out.end_line();

    out.put_text("          \t\tOnn.  Vast.");
    out.end_line();

    print_element_row("ILMA     : ", c.air, 0, c, out);
    out.put_text("Ammatti: ");
    out.put_text(r.profession);
    if (r.unemployed) out.put_text(" (työtön)");
    out.end_line();

    print_element_row("VESI     : ", c.water, 1, c, out);
    out.put_text("Ammattitaito ");
    out.put_int(c.profession_skill);
    out.end_line();

    print_element_row("TULI     : ", c.fire, 2, c, out);
    out.put_text("Ruokaa ");
    out.put_long(c.food_days);
    out.put_text(" päiväksi ");
    out.put_long(c.food_total_g);
    out.put_text(" g");
    out.end_line();

    print_element_row("MAA      : ", c.earth, 3, c, out);
    out.put_text(r.equipment);
    out.end_line();

    out.put_text("\nVAST.    : ");
    out.put_int(c.resistance);
    out.put_text("\t\t");
    out.put_text(r.race->location_die.view());
    out.put_text("\t\t\t");
    out.put_text("Pituus ");
    out.put_int(c.height_cm);
    out.put_text(" cm");
    out.end_line();

    print_location_row("MAGIA    : ", c.magic, column, 0, out);
    out.put_text("Paino ");
    out.put_int(c.weight_kg);
    out.put_text(" Kg");
    out.end_line();

    print_location_row("KESTO    : ", c.endurance, column, 1, out);
    out.put_text("Syö/pvä ");
    out.put_int(c.eat_g_per_day);
    out.put_text(" g");
    out.end_line();

    print_location_row("OS%      : ", c.hit_pct, column, 2, out);
    out.put_text("Juo/pvä ");
    out.put_int(c.drink_dl_per_day);
    out.put_text(" dl");
    out.end_line();

    print_location_row("Vä/To%   : ", c.dodge_pct, column, 3, out);
    out.put_text("Ulottuvuus ");
    out.put_int(c.reach_cm);
    out.put_text(" cm + ase");
    out.end_line();

    print_location_row("NOPEUS   : ", c.speed, column, 4, out);
    out.put_text("Loitsut     /");
    out.put_int(c.spells);
    out.end_line();

    print_location_row("KOKO     : ", c.size, column, 5, out);
    out.put_text("Lukutaito (%) ");
    out.put_int(c.literacy_pct);
    out.end_line();

    print_location_row("LIIK.NOP.: ", c.move, column, 6, out);
    out.put_text("Yleistieto (%) ");
    out.put_int(c.knowledge_pct);
    out.end_line();

    print_location_row("ZOX      : ", r.zox_figure, column, 7, out);
    out.put_text(layout.zox_row_lead.view());
    for (std::size_t i = 0; i < r.race_line_count; ++i) {
        out.put_text(layout.race_line_lead.view());
        out.put_text(r.race_lines[i].text);
    }
    out.end_line();

    print_location_row("NOX      : ", r.nox_figure, column, 8, out);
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
