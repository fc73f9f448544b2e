#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
    std::string message;  // why the roll was not made, or empty
};

/// The most rolls the players' page lists: the newest.
inline constexpr std::size_t players_page_rolls = 50;
/// The most rolls the game master's page lists at a time, with a link to those before.
inline constexpr std::size_t game_master_page_rolls = 100;
/// The most characters of the party that are printed and in its JSON: the newest.
inline constexpr std::size_t party_most = 100;

/// The players' page: the form, then the rolls given, newest first. The
/// list keeps itself current while the table's change mark is not changes.
std::string players_page(std::string_view code, std::span<const StoredRoll> rolls, const PlayersForm& form,
                         std::string_view changes);

/// The links shown above a roll's sheet.
std::vector<ScreenLink> roll_links(std::string_view code, std::int64_t id);

/// The title of a roll's page, "Äijä · Adeveq"; "" for an unnamed roll,
/// whose page keeps the sheet's own title.
std::string roll_title(const StoredRoll& roll);

/// The id of a roll's row on the game master's page, for an address's
/// fragment: "c-7".
std::string row_anchor(std::int64_t id);

/// The most of the game master's own characters the page lists: the evening's newest.
inline constexpr std::size_t game_master_page_npcs = 100;
/// The most earlier evenings the game master's page folds: the newest.
inline constexpr std::size_t game_master_page_evenings = 20;

/// What the game master's form for characters of their own holds when it comes back.
struct NpcForm {
    std::string race;  // "ag/2"
    std::string count = "1";
    std::string where;
    std::string name;
    std::string message;  // why none were made, or empty
    std::string caret;    // under a condition that doesn't parse: it and a caret under the fault
};

/// An earlier evening as the game master's page folds it: its newest rolls,
/// and whether it has more.
struct EarlierEvening {
    Evening evening;
    std::vector<StoredRoll> rolls;
    bool more = false;
};

/// What the game master's page shows, all of the current evening: the
/// newest of the party, whether there are more, a stretch of the players'
/// rolls, with the id of the first when there are rolls before it, and the
/// game master's own characters; then the earlier evenings.
struct GameMasterView {
    std::span<const StoredRoll> party;
    bool more_in_party = false;
    std::span<const StoredRoll> rolls;
    std::optional<std::int64_t> earlier_than;
    bool newest = true;  // whether the stretch ends with the newest roll
    std::span<const StoredRoll> npcs;
    std::span<const EarlierEvening> earlier_evenings;  // newest first
    NpcForm npc_form{};
    std::string message{};  // a notice, or what a form that came back says
};

/// The game master's page: the players' address and its QR code, the
/// party, the game master's own characters and the form that orders them,
/// the evening's rolls in time order, each with a button to take it out or
/// put it back and a form to mend its names; then the earlier evenings,
/// newest first, folded. Current by itself, as the players' page.
std::string game_master_page(std::string_view code, std::string_view players_address, const GameMasterView& view,
                             std::string_view changes);

/// The poster for the table: one A4 page with the players' QR code, their
/// address written out and a line of how to join; never the game master's code.
std::string poster_page(std::string_view players_address);

/// Where a page of refusal leads back to.
struct WayBack {
    std::string_view text;
    std::string address;
};

/// A short page that says why a request was refused, with a way back.
std::string refusal_page(int status, const WayBack& back);

/// The page for a request by a Host the server doesn't answer to: why, and
/// the addresses that work ("http://192.168.1.20:8420").
std::string unknown_host_page(std::span<const std::string> hosts);

/// The page at /: what this server is, and where its addresses are.
std::string front_page();

/// The name of a stored roll's race, or "" when it names none.
std::string_view race_name(const StoredRoll& roll);

}  // namespace hahmot::web
