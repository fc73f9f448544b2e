#include "core/sheet/text_stream.hpp"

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

void TextStream::put_text(std::string_view utf8)
{
    if (encoding_ == Encoding::utf8 || utf8.find('\xC3') == std::string_view::npos) {
        out_.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    } else {
        const std::string encoded = encode(utf8, encoding_);
        out_.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    }
}

void TextStream::put_lines(std::string_view utf8)
{
    put_text(utf8);
    if (flushes_lines_) out_.flush();
}

void TextStream::end_line()
{
    out_.put('\n');
    if (flushes_lines_) out_.flush();
}

void TextStream::flush() { out_.flush(); }

}  // namespace hahmot
