#include "core/stats/finnish_order.hpp"

#include <cstdint>

namespace hahmot {

namespace {

// The place of the character at text[at] in the Finnish order, and its length
// in bytes. Of UTF-8 beyond ASCII only å, ä and ö (either case) have a place
// of their own; anything else sorts after them, by its bytes.
struct Place {
    std::uint32_t rank;
    std::size_t bytes;
};

Place place_at(std::string_view text, std::size_t at)
{
    constexpr std::uint32_t letters = 0x100;  // after every space, punctuation mark and digit
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 'A' && byte <= 'Z') return {letters + (byte - 'A'), 1};
    if (byte >= 'a' && byte <= 'z') return {letters + (byte - 'a'), 1};
    if (byte < 0x80) {
        const bool digit = byte >= '0' && byte <= '9';
        return {digit ? 0x80u + byte : std::uint32_t{byte}, 1};
    }
    if (byte == 0xC3 && at + 1 < text.size()) {
        switch (static_cast<unsigned char>(text[at + 1])) {
        case 0xA5:  // å
        case 0x85:  // Å
            return {letters + 26, 2};
        case 0xA4:  // ä
        case 0x84:  // Ä
            return {letters + 27, 2};
        case 0xB6:  // ö
        case 0x96:  // Ö
            return {letters + 28, 2};
        default: break;
        }
    }
    return {letters + 29 + byte, 1};
}

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// The run of digits at text[at], without its leading zeros; at moves past it.
std::string_view number_at(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at])) ++at;
    std::string_view digits = text.substr(start, at - start);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

}  // namespace

bool finnish_before(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            const std::string_view x = number_at(a, i);
            const std::string_view y = number_at(b, j);
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            continue;
        }
        const Place x = place_at(a, i);
        const Place y = place_at(b, j);
        if (x.rank != y.rank) return x.rank < y.rank;
        i += x.bytes;
        j += y.bytes;
    }
    if (i < a.size() || j < b.size()) return i == a.size();  // a prefix comes first
    return a < b;  // equal but for case: a fixed order all the same
}

}  // namespace hahmot
