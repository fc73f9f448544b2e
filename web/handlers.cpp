/*
 * Answers the requests for the players' pages, the party, the poster and sheets by seed, and makes
 * the refusals. The handlers read ids and seeds as text from c.args, turn them into a stored roll
 * or a race, and pass that to the maker of a page or document; what can't be found becomes a
 * refusal page. Posting a roll is the longest path: the texts are checked, the limiter is asked, a
 * seed is drawn, the roll is stored and a redirect leads to it. Its race and player come back in a
 * cookie that fills the form on the players' page.
 */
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

// A race as the form's choice names it: "ho/11".
std::string option_value(const WebRace& race)
{
    return std::string(race.volume->code) + "/" + std::to_string(race.number);
}

// The form's fields as the players' page remembers them, percent-encoded so
// that the cookie holds only what a cookie may: "race=ag%2F2&player=Pekka".
std::string form_cookie_value(std::string_view race, std::string_view player)
{
    const auto encoded = [](std::string_view text) {
        constexpr char hex[] = "0123456789ABCDEF";
        std::string out;
        for (const char ch : text) {
            // Unsigned, so that the shift can't give a negative index for a byte above 127. The
            // '/' of "ag/2" is 0x2F, which picks hex[2] and hex[15] and becomes "%2F"; a letter
            // outside ASCII gets one escape for each of its bytes.
            const auto byte = static_cast<unsigned char>(ch);
            if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                ch == '.' || ch == '_' || ch == '~') {
                out += ch;
            } else {
                out.append("%").append(1, hex[byte >> 4]).append(1, hex[byte & 15]);
            }
        }
        return out;
    };
    // A ';', '&' or '=' inside either text is escaped by now, so remembered_form can split first
    // the cookies and then the fields without cutting a name in two.
    return "race=" + encoded(race) + "&player=" + encoded(player);
}

// The race and player's name the cookie remembers, each only when it is one
// the form would take.
PlayersForm remembered_form(std::string_view cookies)
{
    PlayersForm form;
    while (!cookies.empty()) {
        const std::size_t semicolon = cookies.find(';');
        std::string_view cookie = cookies.substr(0, semicolon);
        cookies = semicolon == std::string_view::npos ? std::string_view{} : cookies.substr(semicolon + 1);
        while (cookie.starts_with(' ')) cookie.remove_prefix(1);
        // The '=' must follow at once, or a cookie whose longer name merely begins with
        // form_cookie would be taken for this one.
        if (!cookie.starts_with(form_cookie) || cookie.substr(form_cookie.size(), 1) != "=") continue;
        const std::optional<Form> fields = parse_form(cookie.substr(form_cookie.size() + 1));
        // The first cookie of this name decides: when its value is malformed the form stays empty,
        // and later cookies are not read.
        if (!fields) return form;
        if (const std::optional<WebRace> race = find_web_race(fields->get("race").value_or(""))) {
            form.race = option_value(*race);
        }
        std::string player(fields->get("player").value_or(""));
        if (check_name(player) == NameProblem::none) form.player = std::move(player);
        return form;
    }
    return form;
}

// The roll an address names, as the players may see it. An id that is no number, a roll the store
// lacks and a game master's character all give nullopt, so the callers answer them with the same
// 404 and don't reveal which it was.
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

// Shared by take_out and put_back. The redirect's fragment brings the browser back to the row that
// was changed.
Response set_party(Context& c, bool in_party)
{
    const std::optional<std::int64_t> id = whole_number(c.args[1], INT64_MAX / 10);
    if (!id || !c.store.set_in_party(*id, in_party)) return refused(c, 404);
    return see_other("/gm/" + c.args[0] + "#" + row_anchor(*id));
}

// The document's maker is a template argument, so that the page, JSON and text forms of a sheet
// share one check of race and seed.
template <std::string (*document)(const WebRace&, std::uint16_t)>
Response by_seed(Context& c, std::string_view type)
{
    const std::optional<WebRace> race = find_web_race(c.args[0], c.args[1]);
    // The limit keeps the cast below from wrapping: 65535 passes, while 65536 is refused rather
    // than shown as seed 0.
    const std::optional<std::int64_t> seed = whole_number(c.args[2], 65535);
    if (!race || !seed) return refused(c, 404);
    return answer(200, type, document(*race, static_cast<std::uint16_t>(*seed)));
}

}  // namespace

// The way back follows the path: a refusal under "/t/abc/" links to "/t/abc", one under "/gm/abc/"
// to "/gm/abc", and others to the front page. For those two prefixes c.args[0] is read, so it must
// be filled before this is called.
Response refused(const Context& c, int status)
{
    std::string_view path = c.request.path;
    WayBack back{texts::to_front_page, "/"};
    if (path.starts_with("/t/")) back = {texts::back_to_table, "/t/" + c.args[0]};
    if (path.starts_with("/gm/")) back = {texts::back_to_game_master, "/gm/" + c.args[0]};
    return answer(status, html_type, refusal_page(status, back));
}

// For a refusal without a Context: there is no path or table to lead back to, so the link goes to
// the front page.
Response refused(int status) { return answer(status, html_type, refusal_page(status, {texts::to_front_page, "/"})); }

// It names the site's start too, so that a page made before a restart is
// never taken for current after it.
std::string change_mark(Context& c) { return std::to_string(c.started) + "-" + std::to_string(c.store.changes()); }

Response unknown_host(const SiteOptions& options) { return answer(403, html_type, unknown_host_page(options.hosts)); }

// base_address has to come without a slash at its end, since one is added here.
std::string players_address(const SiteOptions& options, const TableCodes& codes)
{
    return options.base_address + "/t/" + codes.players;
}

namespace handlers {

Response front(Context&) { return answer(200, html_type, front_page()); }

Response players(Context& c)
{
    // Read before the rolls. If a roll is stored between the two reads, the page carries an older
    // mark than its rolls and is at worst renewed once too often; the other way round it could
    // show old rolls under a new mark.
    const std::string changes = change_mark(c);
    const std::vector<StoredRoll> rolls = players_rolls(c);
    return answer(200, html_type, players_page(c.args[0], rolls, remembered_form(c.request.cookie), changes));
}

// The same mark that players puts in its page, with a line end, so that the two can be compared.
Response players_events(Context& c) { return answer(200, text_type, change_mark(c) + "\n"); }

Response roll(Context& c)
{
    const Request& request = c.request;
    if (!form_encoded(request.content_type) || !request.content_encoding.empty()) return refused(c, 415);
    const std::optional<Form> form = parse_form(request.body);
    // Stays empty when the body can't be parsed, so that the answer is then a blank form with a
    // message.
    PlayersForm back;
    if (form) {
        back = {std::string(form->get("race").value_or("")), std::string(form->get("name").value_or("")),
                std::string(form->get("player").value_or("")), {}};
    }
    // The form again, with what was typed, and why it was not rolled.
    const auto again = [&c, &back](int status, std::string message) {
        back.message = std::move(message);
        // A text that can't be shown, or shows as nothing, is not shown again either.
        for (std::string* text : {&back.race, &back.name, &back.player}) {
            // check_name gets a copy, so that a text which is kept goes back into the form as it
            // was typed.
            std::string copy = *text;
            const NameProblem problem = check_name(copy);
            if (problem == NameProblem::not_text || problem == NameProblem::invisible) text->clear();
        }
        const std::string changes = change_mark(c);
        const std::vector<StoredRoll> rolls = players_rolls(c);
        return answer(status, html_type, players_page(c.args[0], rolls, back, changes));
    };
    if (!form) return again(400, std::string(texts::unreadable_form));
    const std::optional<WebRace> race = find_web_race(back.race);
    if (!race) return again(400, std::string(texts::bad_race));
    // From here on the race is written in the one form option_value gives it, both in a form shown
    // again and in the cookie.
    back.race = option_value(*race);
    // The seed 0 and the empty time only hold their places: both are set once the limiter has let
    // the roll through.
    NewRoll roll{std::string(race->volume->code), static_cast<int>(race->number), 0, back.name, back.player, {}};
    // The checks work on the roll's own texts, which are the ones stored, and the first problem
    // found, the name's before the player's, is the one reported.
    for (std::string* text : {&roll.name, &roll.player}) {
        const NameProblem problem = check_name(*text);
        if (problem == NameProblem::not_text) return again(400, std::string(texts::bad_text));
        if (problem == NameProblem::invisible) return again(400, std::string(texts::invisible_text));
        if (problem == NameProblem::too_many_marks) return again(400, std::string(texts::too_many_marks));
        if (problem == NameProblem::too_long) return again(400, std::string(texts::too_long));
    }
    const std::int64_t now = c.options.clock();
    // Asked only after the form has passed, so a mistyped form costs the client nothing. A wait of
    // 12, say, stands both in the message and in Retry-After.
    if (const std::int64_t wait = c.limiter.take(now, request.client); wait > 0) {
        Response response = again(429, std::string(texts::too_many_rolls) + " " + std::string(texts::try_again_in) +
                                           std::to_string(wait) + std::string(texts::seconds_later));
        response.headers.emplace_back("Retry-After", std::to_string(wait));
        return response;
    }
    roll.seed = c.options.seeds();
    roll.rolled_at = rfc3339(now);
    // A roll counts against the limits only once it is stored.
    std::optional<std::int64_t> id;
    // A roll can fail to be stored in two ways, by an exception or by an empty id, and both must
    // give back what take counted, with the same now and client. The exception is passed on; the
    // empty id becomes a 409.
    try {
        id = c.store.add(roll);
    } catch (const StoreError&) {
        c.limiter.give_back(now, request.client);
        throw;
    }
    if (!id) {
        c.limiter.give_back(now, request.client);
        return refused(c, 409);
    }
    // A redirect rather than the page itself, so that reloading the sheet doesn't post the form
    // and roll again.
    Response response = see_other("/t/" + c.args[0] + "/c/" + std::to_string(*id));
    // The next roll's form starts from this one's race and player, on this
    // table's pages alone, never sent from another site's page.
    response.headers.emplace_back("Set-Cookie", std::string(form_cookie) + "=" +
                                                    form_cookie_value(back.race, roll.player) + "; Path=/t/" +
                                                    c.args[0] + "; Max-Age=2592000; HttpOnly; SameSite=Strict");
    return response;
}

// A roll's page and documents.

Response roll_page(Context& c)
{
    const std::optional<TableSheet> sheet = stored_sheet(c, c.args[1]);
    if (!sheet) return refused(c, 404);
    return answer(200, html_type,
                  table_html({&*sheet, 1}, roll_title(sheet->roll), roll_links(c.args[0], sheet->roll.id)));
}

Response roll_json(Context& c)
{
    const std::optional<TableSheet> sheet = stored_sheet(c, c.args[1]);
    if (!sheet) return refused(c, 404);
    return answer(200, json_type, table_json({&*sheet, 1}));
}

Response roll_text(Context& c)
{
    const std::optional<TableSheet> sheet = stored_sheet(c, c.args[1]);
    if (!sheet) return refused(c, 404);
    // Made anew from the race and seed, so the roll's name and player are not passed on to it.
    return answer(200, text_type, program_text(sheet->race, sheet->roll.roll.seed));
}

// The game master's page and the party.

Response game_master_events(Context& c) { return answer(200, text_type, change_mark(c) + "\n"); }

Response party_print(Context& c)
{
    return answer(200, html_type, table_html(party(c), std::string(texts::party_heading)));
}

Response party_json(Context& c) { return answer(200, json_type, table_json(party(c))); }

// The code is read from the store at each request, so a poster opened after the code was replaced
// shows the new one.
Response poster(Context& c) { return answer(200, html_type, poster_page(players_address(c.options, c.store.codes()))); }

Response take_out(Context& c) { return set_party(c, false); }

Response put_back(Context& c) { return set_party(c, true); }

// Any sheet by its seed.

Response sheet_page(Context& c) { return by_seed<program_html>(c, html_type); }

Response sheet_json(Context& c) { return by_seed<program_json>(c, json_type); }

Response sheet_text(Context& c) { return by_seed<program_text>(c, text_type); }

}  // namespace handlers

}  // namespace hahmot::web
