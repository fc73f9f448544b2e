/*
 * Ranks spellings by edit distance over decoded code points, so that a changed "ä" costs one edit,
 * not one for each of its two bytes.
 */
#include "core/text/closest.hpp"

#include <algorithm>
#include <utility>

#include "core/text/utf8.hpp"

namespace hahmot {

namespace {

std::size_t points_distance(const std::vector<char32_t>& a, const std::vector<char32_t>& b)
{
    // d[i][j] is the cost of turning the first i points of a into the first j of b; row and column
    // 0 are pure insertions or deletions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // A swap of neighbours costs one: for "strenght" and "strength", d[8][8] becomes
            // d[6][6] + 1 = 1 instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::size_t edit_distance(std::string_view a, std::string_view b)
{
    return points_distance(code_points(a), code_points(b));
}

std::vector<std::size_t> closest(std::string_view written, std::span<const std::string_view> candidates,
                                 std::size_t at_most)
{
    const std::vector<char32_t> points = code_points(written);
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, index
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ranked.emplace_back(points_distance(points, code_points(candidates[i])), i);
    }
    // Stability keeps equally distant candidates in the caller's order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> indices;
    for (const auto& [distance, index] : ranked) {
        // Sorted order lets the first larger distance end the search.
        if (distance != ranked.front().first || indices.size() == at_most) break;
        indices.push_back(index);
    }
    return indices;
}

}  // namespace hahmot
