#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hahmot {

/// Text as one harmless line for a message: line ends and tabs as \n and
/// \t, other control characters (C0, DEL and C1) and bytes that are no part
/// of a UTF-8 character as \xNN, byte by byte.
std::string printable(std::string_view text);

/// The columns that printable(text) takes on a terminal: one a character.
std::size_t printable_columns(std::string_view text);

}  // namespace hahmot
