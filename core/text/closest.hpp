#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace hahmot {

/// The optimal string alignment distance between two texts' characters:
/// insertions, deletions, changes and swaps of neighbours, so that
/// "strenght" is one step from "strength".
std::size_t edit_distance(std::string_view a, std::string_view b);

/// The indices of the candidates fewest edits from what was written, in
/// the candidates' order, at most `at_most` of them.
std::vector<std::size_t> closest(std::string_view written, std::span<const std::string_view> candidates,
                                 std::size_t at_most);

}  // namespace hahmot
