#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/store.hpp"

namespace hahmot::web {

/// The path's segments, decoded, none for "/"; nullopt when one is
/// malformed, empty, not in its canonical form (an unreserved character
/// percent-encoded) or decodes to a byte that no segment of ours holds. So
/// each page has one spelling, and the log one line for it.
std::optional<std::vector<std::string>> path_segments(std::string_view path);

/// Whether a route's pattern matches the segments; if so, its placeholders'
/// values in order. In a pattern, {t} matches only the players' code and
/// {gm} only the game master's, so that a wrong code is an unknown address;
/// any other {name} matches a segment without a dot, and may be followed by
/// a literal suffix (".json").
std::optional<std::vector<std::string>> match_path(std::string_view pattern, const std::vector<std::string>& segments,
                                                   const TableCodes& codes);

}  // namespace hahmot::web
