#pragma once

#include <string_view>

namespace hahmot {

/// Whether a comes before b in a Finnish list: letters without regard to
/// case, å, ä and ö after z; numbers by their value ("2" before "10") and
/// before letters; spaces and punctuation before both.
bool finnish_before(std::string_view a, std::string_view b);

}  // namespace hahmot
