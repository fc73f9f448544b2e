#pragma once

#include <string_view>

#include "core/sheet/output_buffer.hpp"

namespace hahmot {

/// Append a text as a JSON string, quoted, with the quote, the backslash and
/// the control characters escaped (\n, \t, ... and \u00XX for the rest) and
/// every other byte as it is.
/// Every JSON writer of sheets writes its strings through this.
/// REQUIRES: text is valid UTF-8
void append_json_string(OutputBuffer& out, std::string_view text);

}  // namespace hahmot
