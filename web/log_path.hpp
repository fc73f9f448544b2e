#pragma once

#include <string>
#include <string_view>

#include "web/store.hpp"

namespace hahmot::web {

/// A path as the log shows it, from what the router made of it. A path a
/// route matches is its pattern with the values filled in, the codes written
/// CODE; any other is cut short to its first segments, each that could be a
/// code written CODE. Every byte outside printable ASCII is written %XX.
std::string logged_path(std::string_view path, const TableCodes& codes);

/// A text as the log shows it: every byte outside printable ASCII, and '%', written %XX.
std::string loggable(std::string_view text);

}  // namespace hahmot::web
