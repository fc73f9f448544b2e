#pragma once

#include <string>
#include <vector>

#include "web/http.hpp"
#include "web/roll_limiter.hpp"
#include "web/site_options.hpp"
#include "web/store.hpp"

namespace hahmot::web {

/// What a page gets: the site's parts, the request, and the values of the
/// route's placeholders in order.
struct Context {
    Store& store;
    const SiteOptions& options;
    RollLimiter& limiter;
    const Request& request;
    std::vector<std::string> args;
    std::int64_t started = 0;  // when the site was made, by its clock
};

/// A page: the answer to a request its route matched.
using Handler = Response (*)(Context&);

/// The short page that says why a request was refused, leading back to the
/// front page.
Response refused(int status);

/// The mark a live page compares with the one it was made at.
std::string change_mark(Context& c);

/// The same, for a page behind a code: it leads back to that table's page.
Response refused(const Context& c, int status);

/// The page for a request by a Host the site doesn't answer to.
Response unknown_host(const SiteOptions& options);

/// The name of the cookie that keeps the players' form, and what it may hold.
inline constexpr std::string_view form_cookie = "lomake";

/// The players' address, http://HOST:PORT/t/CODE.
std::string players_address(const SiteOptions& options, const TableCodes& codes);

/// The pages, each named for its route.
namespace handlers {

// What this server is: /.
Response front(Context& c);

// The players' page and their rolls: /t/{t}...
Response players(Context& c);
Response players_events(Context& c);
Response roll(Context& c);
Response roll_page(Context& c);
Response roll_json(Context& c);
Response roll_text(Context& c);

// The game master's page and the party: /gm/{gm}...
Response game_master(Context& c);
Response game_master_events(Context& c);
Response party_print(Context& c);
Response party_json(Context& c);
Response party_summary(Context& c);
Response take_out(Context& c);
Response put_back(Context& c);
Response gm_roll_page(Context& c);
Response rename(Context& c);
Response new_players_code(Context& c);
Response npcs(Context& c);
Response npcs_print(Context& c);
Response npcs_json(Context& c);
Response new_evening(Context& c);
Response evening_party(Context& c);
Response poster(Context& c);

// Any sheet by its seed: /sheet/...
Response sheet_page(Context& c);
Response sheet_json(Context& c);
Response sheet_text(Context& c);

}  // namespace handlers

}  // namespace hahmot::web
