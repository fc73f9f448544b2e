// The menu and its prompt: the first byte picks the program (lowest bit), the
// locale's encoding (next bit) and whether reading past the end of the input
// ends it or fails (the bit above); the rest is standard input to a run with
// no options. Whatever the input, the output is the menu one or more times,
// then one sheet, the thanks screen, the goodbye line or, where the input ran
// out, a line end; and it is the outcome a small model of the prompt expects.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <istream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_run.hpp"

namespace {

using namespace hahmot;
using hahmot::fuzzing::check;

// The menu as show_menu prints it, built from the program's own menu data.
std::string menu_text(const Menu& menu, Encoding encoding)
{
    std::string text = std::string(menu.banner) + "\n\nValitse hahmo\n-------------\n\n";
    for (std::size_t n = 1; n <= menu.entries.size(); ++n) {
        if (n < 10) text += ' ';
        text.append(std::to_string(n)).append(" = ").append(menu.entries[n - 1].label).append("\n");
    }
    text += menu.prompt;
    return encode(text, encoding);
}

std::string thanks_text(const Menu& menu, Encoding encoding)
{
    std::ostringstream out;
    Console console(out, encoding, false);
    menu.show_thanks(console);
    return out.str();
}

// The sheet of the n-th race (from 1) as --race and --seed print it, seeded
// as the menu seeds it: by the pinned clock's low 16 bits.
std::string race_sheet(const ConsoleVolume& program, std::size_t n, const Platform& platform)
{
    const std::string seed = std::to_string(fuzzing::clock_seconds & 0xFFFF);
    const fuzzing::Outcome sheet = fuzzing::run_program(program, {"--race", std::to_string(n), "--seed", seed}, "", platform);
    check(sheet.status == exit_ok && sheet.err.empty() && !sheet.out.empty());
    return sheet.out;
}

// Input whose every read past its end fails, as a file buffer's does when read() fails.
class FailingInput : public std::streambuf {
public:
    explicit FailingInput(std::string_view text) : text_(text)
    {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

    static std::error_code error() { return {EIO, std::system_category()}; }

protected:
    int_type underflow() override { throw std::ios_base::failure("read", error()); }

private:
    std::string text_;
};

struct Expected {
    std::size_t menus = 0;
    std::optional<std::size_t> choice;  // index into the menu's entries; none at end of input
    std::size_t unread = 0;  // bytes left at the end of the input when a choice was made
};

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; }

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// The prompt as its users see it: blanks are skipped, a signed whole number
// chooses the entry it numbers (anything else after it stays for the next
// prompt), and a line that does not start with a number is thrown away. An
// input that fails ends the run wherever the prompt looks past its end.
Expected expected_session(std::string_view input, std::size_t entries, bool fails)
{
    Expected expected;
    std::size_t pos = 0;
    const auto ran_out = [&] { return pos == input.size(); };
    for (;;) {
        ++expected.menus;
        while (!ran_out() && is_blank(input[pos])) ++pos;
        if (ran_out()) return expected;
        bool negative = false;
        if (input[pos] == '+' || input[pos] == '-') negative = input[pos++] == '-';
        if (ran_out() || !is_digit(input[pos])) {
            const std::size_t line_end = input.find('\n', pos);
            if (fails && line_end == std::string_view::npos) return expected;
            pos = line_end == std::string_view::npos ? input.size() : line_end + 1;
            continue;
        }
        std::size_t value = 0;
        for (; !ran_out() && is_digit(input[pos]); ++pos) {
            value = value * 10 + static_cast<std::size_t>(input[pos] - '0');
            if (value > entries) value = entries + 1;  // out of range however long the number goes on
        }
        if (fails && ran_out()) return expected;
        if (!negative && value >= 1 && value <= entries) {
            expected.choice = value - 1;
            expected.unread = input.size() - pos;
            return expected;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const ConsoleVolume& program = fuzzing::console_volume_for(data[0]);
    const Encoding encoding = (data[0] & 2) == 0 ? Encoding::utf8 : Encoding::cp437;
    const bool fails = (data[0] & 4) != 0;
    const Platform platform = fuzzing::pinned(encoding);
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    FailingInput failing(input);
    std::istream failing_in(&failing);
    std::istringstream ending_in{std::string(input)};
    std::istream& in = fails ? static_cast<std::istream&>(failing_in) : ending_in;
    const fuzzing::Outcome outcome = fuzzing::run_program(program, {}, in, platform);
    check(outcome.status == exit_ok || outcome.status == exit_no_character);

    const Menu& menu = program.menu;
    const std::string menu_once = menu_text(menu, encoding);
    std::size_t menus = 0;
    std::string_view rest = outcome.out;
    while (rest.starts_with(menu_once)) {
        rest.remove_prefix(menu_once.size());
        ++menus;
    }
    check(menus >= 1);

    // What follows the menus says what was chosen.
    std::optional<std::size_t> chosen;
    if (rest == "\n") {
        check(outcome.status == exit_no_character);
        const std::string read_error =
            std::string(program.volume.command) + ": read error: " + FailingInput::error().message() + "\n";
        check(outcome.err == (fails ? read_error : ""));
    } else {
        check(outcome.status == exit_ok && outcome.err.empty());
        std::size_t races_before = 0;
        for (std::size_t i = 0; i < menu.entries.size() && !chosen; ++i) {
            const MenuEntry& entry = menu.entries[i];
            switch (entry.action) {
            case MenuEntry::Action::race:
                ++races_before;
                if (rest.starts_with(encode(program.text_layouts.of(*entry.race).header, encoding))) {
                    check(rest == race_sheet(program, races_before, platform));
                    chosen = i;
                }
                break;
            case MenuEntry::Action::thanks:
                if (rest == thanks_text(menu, encoding)) chosen = i;
                break;
            case MenuEntry::Action::quit:
                if (rest == encode(goodbye_line, encoding)) chosen = i;
                break;
            }
        }
        check(chosen.has_value());
    }

    const Expected expected = expected_session(input, menu.entries.size(), fails);
    check(menus == expected.menus);
    check(chosen == expected.choice);
    // A choice leaves what follows its number for whoever reads the input next.
    const std::streamsize unread = in.rdbuf()->in_avail();
    check(!chosen || unread == static_cast<std::streamsize>(expected.unread));
    return 0;
}
