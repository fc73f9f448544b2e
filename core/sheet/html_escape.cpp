#include "core/sheet/html_escape.hpp"

#include <array>
#include <sstream>

namespace hahmot {

namespace {

// The reference for each byte that must not appear as itself; empty for the rest.
constexpr std::array<std::string_view, 256> references = [] {
    std::array<std::string_view, 256> table{};
    table['&'] = "&amp;";
    table['<'] = "&lt;";
    table['>'] = "&gt;";
    table['"'] = "&quot;";
    table['\''] = "&#39;";
    return table;
}();

}  // namespace

// Runs of plain bytes are copied whole.
void append_html_escaped(OutputBuffer& out, std::string_view text)
{
    std::size_t plain = 0;  // the start of the run not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view reference = references[static_cast<unsigned char>(text[i])];
        if (reference.empty()) [[likely]] continue;
        out.append(text.substr(plain, i - plain));
        out.append(reference);
        plain = i + 1;
    }
    out.append(text.substr(plain));
}

void write_html_escaped(std::ostream& out, std::string_view text)
{
    OutputBuffer through(out, 0);
    append_html_escaped(through, text);
}

std::string html_escaped(std::string_view text)
{
    std::ostringstream out;
    write_html_escaped(out, text);
    return out.str();
}

}  // namespace hahmot
