#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace hahmot {

/// Write text to out with &, <, >, " and ' replaced by their character
/// references, so that it is safe both as element content and inside a
/// quoted attribute value.
void write_html_escaped(std::ostream& out, std::string_view text);

/// The text with &, <, >, " and ' replaced by their character references.
std::string html_escaped(std::string_view text);

}  // namespace hahmot
