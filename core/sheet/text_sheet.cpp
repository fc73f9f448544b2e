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

void print_cell(const Cell& cell, const Character& c, SheetText& out)
{
    for (const CellItem& item : cell) {
        switch (item.kind) {
        case CellItem::Kind::end: return;
        case CellItem::Kind::text: out.put_text(item.text.view()); break;
        case CellItem::Kind::slot: out.put_int(c.location_points[item.slot]); break;
        case CellItem::Kind::field: out.put_int(c.*item.field); break;
        }
    }
}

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
void print_location_row(std::string_view label, std::int16_t value, const Cell& cell, const Character& c,
                        SheetText& out)
{
    out.put_text(label);
    out.put_int(value);
    print_cell(cell, c, out);
}

// Write a character's sheet, the reference form of every format.
void append_sheet(const RolledCharacter& r, SheetText& out)
{
    const RaceProfile& race = *r.race;
    const Character& c = r.record;
    const LocationCells& cells = race.cells;
    out.put_text(race.header_text.view());
    for (std::size_t i = 0; i < r.notice_count; ++i) out.put_text(r.notices[i]);

    out.put_text("VOIMA    : ");
    out.put_int(r.voima_total);
    out.put_text("\t");
    out.put_text(r.damage_bonus);
    out.put_text("             \t         KK    /");
    out.put_int(c.kk_total);
    out.end_line();

    out.put_text("ÄLY      : ");
    out.put_int(c.intellect);
    out.put_text("\t");
    out.put_text(r.intellect_pct);
    out.put_text(race.kan_lead.view());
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
    out.put_text(race.die_text.view());
    out.put_text("Pituus ");
    out.put_int(c.height_cm);
    out.put_text(" cm");
    out.end_line();

    print_location_row("MAGIA    : ", c.magic, cells.magia, c, out);
    out.put_text("Paino ");
    out.put_int(c.weight_kg);
    out.put_text(" Kg");
    out.end_line();

    print_location_row("KESTO    : ", c.endurance, cells.kesto, c, out);
    out.put_text("Syö/pvä ");
    out.put_int(c.eat_g_per_day);
    out.put_text(" g");
    out.end_line();

    print_location_row("OS%      : ", c.hit_pct, cells.os, c, out);
    out.put_text("Juo/pvä ");
    out.put_int(c.drink_dl_per_day);
    out.put_text(" dl");
    out.end_line();

    print_location_row("Vä/To%   : ", c.dodge_pct, cells.va_to, c, out);
    out.put_text("Ulottuvuus ");
    out.put_int(c.reach_cm);
    out.put_text(" cm + ase");
    out.end_line();

    print_location_row("NOPEUS   : ", c.speed, cells.nopeus, c, out);
    out.put_text("Loitsut     /");
    out.put_int(c.spells);
    out.end_line();

    print_location_row("KOKO     : ", c.size, cells.koko, c, out);
    out.put_text("Lukutaito (%) ");
    out.put_int(c.literacy_pct);
    out.end_line();

    print_location_row("LIIK.NOP.: ", c.move, cells.liik_nop, c, out);
    out.put_text("Yleistieto (%) ");
    out.put_int(c.knowledge_pct);
    out.end_line();

    print_location_row("ZOX      : ", r.zox_figure, cells.zox, c, out);
    for (std::size_t i = 0; i < r.zox_row_extra_count; ++i) out.put_text(r.zox_row_extras[i]);
    out.end_line();

    print_location_row("NOX      : ", r.nox_figure, cells.nox, c, out);
    out.put_text(r.weapon_skill);
    out.end_line();
}

}  // namespace

void write_text_sheet(const RolledCharacter& character, TextStream& out) { out.put_lines(text_sheet(character)); }

std::string text_sheet(const RolledCharacter& character)
{
    std::string text;
    SheetText out(text, 0);
    append_sheet(character, out);
    text.resize(out.used());
    return text;
}

void TextSheetWriter::write(const RolledCharacter& character)
{
    SheetText out(text_, used_);
    if (!first_) out.put_text("\f\n");
    first_ = false;
    append_sheet(character, out);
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
