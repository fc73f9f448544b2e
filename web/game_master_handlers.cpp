// The game master's pages and forms beyond the party's: their own
// characters, the corrections, the evenings and the party at a glance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/query/query.hpp"
#include "core/query/seed_search.hpp"
#include "core/text/printable.hpp"
#include "web/answers.hpp"
#include "web/form.hpp"
#include "web/handlers.hpp"
#include "web/local_time.hpp"
#include "web/names.hpp"
#include "web/page_texts.hpp"
#include "web/pages.hpp"
#include "web/races.hpp"
#include "web/sheets.hpp"
#include "web/summary_page.hpp"

namespace hahmot::web {

namespace {

// The most characters one order makes.
constexpr std::int64_t max_npcs = 20;

std::string base_of(const Context& c) { return "/gm/" + c.args[0]; }

// The game master's page of the current evening, with the stretch of the
// players' rolls before the roll of id before (the newest without one).
Response page_of(Context& c, int status, NpcForm form, std::string message,
                 std::optional<std::int64_t> before = std::nullopt)
{
    const std::string changes = change_mark(c);
    // The current evening and the earlier ones the page folds.
    const std::vector<Evening> evenings = c.store.evenings(game_master_page_evenings + 1);
    const std::int64_t evening = evenings.back().id;
    std::vector<StoredRoll> rolls =
        c.store.newest(game_master_page_rolls + 1, before, {.evening = evening, .kind = RollKind::player});
    std::vector<StoredRoll> party = c.store.newest_in_party(party_most + 1, evening);
    const std::vector<StoredRoll> npcs =
        c.store.newest(game_master_page_npcs, std::nullopt, {.evening = evening, .kind = RollKind::npc});
    std::vector<EarlierEvening> earlier;
    for (auto e = evenings.rbegin() + 1; e != evenings.rend(); ++e) {
        EarlierEvening shown{*e, c.store.newest(game_master_page_rolls + 1, std::nullopt, {.evening = e->id})};
        shown.more = shown.rolls.size() > game_master_page_rolls;
        if (shown.more) shown.rolls.erase(shown.rolls.begin());
        earlier.push_back(std::move(shown));
    }
    GameMasterView view;
    view.npcs = npcs;
    view.earlier_evenings = earlier;
    view.npc_form = std::move(form);
    view.message = std::move(message);
    if (rolls.size() > game_master_page_rolls) {
        rolls.erase(rolls.begin());
        view.earlier_than = rolls.front().id;
    }
    view.more_in_party = party.size() > party_most;
    if (view.more_in_party) party.erase(party.begin());
    view.party = party;
    view.rolls = rolls;
    view.newest = !before.has_value();
    return answer(status, html_type,
                  game_master_page(c.args[0], players_address(c.options, c.store.codes()), view, changes));
}

// The rolls before the one a query names, "before=ID"; any other query is
// left alone, as on every page.
std::optional<std::optional<std::int64_t>> rolls_before(std::string_view query)
{
    constexpr std::string_view key = "before=";
    if (!query.starts_with(key)) return std::optional<std::int64_t>{};
    const std::optional<std::int64_t> id = whole_number(query.substr(key.size()), INT64_MAX / 10);
    if (!id) return std::nullopt;
    return id;
}

// The sheets of the current evening's rolls that pass the filter, the newest of them.
std::vector<TableSheet> evening_sheets(Context& c, RollFilter filter)
{
    filter.evening = c.store.current_evening();
    return table_sheets(c.store.newest(party_most, std::nullopt, filter));
}

// The notice after an order that fewer fit than were asked: ?fit=N&of=M.
std::string order_notice(std::string_view query)
{
    const std::optional<Form> form = parse_form(query);
    if (!form) return {};
    const std::optional<std::int64_t> fit = whole_number(form->get("fit").value_or(""), max_npcs);
    const std::optional<std::int64_t> of = whole_number(form->get("of").value_or(""), max_npcs);
    if (!fit || !of || *fit >= *of) return {};
    return std::string(texts::only_fit) + std::to_string(*fit) + std::string(texts::only_fit_asked) +
           std::to_string(*of) + std::string(texts::only_fit_end);
}

// The form's body, or why there is none.
std::optional<Form> posted_form(const Context& c, Response& refusal)
{
    if (!form_encoded(c.request.content_type) || !c.request.content_encoding.empty()) {
        refusal = refused(c, 415);
        return std::nullopt;
    }
    std::optional<Form> form = parse_form(c.request.body);
    if (!form) refusal = refused(c, 400);
    return form;
}

// The seeds of an order: the first `count` from `start` whose character
// fits, as --where finds them; without a condition, `count` in a row.
std::vector<std::uint16_t> ordered_seeds(const WebRace& race, const Query* where, std::uint16_t start,
                                         std::int64_t count)
{
    std::vector<std::uint16_t> seeds;
    if (where == nullptr) {
        for (std::int64_t n = 0; n < count; ++n) seeds.push_back(static_cast<std::uint16_t>(start + n));
        return seeds;
    }
    // On the request's own thread alone: the server's workers are its
    // parallelism, and a request may not take a thread a core.
    SeedSearch search(race.profile(), *where, start, 1);
    while (static_cast<std::int64_t>(seeds.size()) < count) {
        const std::optional<RolledCharacter> fits = search.next();
        if (!fits) break;
        seeds.push_back(fits->seed);
    }
    return seeds;
}

std::optional<std::int64_t> roll_id(std::string_view text) { return whole_number(text, INT64_MAX / 10); }

// What the page says of a name that the players' form would refuse too; "" for a name it takes.
std::string_view name_refusal(NameProblem problem)
{
    switch (problem) {
    case NameProblem::none: break;
    case NameProblem::not_text: return texts::bad_text;
    case NameProblem::invisible: return texts::invisible_text;
    case NameProblem::too_many_marks: return texts::too_many_marks;
    case NameProblem::too_long: return texts::too_long;
    }
    return {};
}

}  // namespace

namespace handlers {

Response game_master(Context& c)
{
    const std::optional<std::optional<std::int64_t>> before = rolls_before(c.request.query);
    if (!before) return refused(c, 404);
    // The notice of an order stands in its own section, where the answer to it returns.
    NpcForm form;
    form.message = order_notice(c.request.query);
    return page_of(c, 200, std::move(form), {}, *before);
}

Response party_summary(Context& c)
{
    return answer(200, html_type, summary_page(evening_sheets(c, {.in_party = true}), base_of(c)));
}

Response gm_roll_page(Context& c)
{
    const std::optional<std::int64_t> id = roll_id(c.args[1]);
    const std::optional<StoredRoll> roll = id ? c.store.roll(*id) : std::nullopt;
    const std::optional<TableSheet> sheet = roll ? table_sheet(*roll) : std::nullopt;
    if (!sheet) return refused(c, 404);
    return answer(200, html_type,
                  table_html({&*sheet, 1}, {}, {{std::string(texts::back_to_game_master), base_of(c)}}));
}

Response rename(Context& c)
{
    Response refusal;
    const std::optional<Form> form = posted_form(c, refusal);
    if (!form) return refusal;
    const std::optional<std::int64_t> id = roll_id(c.args[1]);
    if (!id || !c.store.roll(*id)) return refused(c, 404);
    std::string name(form->get("name").value_or(""));
    std::string player(form->get("player").value_or(""));
    for (std::string* text : {&name, &player}) {
        const std::string_view refusal = name_refusal(check_name(*text));
        if (!refusal.empty()) return page_of(c, 400, {}, std::string(refusal));
    }
    c.store.rename(*id, name, player);
    return see_other(base_of(c) + "#c-" + std::to_string(*id));
}

Response new_players_code(Context& c)
{
    c.store.replace_players_code(c.options.new_code);
    return see_other(base_of(c));
}

Response npcs(Context& c)
{
    Response refusal;
    const std::optional<Form> form = posted_form(c, refusal);
    if (!form) return refusal;
    NpcForm back{std::string(form->get("race").value_or("")), std::string(form->get("count").value_or("")),
                 std::string(form->get("where").value_or("")), std::string(form->get("name").value_or("")), {}, {}};
    const auto again = [&c, &back](int status, std::string message) {
        back.message = std::move(message);
        // A text that can't be shown, or shows as nothing, is not shown again either.
        for (std::string* text : {&back.race, &back.count, &back.where, &back.name}) {
            std::string copy = *text;
            const NameProblem problem = check_name(copy);
            if (problem == NameProblem::not_text || problem == NameProblem::invisible) text->clear();
        }
        return page_of(c, status, std::move(back), {});
    };

    const std::optional<WebRace> race = find_web_race(back.race);
    if (!race) return again(400, std::string(texts::bad_race));
    // As the race list names it, so that the list comes back with it chosen.
    back.race = std::string(race->volume->code) + "/" + std::to_string(race->number);
    const std::optional<std::int64_t> count = whole_number(back.count, max_npcs);
    if (!count || *count < 1) return again(400, std::string(texts::bad_count));
    std::string name = back.name;
    if (const std::string_view refusal = name_refusal(check_name(name)); !refusal.empty()) {
        return again(400, std::string(refusal));
    }

    // The condition as the command line takes it, and its fault said the same way.
    std::optional<Query> where;
    if (back.where.find_first_not_of(' ') != std::string::npos) {
        ParsedQuery parsed = parse_query(back.where);
        if (!parsed.condition) {
            back.caret = "  " + printable(back.where) + "\n" +
                         std::string(2 + printable_columns(std::string_view(back.where).substr(0, parsed.error.offset)),
                                     ' ') +
                         "^";
            return again(400, std::string(texts::invalid_condition) + printable(parsed.error.message));
        }
        where = std::move(parsed.condition);
    }

    // An order counts as one roll against the table's limit, so that orders
    // can't fill the store faster than the players' rolls can.
    const std::int64_t now = c.options.clock();
    if (const std::int64_t wait = c.limiter.take(now, c.request.client); wait > 0) {
        // The form again, with what was typed and when to try again.
        Response response = again(429, std::string(texts::too_many_rolls) + " " + std::string(texts::try_again_in) +
                                           std::to_string(wait) + std::string(texts::seconds_later));
        response.headers.emplace_back("Retry-After", std::to_string(wait));
        return response;
    }
    const std::vector<std::uint16_t> seeds = ordered_seeds(*race, where ? &*where : nullptr, c.options.seeds(), *count);
    if (seeds.empty()) return again(200, std::string(texts::none_fits));
    const std::string rolled_at = rfc3339(now);
    std::vector<NewRoll> rolls;
    for (const std::uint16_t seed : seeds) {
        rolls.push_back({std::string(race->volume->code), static_cast<int>(race->number), seed,
                         rolls.empty() ? name : std::string(), {}, rolled_at, RollKind::npc});
    }
    const std::optional<std::vector<std::int64_t>> ids = c.store.add_all(rolls);
    if (!ids) {
        c.limiter.give_back(now, c.request.client);
        return refused(c, 409);
    }
    if (static_cast<std::int64_t>(seeds.size()) < *count) {
        return see_other(base_of(c) + "?fit=" + std::to_string(seeds.size()) + "&of=" + std::to_string(*count) +
                         "#npcs");
    }
    return see_other(base_of(c) + "#c-" + std::to_string(ids->front()));
}

Response npcs_print(Context& c)
{
    return answer(200, html_type, table_html(evening_sheets(c, {.kind = RollKind::npc}), std::string(texts::npcs_title)));
}

Response npcs_json(Context& c) { return answer(200, json_type, table_json(evening_sheets(c, {.kind = RollKind::npc}))); }

Response new_evening(Context& c)
{
    c.store.start_evening(rfc3339(c.options.clock()));
    return see_other(base_of(c));
}

Response evening_party(Context& c)
{
    const std::optional<std::int64_t> evening = whole_number(c.args[1], INT64_MAX / 10);
    if (!evening || *evening < 1 || *evening > c.store.current_evening()) return refused(c, 404);
    return answer(200, html_type,
                  table_html(table_sheets(c.store.newest_in_party(party_most, *evening)),
                             std::string(texts::party_heading) + " · " + std::string(texts::evening) + " " +
                                 std::to_string(*evening)));
}

}  // namespace handlers

}  // namespace hahmot::web
