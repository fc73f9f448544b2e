#pragma once

#include <span>
#include <string>
#include <string_view>

#include "web/sheets.hpp"

namespace hahmot::web {

/// The most characters on one page of the summary.
inline constexpr std::size_t summary_columns = 8;

/// The party at a glance: a column for each character (name, player, race)
/// and a row for each key figure, as the character's own sheet shows it;
/// A4 landscape pages of summary_columns characters each. The link back
/// to the game master's page (back_to) is shown on a screen, never printed.
std::string summary_page(std::span<const TableSheet> party, std::string_view back_to);

}  // namespace hahmot::web
