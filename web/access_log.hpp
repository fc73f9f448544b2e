#pragma once

#include <string>
#include <string_view>

namespace hahmot::web {

/// A path as the log shows it: the table's codes left out, every byte
/// outside printable ASCII written %XX.
std::string loggable_path(std::string_view path);

}  // namespace hahmot::web
