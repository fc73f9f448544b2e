/*
 * Shows a numbered menu on a console and turns what is typed into one of its entries. Each round
 * of choose_from_menu prints the whole menu, reads one number through read_number, and starts over
 * when the input is no number or not on the menu. Text after a number stays in the stream buffer
 * for the next round, so with five entries the line "99 2" is refused once and then selects entry
 * 2. End of input and read errors end the loop and go back to the caller as results.
 */
#include "console/menu.hpp"

#include <ios>
#include <string>
#include <utility>

namespace hahmot {

namespace {

constexpr long clamp_limit = 100000;

bool is_blank(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; }

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

void discard_line(std::streambuf& buf)
{
    for (int ch = buf.sbumpc(); ch != std::char_traits<char>::eof() && ch != '\n'; ch = buf.sbumpc()) {
    }
}

void print_menu(const Menu& menu, Console& out)
{
    out.put_text(menu.banner);
    out.end_line();
    out.put_text("\nValitse hahmo\n");
    out.put_text("-------------\n\n");
    for (std::size_t i = 0; i < menu.entries.size(); ++i) out.put_text(menu_line(i + 1, menu.entries[i]));
    out.put_text(menu.prompt);
    out.flush();
}

}  // namespace

std::string menu_line(std::size_t number, const MenuEntry& entry)
{
    std::string line(number < 10 ? 1 : 0, ' ');
    line.append(std::to_string(number)).append(" = ").append(entry.label).append("\n");
    return line;
}

ReadResult read_number(std::istream& in)
{
    try {
        std::streambuf* buf = in.rdbuf();
        constexpr int eof = std::char_traits<char>::eof();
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
            // The offending character is still unread here; left in place, it would make
            // choose_from_menu fail on it again without end.
            discard_line(*buf);
            return {ReadResult::Kind::not_a_number};
        }
        long value = 0;
        for (; ch != eof && is_digit(ch); ch = buf->snextc()) {
            // Digits past the limit are still consumed but not added, so none is left for the next
            // read and the value cannot overflow: 1234567 stops at 123456 and is then clamped to
            // 100000.
            if (value < clamp_limit) value = value * 10 + (ch - '0');
        }
        if (value > clamp_limit) value = clamp_limit;
        return {ReadResult::Kind::number, negative ? -value : value};
    } catch (const std::ios_base::failure& failure) {
        // A file buffer throws when read() fails (a closed descriptor, a directory).
        in.setstate(std::ios::badbit);
        return {ReadResult::Kind::read_error, 0, failure.code().message()};
    }
}

MenuChoice choose_from_menu(const Menu& menu, std::istream& in, Console& out)
{
    for (;;) {
        print_menu(menu, out);
        ReadResult read = read_number(in);
        switch (read.kind) {
        case ReadResult::Kind::end_of_input: return {MenuChoice::Kind::end_of_input};
        case ReadResult::Kind::read_error: return {MenuChoice::Kind::read_error, nullptr, std::move(read.error)};
        case ReadResult::Kind::not_a_number: continue;
        case ReadResult::Kind::number: break;
        }
        if (read.value < 1 || read.value > static_cast<long>(menu.entries.size())) continue;
        // Points into the array behind menu.entries, which must outlive the choice.
        return {MenuChoice::Kind::entry, &menu.entries[static_cast<std::size_t>(read.value - 1)]};
    }
}

}  // namespace hahmot
