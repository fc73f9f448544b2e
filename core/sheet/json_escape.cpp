#include "core/sheet/json_escape.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace hahmot {

namespace {

// What a byte becomes inside a JSON string: its escape, or itself (size 0).
struct Escape {
    std::array<char, 6> chars{};
    std::uint8_t size = 0;
};

constexpr std::array<Escape, 256> escapes = [] {
    constexpr std::string_view hex = "0123456789abcdef";
    std::array<Escape, 256> table{};
    for (std::size_t ch = 0; ch < 0x20; ++ch) table[ch] = {{'\\', 'u', '0', '0', hex[ch >> 4], hex[ch & 15]}, 6};
    for (const auto& [ch, letter] : {std::pair{'\b', 'b'}, std::pair{'\t', 't'}, std::pair{'\n', 'n'},
                                     std::pair{'\f', 'f'}, std::pair{'\r', 'r'}, std::pair{'"', '"'},
                                     std::pair{'\\', '\\'}}) {
        table[static_cast<unsigned char>(ch)] = {{'\\', letter}, 2};
    }
    return table;
}();

// Each byte of a word that is a control character, '"' or '\' has its high
// bit set; bits above the lowest so set may be set for other bytes too.
constexpr std::uint64_t escaped_bytes(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto zero_bytes = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
    return ((word - 0x20 * ones) & ~word & highs) | zero_bytes(word ^ ('"' * ones)) | zero_bytes(word ^ ('\\' * ones));
}

// The text's bytes escaped into `to`, which has room for six bytes a byte of
// text; plain runs are copied eight bytes at a time. Returns the end.
char* escaped_into(char* to, std::string_view text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (end - at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, at, 8);
                std::memcpy(to, at, 8);
                const std::uint64_t escaped = escaped_bytes(word);
                if (escaped == 0) {
                    at += 8;
                    to += 8;
                    continue;
                }
                const auto plain = static_cast<std::size_t>(std::countr_zero(escaped) / 8);
                at += plain;
                to += plain;
                break;
            }
        }
        while (at != end && escapes[static_cast<unsigned char>(*at)].size == 0) *to++ = *at++;
        if (at == end) return to;
        const Escape& escape = escapes[static_cast<unsigned char>(*at++)];
        std::memcpy(to, escape.chars.data(), escape.chars.size());
        to += escape.size;
    }
}

// Texts are escaped a piece at a time into the buffer's room; a piece of a
// text is any run of its bytes, since every escape stands for one byte.
constexpr std::size_t piece = 1024;

}  // namespace

void append_json_string(OutputBuffer& out, std::string_view text)
{
    out.append('"');
    for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::string_view part = text.substr(at, piece);
        if (char* room = out.reserve(6 * part.size())) {
            out.commit(escaped_into(room, part));
            continue;
        }
        // A buffer that hands every byte on at once has no room to lend.
        for (const char ch : part) {
            const Escape& escape = escapes[static_cast<unsigned char>(ch)];
            out.append(escape.size == 0 ? std::string_view(&ch, 1) : std::string_view(escape.chars.data(), escape.size));
        }
    }
    out.append('"');
}

}  // namespace hahmot
