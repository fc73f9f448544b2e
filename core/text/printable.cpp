/*
 * Walks the text one UTF-8 character at a time, copying what can be shown and escaping the rest;
 * the column count runs on that escaped result.
 */
#include "core/text/printable.hpp"

#include "core/text/utf8.hpp"

namespace hahmot {

namespace {

// The C1 control characters U+0080 to U+009F: some terminals act on them
// as on an escape sequence.
bool is_c1_control(std::string_view character)
{
    // U+0080 to U+009F are encoded as C2 80 to C2 9F. No lower bound is tested, since utf8_length
    // has already required a continuation byte.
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
        const std::size_t length = utf8_length(text.substr(i));
        const auto byte = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            escape(byte, shown);
            // Skipping a single byte lets a valid character right after a broken one still be
            // recognised.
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
    // Escapes count at their written width: a tab shows as \t and takes two columns, while "ä"
    // takes one.
    for (const char ch : printable(text)) columns += is_utf8_continuation(static_cast<unsigned char>(ch)) ? 0 : 1;
    return columns;
}

}  // namespace hahmot
