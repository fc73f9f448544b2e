/*
 * Prints a menu, reads a number and carries out one valid choice, asking again after text or a
 * number that is not on the menu. Input is read straight from the stream buffer, so only the bytes
 * that belong to the number, or to a rejected line, are consumed. End of input ends the loop with
 * an outcome of its own.
 */
#include "menu.hpp"

#include <string>

namespace hahmot {

namespace {

constexpr long clamp_limit = 100000;

bool is_blank(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; }

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

void discard_line(std::streambuf& buf)
{
    // The line end itself is consumed too, so the next read starts on a fresh line.
    for (int ch = buf.sbumpc(); ch != std::char_traits<char>::eof() && ch != '\n'; ch = buf.sbumpc()) {
    }
}

void print_menu(const Menu& menu, Console& out)
{
    out.put_text(menu.banner);
    out.end_line();
    out.put_text("\nValitse hahmo\n");
    out.put_text("-------------\n");
    for (const MenuEntry& entry : menu.entries) out.put_text(entry.line);
    out.put_text(menu.prompt);
    out.flush();
}

}  // namespace

ReadResult read_number(std::istream& in)
{
    std::streambuf* buf = in.rdbuf();
    constexpr int eof = std::char_traits<char>::eof();
    // sgetc looks at a byte without taking it and snextc moves on first, so the byte after the
    // number stays in the buffer.
    int ch = buf->sgetc();
    while (ch != eof && is_blank(ch)) ch = buf->snextc();
    if (ch == eof) {
        in.setstate(std::ios::eofbit);
        return {ReadResult::Kind::end_of_input};
    }
    bool negative = false;
    if (ch == '+' || ch == '-') {
        negative = ch == '-';
        ch = buf->snextc();
    }
    if (!is_digit(ch)) {
        discard_line(*buf);
        return {ReadResult::Kind::not_a_number};
    }
    long value = 0;
    for (; ch != eof && is_digit(ch); ch = buf->snextc()) {
        // Growth stops at six digits, so value cannot overflow; further digits are still consumed.
        // For 1234567 it stops at 123456, skips the 7 and is then clamped to 100000.
        if (value < clamp_limit) value = value * 10 + (ch - '0');
    }
    if (value > clamp_limit) value = clamp_limit;
    return {ReadResult::Kind::number, negative ? -value : value};
}

MenuOutcome show_menu(const Menu& menu, std::istream& in, Console& out, Dice& dice, const Clock& clock)
{
    for (;;) {
        print_menu(menu, out);
        const ReadResult read = read_number(in);
        if (read.kind == ReadResult::Kind::end_of_input) return MenuOutcome::end_of_input;
        if (read.kind == ReadResult::Kind::not_a_number) continue;
        // The rest of the line is still unread: with "99 2" on a short menu, 99 is refused and the
        // next round takes the 2.
        if (read.value < 1 || read.value > static_cast<long>(menu.entries.size())) continue;

        const MenuEntry& entry = menu.entries[static_cast<std::size_t>(read.value - 1)];
        switch (entry.action) {
        case MenuEntry::Action::race: {
            Character character;
            generate_character(*entry.race, character, dice, out, clock);
            break;
        }
        case MenuEntry::Action::thanks: menu.show_thanks(out); break;
        case MenuEntry::Action::quit:
            out.clear_screen();
            out.put_text(goodbye_line);
            out.flush();
            break;
        }
        return MenuOutcome::done;
    }
}

}  // namespace hahmot
