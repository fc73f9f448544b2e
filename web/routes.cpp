/*
 * Matches a request's method and path against one fixed table and gives back the route with its
 * placeholder values. The table is walked from the top, and the first entry whose pattern and
 * method both fit ends the search. Entries that fit by path alone leave their methods in allow,
 * from which Site::handle tells a 405 from a 404.
 */
#include "web/routes.hpp"

#include <array>
#include <optional>

#include "web/path_match.hpp"

namespace hahmot::web {

namespace {

constexpr std::array table{
    Route{"GET", "/", handlers::front},
    Route{"GET", "/t/{t}", handlers::players},
    Route{"GET", "/t/{t}/events", handlers::players_events},
    Route{"POST", "/t/{t}/roll", handlers::roll},
    Route{"GET", "/t/{t}/c/{id}", handlers::roll_page},
    Route{"GET", "/t/{t}/c/{id}.json", handlers::roll_json},
    Route{"GET", "/t/{t}/c/{id}.txt", handlers::roll_text},
    Route{"GET", "/gm/{gm}", handlers::game_master},
    Route{"GET", "/gm/{gm}/events", handlers::game_master_events},
    Route{"GET", "/gm/{gm}/party", handlers::party_print},
    Route{"GET", "/gm/{gm}/party.json", handlers::party_json},
    Route{"GET", "/gm/{gm}/party/summary", handlers::party_summary},
    Route{"GET", "/gm/{gm}/c/{id}", handlers::gm_roll_page},
    Route{"GET", "/gm/{gm}/poster", handlers::poster},
    Route{"POST", "/gm/{gm}/c/{id}/out", handlers::take_out},
    Route{"POST", "/gm/{gm}/c/{id}/back", handlers::put_back},
    Route{"POST", "/gm/{gm}/c/{id}/names", handlers::rename},
    Route{"POST", "/gm/{gm}/players-code", handlers::new_players_code},
    Route{"POST", "/gm/{gm}/npcs", handlers::npcs},
    Route{"GET", "/gm/{gm}/npcs", handlers::npcs_print},
    Route{"GET", "/gm/{gm}/npcs.json", handlers::npcs_json},
    Route{"POST", "/gm/{gm}/evening", handlers::new_evening},
    Route{"GET", "/gm/{gm}/evening/{evening}/party", handlers::evening_party},
    Route{"GET", "/sheet/{volume}/{race}/{seed}", handlers::sheet_page},
    Route{"GET", "/sheet/{volume}/{race}/{seed}.json", handlers::sheet_json},
    Route{"GET", "/sheet/{volume}/{race}/{seed}.txt", handlers::sheet_text},
};

}  // namespace

// The table has static storage, so the span and the route pointers in a Routing stay valid for the
// whole run.
std::span<const Route> routes() { return table; }

Routing find_route(std::string_view method, const std::vector<std::string>& segments, const TableCodes& codes)
{
    // HEAD is GET without the body, which the server leaves out.
    if (method == "HEAD") method = "GET";
    Routing routing;
    for (const Route& route : table) {
        std::optional<std::vector<std::string>> args = match_path(route.pattern, segments, codes);
        if (!args) continue;
        if (route.method == method) {
            // allow may already hold methods of earlier entries here, so a caller has to look at
            // route first.
            routing.route = &route;
            routing.args = std::move(*args);
            return routing;
        }
        // Each method is named once. A DELETE on a matching /gm/{gm}/npcs meets the POST entry,
        // then the GET one, and ends with "POST, GET, HEAD".
        if (routing.allow.find(route.method) == std::string::npos) {
            routing.allow += (routing.allow.empty() ? "" : ", ") +
                             std::string(route.method == "GET" ? "GET, HEAD" : route.method);
        }
    }
    return routing;
}

}  // namespace hahmot::web
