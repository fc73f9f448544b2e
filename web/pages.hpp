#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sheet/html_sheet.hpp"
#include "web/store.hpp"

namespace hahmot::web {

/// What the players' form holds when it comes back.
struct PlayersForm {
    std::string race;  // "ag/2"
    std::string name;
    std::string player;
    std::string_view message;  // why the roll was not made, or empty
};

/// The players' page: the form, then the table's rolls, newest first.
std::string players_page(std::string_view code, std::span<const StoredRoll> rolls, const PlayersForm& form);

/// The links shown above a roll's sheet.
std::vector<ScreenLink> roll_links(std::string_view code, std::int64_t id);

/// What the game master's form for characters of their own holds when it comes back.
struct NpcForm {
    std::string race;  // "ag/2"
    std::string count = "1";
    std::string where;
    std::string name;
    std::string message;  // why none were made, or empty
    std::string caret;    // under a condition that doesn't parse: it and a caret under the fault
};

/// Everything the game master's page shows.
struct GameMasterView {
    std::string_view code;
    std::string_view players_address;
    std::span<const StoredRoll> rolls;     // every roll of the table
    std::span<const Evening> evenings;     // every evening, the current one last
    NpcForm npc_form{};
    std::string message{};  // what a form that came back says, or a notice
};

/// The game master's page: the players' address and its QR code, the
/// party, the game master's own characters and the form that orders them,
/// the evening's rolls in time order, each with a button to take it out or
/// put it back and a form to mend its names; then the earlier evenings,
/// newest first, folded.
std::string game_master_page(const GameMasterView& view);

/// A short page that says why a request was refused.
std::string refusal_page(int status);

/// The name of a stored roll's race, or "" when it names none.
std::string_view race_name(const StoredRoll& roll);

}  // namespace hahmot::web
