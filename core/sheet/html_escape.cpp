#include "core/sheet/html_escape.hpp"

#include <sstream>

namespace hahmot {

namespace {

// The reference for a character that must not appear as itself; empty for the rest.
std::string_view reference_for(char ch)
{
    switch (ch) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return {};
    }
}

}  // namespace

void write_html_escaped(std::ostream& out, std::string_view text)
{
    std::size_t plain = 0;  // the start of the run not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view reference = reference_for(text[i]);
        if (reference.empty()) continue;
        out << text.substr(plain, i - plain) << reference;
        plain = i + 1;
    }
    out << text.substr(plain);
}

std::string html_escaped(std::string_view text)
{
    std::ostringstream out;
    write_html_escaped(out, text);
    return out.str();
}

}  // namespace hahmot
