/*
 * Picks rolls from a listing already in memory, keeping their order, and turns them into sheets.
 */
#include "web/table_rolls.hpp"

#include <optional>

namespace hahmot::web {

// Relies on the newest evening standing last; with none, 1 matches StoredRoll's default.
std::int64_t current_evening(std::span<const Evening> evenings) { return evenings.empty() ? 1 : evenings.back().id; }

std::vector<StoredRoll> rolls_of(std::span<const StoredRoll> rolls, std::int64_t evening, RollKind kind)
{
    std::vector<StoredRoll> chosen;
    for (const StoredRoll& roll : rolls) {
        if (roll.evening == evening && roll.roll.kind == kind) chosen.push_back(roll);
    }
    return chosen;
}

std::vector<TableSheet> party_of(std::span<const StoredRoll> rolls, std::int64_t evening)
{
    std::vector<StoredRoll> party;
    for (const StoredRoll& roll : rolls) {
        if (roll.evening == evening && roll.in_party) party.push_back(roll);
    }
    return sheets_of(party);
}

std::vector<TableSheet> sheets_of(std::span<const StoredRoll> rolls)
{
    std::vector<TableSheet> sheets;
    // Of 130 rolls the first 30 are skipped; the test keeps the unsigned subtraction from
    // wrapping. The cut comes first, so a roll without a sheet still uses up a place.
    for (const StoredRoll& roll : rolls.subspan(rolls.size() > max_printed ? rolls.size() - max_printed : 0)) {
        if (std::optional<TableSheet> sheet = table_sheet(roll)) sheets.push_back(std::move(*sheet));
    }
    return sheets;
}

}  // namespace hahmot::web
