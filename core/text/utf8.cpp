/*
 * Holds two ways of reading UTF-8. utf8_length validates strictly and next_code_point relies on
 * it, while code_points accepts any bytes and still moves forward on each step.
 */
#include "core/text/utf8.hpp"

namespace hahmot {

std::size_t utf8_length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unconditionally, so text must not be empty.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Narrowing the second byte rejects overlong forms (after E0 and F0), surrogates (after
        // ED) and points beyond U+10FFFF (after F4).
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first, so that byte(1) is not read past the end.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!is_utf8_continuation(byte(i))) return 0;
    }
    return length;
}

std::optional<char32_t> next_code_point(std::string_view text, std::size_t& at)
{
    const std::size_t length = utf8_length(text.substr(at));
    if (length == 0) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The shift leaves the lead byte's payload bits: for C3 A4, C3 & 1F = 3, then 3 << 6 | 24
    // gives E4, "ä".
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) point = point << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += length;
    return point;
}

std::vector<char32_t> code_points(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A stray continuation byte counts as a one-byte character.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t k = 1;
        // A character cut short at the end yields a point from the bytes there are.
        for (; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += k;
    }
    return points;
}

}  // namespace hahmot
