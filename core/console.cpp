#include "console.hpp"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace hahmot {

namespace {

// The second byte of each letter's two-byte UTF-8 form (all start 0xC3).
char cp437_byte(unsigned char utf8_second)
{
    switch (utf8_second) {
    case 0xA4: return '\x84';  // ä
    case 0xB6: return '\x94';  // ö
    case 0x84: return '\x8E';  // Ä
    case 0x96: return '\x99';  // Ö
    default: return 0;
    }
}

constexpr std::string_view clear_sequence = "\x1b[H\x1b[2J";

}  // namespace

std::string encode(std::string_view utf8, Encoding encoding)
{
    if (encoding == Encoding::utf8) return std::string(utf8);
    // Copied a run at a time between the letters: a batch of sheets has a
    // few letters in every thousand bytes.
    std::string out;
    out.reserve(utf8.size());
    std::size_t copied = 0;  // utf8's bytes before this are in out
    for (std::size_t at = utf8.find('\xC3'); at != std::string_view::npos && at + 1 < utf8.size();
         at = utf8.find('\xC3', at + 1)) {
        const char byte = cp437_byte(static_cast<unsigned char>(utf8[at + 1]));
        if (byte == 0) continue;
        out.append(utf8.substr(copied, at - copied));
        out += byte;
        copied = at + 2;
        ++at;
    }
    out.append(utf8.substr(copied));
    return out;
}

void Console::put_text(std::string_view utf8)
{
    if (encoding_ == Encoding::utf8 || utf8.find('\xC3') == std::string_view::npos) {
        out_.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    } else {
        const std::string encoded = encode(utf8, encoding_);
        out_.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    }
}

void Console::put_lines(std::string_view utf8)
{
    put_text(utf8);
    if (flushes_lines_) out_.flush();
}

void Console::put_int(std::int16_t value) { put_long(value); }

void Console::put_long(std::int32_t value)
{
    // to_chars skips the stream's locale and formatting state: plain decimal.
    std::array<char, 12> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out_.write(digits.data(), end - digits.data());
}

void Console::end_line()
{
    out_.put('\n');
    if (flushes_lines_) out_.flush();
}

void Console::flush() { out_.flush(); }

void Console::clear_screen()
{
    if (clears_) out_ << clear_sequence;
}

bool stdout_is_terminal() { return isatty(STDOUT_FILENO) != 0; }

bool term_can_clear()
{
    const char* term = std::getenv("TERM");
    return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

}  // namespace hahmot
