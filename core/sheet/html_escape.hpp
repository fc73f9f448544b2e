#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/sheet/output_buffer.hpp"

namespace hahmot {

/// Append text with &, <, >, " and ' replaced by their character
/// references, so that it is safe both as element content and inside a
/// quoted attribute value. Every HTML writer escapes through this.
void append_html_escaped(OutputBuffer& out, std::string_view text);

/// Write text to out escaped as append_html_escaped does.
void write_html_escaped(std::ostream& out, std::string_view text);

/// The text with &, <, >, " and ' replaced by their character references.
std::string html_escaped(std::string_view text);

}  // namespace hahmot
