#include "core/sheet/printable.hpp"

namespace hahmot {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 character at the start of text, or 0 when its
// first byte starts none: a stray continuation, a byte never used, an
// overlong form, a surrogate, beyond U+10FFFF, or cut short.
std::size_t character_length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!is_continuation(byte(i))) return 0;
    }
    return length;
}

// The C1 control characters U+0080 to U+009F: some terminals act on them
// as on an escape sequence.
bool is_c1_control(std::string_view character)
{
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

void escape(unsigned char byte, std::string& shown)
{
    static constexpr char hex[] = "0123456789abcdef";
    shown += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
}

}  // namespace

std::string printable(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = character_length(text.substr(i));
        const auto byte = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            escape(byte, shown);
            ++i;
            continue;
        }
        const std::string_view character = text.substr(i, length);
        i += length;
        if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escape(byte, shown);
        } else if (is_c1_control(character)) {
            for (const char ch : character) escape(static_cast<unsigned char>(ch), shown);
        } else {
            shown += character;
        }
    }
    return shown;
}

std::size_t printable_columns(std::string_view text)
{
    std::size_t columns = 0;
    for (const char ch : printable(text)) columns += is_continuation(static_cast<unsigned char>(ch)) ? 0 : 1;
    return columns;
}

}  // namespace hahmot
