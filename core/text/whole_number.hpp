#pragma once

#include <optional>
#include <string_view>

namespace hahmot {

/// A whole number written in decimal digits alone (no sign, no blanks) and
/// at most `most`; nullopt for anything else.
std::optional<unsigned long> whole_number(std::string_view text, unsigned long most);

}  // namespace hahmot
