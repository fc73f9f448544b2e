#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "web/sheets.hpp"
#include "web/store.hpp"

namespace hahmot::web {

/// The most characters a print or a document holds.
inline constexpr std::size_t max_printed = 100;

/// The current evening: the last one started.
std::int64_t current_evening(std::span<const Evening> evenings);

/// An evening's rolls of one kind, in the order they were made.
std::vector<StoredRoll> rolls_of(std::span<const StoredRoll> rolls, std::int64_t evening, RollKind kind);

/// An evening's party: its rolls in the party, the game master's that were
/// added too, at most max_printed of them.
std::vector<TableSheet> party_of(std::span<const StoredRoll> rolls, std::int64_t evening);

/// The sheets of the rolls, the last max_printed of them.
std::vector<TableSheet> sheets_of(std::span<const StoredRoll> rolls);

}  // namespace hahmot::web
