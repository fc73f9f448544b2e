#include "core/sheet/json_escape.hpp"

#include <array>

namespace hahmot {

namespace {

// What each byte becomes inside a JSON string; empty for a byte written as it is.
constexpr std::array<std::string_view, 256> escapes = [] {
    // The escapes of the control characters that have no short one, by code: \u0000 to \u001f.
    constexpr std::string_view long_escapes =
        "\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\u0008\\u0009\\u000a\\u000b\\u000c\\u000d\\u000e\\u000f"
        "\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f";
    std::array<std::string_view, 256> table{};
    for (std::size_t ch = 0; ch < 0x20; ++ch) table[ch] = long_escapes.substr(6 * ch, 6);
    table['\b'] = "\\b";
    table['\t'] = "\\t";
    table['\n'] = "\\n";
    table['\f'] = "\\f";
    table['\r'] = "\\r";
    table['"'] = "\\\"";
    table['\\'] = "\\\\";
    return table;
}();

}  // namespace

// Runs of plain bytes are copied whole.
void append_json_string(OutputBuffer& out, std::string_view text)
{
    out.append('"');
    std::size_t plain = 0;  // the start of the run not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escape = escapes[static_cast<unsigned char>(text[i])];
        if (escape.empty()) [[likely]] continue;
        out.append(text.substr(plain, i - plain));
        out.append(escape);
        plain = i + 1;
    }
    out.append(text.substr(plain));
    out.append('"');
}

}  // namespace hahmot
