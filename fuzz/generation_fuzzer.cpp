// One sheet of any race and seed, in either encoding: the first byte picks the
// program (lowest bit) and the encoding (next bit), the second the race, the
// next two the seed (low byte first). The sheet holds only the encoding's
// bytes and its number of lines, and code page 437 differs from UTF-8 only in
// the four letters it encodes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_run.hpp"

namespace {

using namespace hahmot;
using hahmot::fuzzing::check;

// The rows from VOIMA to NOX, with the blank line between the two blocks.
constexpr std::size_t sheet_rows = 18;
// At most a line for a random feature, one for natural armour and a blank one.
constexpr std::size_t max_notice_lines = 3;

// Whether every byte is printable ASCII, a tab, a line end or one of the four
// letters as the encoding writes them.
bool only_encoding_bytes(std::string_view text, Encoding encoding)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\t' || byte == '\n' || (byte >= 0x20 && byte < 0x7F)) continue;
        if (encoding == Encoding::cp437) {
            if (byte != 0x84 && byte != 0x94 && byte != 0x8E && byte != 0x99) return false;
            continue;
        }
        if (byte != 0xC3 || i + 1 == text.size()) return false;
        const auto next = static_cast<unsigned char>(text[++i]);
        if (next != 0xA4 && next != 0xB6 && next != 0x84 && next != 0x96) return false;
    }
    return true;
}

const RaceProfile& nth_race(const Program& program, std::size_t n)
{
    for (const MenuEntry& entry : program.menu.entries) {
        if (entry.action == MenuEntry::Action::race && --n == 0) return *entry.race;
    }
    __builtin_trap();
}

fuzzing::Outcome sheet(const Program& program, const std::string& race, const std::string& seed, Encoding encoding,
                       std::string_view format)
{
    const std::string encoding_name = encoding == Encoding::utf8 ? "utf8" : "cp437";
    // The locale's encoding is the other one, so that the option is seen to win.
    const Encoding locale = encoding == Encoding::utf8 ? Encoding::cp437 : Encoding::utf8;
    std::vector<std::string> options{"--race", race, "--seed", seed, "--encoding", encoding_name};
    if (format != "text") options.insert(options.end(), {"--format", std::string(format)});
    return fuzzing::run_program(program, options, "", fuzzing::pinned(locale));
}

void check_text(const Program& program, std::size_t race, const std::string& text, Encoding encoding)
{
    check(only_encoding_bytes(text, encoding));
    check(text.ends_with('\n'));
    const std::string_view header = nth_race(program, race).header_text;
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const auto header_lines = static_cast<std::size_t>(std::count(header.begin(), header.end(), '\n'));
    check(lines >= header_lines + sheet_rows && lines <= header_lines + max_notice_lines + sheet_rows);
    check(text.starts_with(encode(header, encoding)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 4> bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    const Program& program = fuzzing::program_for(bytes[0]);
    const Encoding encoding = (bytes[0] & 2) == 0 ? Encoding::utf8 : Encoding::cp437;
    const std::size_t race_number = bytes[1] % fuzzing::race_count(program) + 1;
    const std::string race = std::to_string(race_number);
    const std::string seed = std::to_string(bytes[2] | bytes[3] << 8);

    const fuzzing::Outcome text = sheet(program, race, seed, encoding, "text");
    check(text.status == exit_ok && text.err.empty());
    check_text(program, race_number, text.out, encoding);
    const fuzzing::Outcome utf8 = encoding == Encoding::utf8 ? text : sheet(program, race, seed, Encoding::utf8, "text");
    check(utf8.status == exit_ok && encode(utf8.out, encoding) == text.out);
    return 0;
}
