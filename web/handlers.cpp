#include "web/handlers.hpp"

#include <cstdint>
#include <optional>

#include "web/answers.hpp"
#include "web/form.hpp"
#include "web/local_time.hpp"
#include "web/names.hpp"
#include "web/page_texts.hpp"
#include "web/pages.hpp"
#include "web/races.hpp"
#include "web/sheets.hpp"

namespace hahmot::web {

namespace {

std::optional<TableSheet> stored_sheet(Context& c, std::string_view id_text)
{
    const std::optional<std::int64_t> id = whole_number(id_text, INT64_MAX / 10);
    if (!id) return std::nullopt;
    const std::optional<StoredRoll> roll = c.store.roll(*id);
    // The game master's characters are never shown to the players.
    if (!roll || roll->roll.kind != RollKind::player) return std::nullopt;
    return table_sheet(*roll);
}

// The current evening's party, the newest of it.
std::vector<TableSheet> party(Context& c)
{
    return table_sheets(c.store.newest_in_party(party_most, c.store.current_evening()));
}

// The rolls on the players' page: the newest of theirs of the current evening.
std::vector<StoredRoll> players_rolls(Context& c)
{
    return c.store.newest(players_page_rolls, std::nullopt,
                          {.evening = c.store.current_evening(), .kind = RollKind::player});
}

Response set_party(Context& c, bool in_party)
{
    const std::optional<std::int64_t> id = whole_number(c.args[1], INT64_MAX / 10);
    if (!id || !c.store.set_in_party(*id, in_party)) return refused(404);
    return see_other("/gm/" + c.args[0]);
}

template <std::string (*document)(const WebRace&, std::uint16_t)>
Response by_seed(Context& c, std::string_view type)
{
    const std::optional<WebRace> race = find_web_race(c.args[0], c.args[1]);
    const std::optional<std::int64_t> seed = whole_number(c.args[2], 65535);
    if (!race || !seed) return refused(404);
    return answer(200, type, document(*race, static_cast<std::uint16_t>(*seed)));
}

}  // namespace

Response refused(int status) { return answer(status, html_type, refusal_page(status)); }

std::string players_address(const SiteOptions& options, const TableCodes& codes)
{
    return options.base_address + "/t/" + codes.players;
}

namespace handlers {

Response players(Context& c)
{
    const std::vector<StoredRoll> rolls = players_rolls(c);
    return answer(200, html_type, players_page(c.args[0], rolls, {}));
}

Response roll(Context& c)
{
    const Request& request = c.request;
    if (!form_encoded(request.content_type) || !request.content_encoding.empty()) return refused(415);
    const std::optional<Form> form = parse_form(request.body);
    if (!form) return refused(400);

    PlayersForm back{std::string(form->get("race").value_or("")), std::string(form->get("name").value_or("")),
                     std::string(form->get("player").value_or("")), {}};
    const auto again = [&c, &back](std::string_view message) {
        back.message = message;
        // A text that can't be shown, or shows as nothing, is not shown again either.
        for (std::string* text : {&back.race, &back.name, &back.player}) {
            std::string copy = *text;
            const NameProblem problem = check_name(copy);
            if (problem == NameProblem::not_text || problem == NameProblem::invisible) text->clear();
        }
        const std::vector<StoredRoll> rolls = players_rolls(c);
        return answer(400, html_type, players_page(c.args[0], rolls, back));
    };
    const std::optional<WebRace> race = find_web_race(back.race);
    if (!race) return again(texts::bad_race);
    NewRoll roll{std::string(race->volume->code), static_cast<int>(race->number), 0, back.name, back.player, {}};
    for (std::string* text : {&roll.name, &roll.player}) {
        const NameProblem problem = check_name(*text);
        if (problem == NameProblem::not_text) return again(texts::bad_text);
        if (problem == NameProblem::invisible) return again(texts::invisible_text);
        if (problem == NameProblem::too_many_marks) return again(texts::too_many_marks);
        if (problem == NameProblem::too_long) return again(texts::too_long);
    }
    const std::int64_t now = c.options.clock();
    if (const std::int64_t wait = c.limiter.take(now, request.client); wait > 0) {
        Response response = answer(429, html_type, too_many_rolls_page(wait));
        response.headers.emplace_back("Retry-After", std::to_string(wait));
        return response;
    }
    roll.seed = c.options.seeds();
    roll.rolled_at = rfc3339(now);
    // A roll counts against the limits only once it is stored.
    std::optional<std::int64_t> id;
    try {
        id = c.store.add(roll);
    } catch (const StoreError&) {
        c.limiter.give_back(now, request.client);
        throw;
    }
    if (!id) {
        c.limiter.give_back(now, request.client);
        return refused(409);
    }
    return see_other("/t/" + c.args[0] + "/c/" + std::to_string(*id));
}

// A roll's page and documents.

Response roll_page(Context& c)
{
    const std::optional<TableSheet> sheet = stored_sheet(c, c.args[1]);
    if (!sheet) return refused(404);
    return answer(200, html_type, table_html({&*sheet, 1}, {}, roll_links(c.args[0], sheet->roll.id)));
}

Response roll_json(Context& c)
{
    const std::optional<TableSheet> sheet = stored_sheet(c, c.args[1]);
    if (!sheet) return refused(404);
    return answer(200, json_type, table_json({&*sheet, 1}));
}

Response roll_text(Context& c)
{
    const std::optional<TableSheet> sheet = stored_sheet(c, c.args[1]);
    if (!sheet) return refused(404);
    return answer(200, text_type, program_text(sheet->race, sheet->roll.roll.seed));
}

// The game master's page and the party.

Response party_print(Context& c)
{
    return answer(200, html_type, table_html(party(c), std::string(texts::party_heading)));
}

Response party_json(Context& c) { return answer(200, json_type, table_json(party(c))); }

Response poster(Context& c) { return answer(200, html_type, poster_page(players_address(c.options, c.store.codes()))); }

Response take_out(Context& c) { return set_party(c, false); }

Response put_back(Context& c) { return set_party(c, true); }

// Any sheet by its seed.

Response sheet_page(Context& c) { return by_seed<program_html>(c, html_type); }

Response sheet_json(Context& c) { return by_seed<program_json>(c, json_type); }

Response sheet_text(Context& c) { return by_seed<program_text>(c, text_type); }

}  // namespace handlers

}  // namespace hahmot::web
