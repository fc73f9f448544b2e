/*
 * Builds the HTML pages of the table's server as strings: the players' form and list, the game
 * master's view, the poster, the refusals and the front page. Each page function opens the
 * document with begin_page, writes its content through an HtmlPage, closes it with end_page and
 * flushes the buffer before it returns the string. The helpers write the parts that pages are put
 * together from, such as the race menu, a labelled field or a table of rolls. Nothing here stores
 * or changes a roll: the caller passes the rolls in, and the forms only name the addresses they
 * post to.
 */
#include "web/pages.hpp"

#include <array>

#include "core/sheet/html_page.hpp"
#include "web/live_page.hpp"
#include "web/page_style.hpp"
#include "web/page_texts.hpp"
#include "web/qr.hpp"
#include "web/races.hpp"

namespace hahmot::web {

namespace {

// How a page keeps itself current: the address of the table's change mark,
// its own address and the mark it was made at; without a script it reloads
// itself every refresh_seconds (never when 0, as a form that came back with
// what was typed would lose it).
struct Live {
    std::string events;
    std::string page;
    // A view, unlike the two addresses, which are built for the page and so are owned here: the
    // caller's text must outlive the Live.
    std::string_view changes;
    int refresh_seconds = 0;
};

// The style, page_style.css, is phone first: one column, large type and
// targets; black on white, as the sheets.
void begin_page(HtmlPage& page, std::string_view title, bool wide = false, const Live* live = nullptr)
{
    page.begin_document({.title = title,
                         .style = page_style,
                         .viewport = true,
                         .body_class = wide ? "wide" : "",
                         .refresh_seconds = live != nullptr ? live->refresh_seconds : 0});
    if (live == nullptr) {
        page.markup("<main>\n");
        return;
    }
    page.markup("<main data-events=\"").text(live->events).markup("\" data-page=\"").text(live->page);
    page.markup("\" data-changes=\"").text(live->changes).markup("\">\n");
}

void end_page(HtmlPage& page, const Live* live = nullptr)
{
    page.markup("</main>\n");
    // live_page is script text and goes in as markup. begin_page and end_page take their Live
    // apart, so a page can have the attributes on main without the script, as the game master's
    // earlier rolls do.
    if (live != nullptr) page.markup("<script>\n").markup(live_page).markup("</script>\n");
    page.end_document();
}

std::string players_base(std::string_view code) { return "/t/" + std::string(code); }

// "Name (Player), Race", with the names that were left empty left out.
std::string who(const StoredRoll& roll)
{
    // A roll without a name still needs text to click on, so texts::unnamed takes its place: an
    // empty name with player Ada gives "nimetön (Ada)". The lists write the race themselves, after
    // the link.
    std::string text = roll.roll.name.empty() ? std::string(texts::unnamed) : roll.roll.name;
    if (!roll.roll.player.empty()) text += " (" + roll.roll.player + ")";
    return text;
}

// "2026-12-22T19:43:27+02:00" as "2026-12-22 19:43:27".
std::string shown_time(std::string_view rfc3339)
{
    // The first 19 characters are the date, the T and the time; the offset after them is dropped.
    // A shorter text is taken whole, and the size is checked before the eleventh character is
    // read.
    std::string shown(rfc3339.substr(0, 19));
    if (shown.size() > 10 && shown[10] == 'T') shown[10] = ' ';
    return shown;
}

// The race menu, grouped by volume. The first option has an empty value, so that with required a
// browser does not send the form until a race is picked. chosen marks the race of a form that came
// back; an empty one leaves the first option showing.
void race_options(HtmlPage& page, std::string_view id, std::string_view chosen)
{
    page.markup("<select id=\"").text(id).markup("\" name=\"race\" required>\n<option value=\"\">");
    page.text(texts::choose_race);
    page.markup("</option>\n");
    for (const WebVolume& volume : web_volumes()) {
        page.markup("<optgroup label=\"").text(volume.group).markup("\">\n");
        for (std::size_t n = 1; n <= volume.races->size(); ++n) {
            // A race's value is its volume's code, a slash and its number from 1, so the third
            // race of a volume with code x is "x/3". chosen must be written the same way to match.
            const std::string value = std::string(volume.code) + "/" + std::to_string(n);
            page.markup("<option value=\"").text(value).markup(value == chosen ? "\" selected>" : "\">");
            page.text(volume.races->race(n).name.view()).markup("</option>\n");
        }
        page.markup("</optgroup>\n");
    }
    page.markup("</select>\n");
}

// A field whose id is also its form name, which works only while the page has one field of that
// id; labelled_input takes the two apart. The 60 equals max_name_code_points, but a browser counts
// UTF-16 units, so a character outside the basic plane uses up two.
void text_input(HtmlPage& page, std::string_view id, std::string_view label, std::string_view value)
{
    page.markup("<label for=\"").text(id).markup("\">").text(label).markup("</label>\n");
    page.markup("<input id=\"").text(id).markup("\" name=\"").text(id);
    page.markup("\" maxlength=\"60\" autocomplete=\"off\" value=\"").text(value).markup("\">\n");
}

// A form of one button that posts nothing but itself, with a line on what it does.
void post_button(HtmlPage& page, std::string_view action, std::string_view label, std::string_view note)
{
    page.markup("<form class=\"one\" method=\"post\" action=\"").text(action).markup("\"><button type=\"submit\">");
    page.text(label);
    page.markup("</button> ").element("span class=\"note\"", note).markup("</form>\n");
}

// Like text_input, but with an id apart from the name, so that many forms on a page can post the
// same field names. attributes goes in as markup and must be written by the code itself, never
// taken from a request; value goes in as text.
void labelled_input(HtmlPage& page, std::string_view id, std::string_view name, std::string_view label,
                    std::string_view value, std::string_view attributes)
{
    page.markup("<label for=\"").text(id).markup("\">").text(label).markup("</label>\n");
    page.markup("<input id=\"").text(id).markup("\" name=\"").text(name).markup("\" ").markup(attributes);
    page.markup(" value=\"").text(value).markup("\">\n");
}

// The columns of a table of rolls; the last holds each row's forms.
constexpr std::array roll_columns{texts::player_column, texts::name_column, texts::race_column,
                                  texts::seed_column,   texts::time_column, texts::action_column};

// A roll's row, c-ID for the forms that return to it: who, the race, the
// seed as a link to its sheet, the time, and the forms that take it out of
// the party or put it in and mend its names. Each cell names its column too,
// for the phone, where a row is a card; each button names its row.
void roll_row(HtmlPage& page, std::string_view base, const StoredRoll& roll)
{
    const std::string row = std::string(base) + "/c/" + std::to_string(roll.id);
    const bool npc = roll.roll.kind == RollKind::npc;
    // Writes only the opening tag and returns the page, so the caller goes on with the content and
    // must close the td itself. column picks the label from roll_columns, so the cells have to
    // follow that array's order.
    const auto cell = [&page](std::size_t column, std::string_view type) -> HtmlPage& {
        return page.markup("<td").markup(type).markup(" data-label=\"").text(roll_columns[column]).markup("\">");
    };
    // Only a player's roll outside the party gets the class out; for the game master's own
    // characters, being outside is no sign of having been taken out.
    page.markup("<tr id=\"").text(row_anchor(roll.id)).markup(roll.in_party || npc ? "\">" : "\" class=\"out\">");
    cell(0, " class=\"who\"").text(roll.roll.player).markup("</td>");
    cell(1, " class=\"who\"").text(roll.roll.name).markup("</td>");
    cell(2, "").text(race_name(roll)).markup("</td>");
    cell(3, " class=\"num\"").markup("<a href=\"").text(row).markup("\">").text(std::to_string(roll.roll.seed));
    page.markup("</a></td>");
    cell(4, " class=\"time\"").text(shown_time(roll.roll.rolled_at)).markup("</td>");
    page.markup("<td class=\"act\"><form method=\"post\" action=\"").text(row + (roll.in_party ? "/out" : "/back"));
    page.markup("\">");
    if (!roll.in_party && !npc) page.element("span class=\"mark\"", texts::taken_out).text(" ");
    const std::string_view action = roll.in_party ? texts::take_out : npc ? texts::add_to_party : texts::put_back;
    // The spoken label starts with the same action and ends with whom the row is about, as in "Ota
    // pois seurueesta: Gorn (Ada)", since the visible text is the same on many rows.
    const std::string named = roll.in_party ? std::string(texts::take_out_named)
                              : npc         ? std::string(texts::add_to_party) + ": "
                                            : std::string(texts::put_back_named);
    page.markup("<button type=\"submit\" aria-label=\"").text(named + who(roll)).markup("\">").text(action);
    // Ids inside a row start with the row's anchor, so roll 7 has c-7-names, c-7-name and
    // c-7-player, and a label finds the field of its own row.
    const std::string id = row_anchor(roll.id) + "-";
    page.markup("</button></form>\n<details id=\"").text(id + "names").markup("\"><summary>").text(texts::fix_names);
    page.markup("</summary>\n<form method=\"post\" action=\"").text(row + "/names").markup("\">\n");
    labelled_input(page, id + "name", "name", texts::name_label, roll.roll.name, "maxlength=\"60\" autocomplete=\"off\"");
    labelled_input(page, id + "player", "player", texts::player_label, roll.roll.player,
                   "maxlength=\"60\" autocomplete=\"off\"");
    page.markup("<button type=\"submit\">").text(texts::save_names).markup("</button></form></details></td></tr>\n");
}

// The rolls as a table with a row each; the table's id when it has one.
void roll_table(HtmlPage& page, std::string_view base, std::span<const StoredRoll> rolls, std::string_view id)
{
    page.markup("<div class=\"scroll\">\n<table class=\"rolls\"");
    // An empty id leaves the attribute out, as for the earlier evenings, whose tables may be
    // several on one page.
    if (!id.empty()) page.markup(" id=\"").text(id).markup("\"");
    page.markup(">\n<thead><tr>");
    for (std::string_view column : roll_columns) page.element("th scope=\"col\"", column);
    page.markup("</tr></thead>\n<tbody>\n");
    for (const StoredRoll& roll : rolls) roll_row(page, base, roll);
    page.markup("</tbody>\n</table>\n</div>\n");
}

// The game master's own characters: the form that orders them, what it
// said, the evening's characters and their print.
void npc_section(HtmlPage& page, std::string_view base, const NpcForm& form, std::span<const StoredRoll> npcs)
{
    page.markup("<section id=\"npcs\">\n").element("h2", texts::npcs_heading).markup("\n");
    if (!form.message.empty()) page.element("p class=\"message\" id=\"npc-message\"", form.message).markup("\n");
    if (!form.caret.empty()) page.element("pre class=\"caret\" id=\"npc-caret\"", form.caret).markup("\n");
    page.markup("<form method=\"post\" action=\"").text(std::string(base) + "/npcs").markup("\">\n");
    page.markup("<label for=\"npc-race\">").text(texts::race_label).markup("</label>\n");
    race_options(page, "npc-race", form.race);
    labelled_input(page, "npc-count", "count", texts::count_label, form.count,
                   "type=\"number\" min=\"1\" max=\"20\" required");
    labelled_input(page, "npc-where", "where", texts::where_label, form.where,
                   "autocomplete=\"off\" spellcheck=\"false\"");
    labelled_input(page, "npc-name", "name", texts::first_name_label, form.name,
                   "maxlength=\"60\" autocomplete=\"off\"");
    page.markup("<button type=\"submit\">").text(texts::order_button).markup("</button>\n</form>\n");
    // Only the characters are marked data-live; the form and its message stay outside. The div is
    // written even with no characters, so its id is on the page in either case.
    page.markup("<div id=\"npc-rolls\" data-live>\n");
    if (npcs.empty()) {
        page.element("p", texts::no_npcs).markup("\n");
    } else {
        page.markup("<nav><a href=\"").text(std::string(base) + "/npcs").markup("\">").text(texts::print_npcs);
        page.markup("</a><a href=\"").text(std::string(base) + "/npcs.json").markup("\">").text(texts::npcs_json);
        page.markup("</a></nav>\n");
        roll_table(page, base, npcs, "npc-log");
    }
    page.markup("</div>\n</section>\n");
}

}  // namespace

std::string_view race_name(const StoredRoll& roll)
{
    // find_web_race takes the number as text, so the stored one is written out first. When it
    // finds no race the name is empty, and the pages then show nothing for the race.
    const std::optional<WebRace> race = find_web_race(roll.roll.volume, std::to_string(roll.roll.race));
    return race ? race->profile().name.view() : std::string_view{};
}

std::string players_page(std::string_view code, std::span<const StoredRoll> rolls, const PlayersForm& form,
                         std::string_view changes)
{
    // The page writes into buffer and buffer into out, so flush has to come before out is
    // returned. out is declared first and so is destroyed last, after the two that refer to it.
    // The other page functions do the same.
    std::string out;
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    // Without a script the page reloads itself less often than the game
    // master's, as a reload loses what is being typed into the form.
    const Live live{players_base(code) + "/events", players_base(code), changes, form.message.empty() ? 30 : 0};
    begin_page(page, texts::players_title, false, &live);
    page.element("h1", texts::players_title).markup("\n");
    if (!form.message.empty()) {
        page.markup("<p class=\"message\" id=\"message\" role=\"alert\">").text(form.message).markup("</p>\n");
    }
    page.markup("<form method=\"post\" action=\"").text(players_base(code) + "/roll").markup("\">\n");
    page.markup("<label for=\"race\">").text(texts::race_label).markup("</label>\n");
    race_options(page, "race", form.race);
    text_input(page, "name", texts::name_label, form.name);
    text_input(page, "player", texts::player_label, form.player);
    page.markup("<button type=\"submit\">").text(texts::roll_button).markup("</button>\n</form>\n");
    page.element("h2", texts::rolls_heading).markup("\n<div id=\"table-rolls\" data-live>\n");
    if (rolls.empty()) page.element("p", texts::no_rolls).markup("\n");
    page.markup("<ul id=\"rolls\">\n");
    // Back to front: the last roll of the span comes first in the list. The game master's tables
    // keep the span's order instead.
    for (auto roll = rolls.rbegin(); roll != rolls.rend(); ++roll) {
        page.markup(roll->in_party ? "<li>" : "<li class=\"out\">");
        page.markup("<a href=\"").text(players_base(code) + "/c/" + std::to_string(roll->id)).markup("\">");
        page.text(who(*roll)).markup("</a>, ").text(race_name(*roll)).markup(" ");
        page.element("span class=\"mark\"", roll->in_party ? texts::in_party : texts::taken_out);
        page.markup("</li>\n");
    }
    page.markup("</ul>\n</div>\n");
    end_page(page, &live);
    buffer.flush();
    return out;
}

std::vector<ScreenLink> roll_links(std::string_view code, std::int64_t id)
{
    // Roll 7 of the table with code K is linked at /t/K/c/7 from the players' list; the JSON and
    // text links add .json or .txt to that address.
    const std::string base = players_base(code) + "/c/" + std::to_string(id);
    return {{std::string(texts::back_to_table), players_base(code)},
            {std::string(texts::as_json), base + ".json"},
            {std::string(texts::as_text), base + ".txt"}};
}

std::string roll_title(const StoredRoll& roll)
{
    if (roll.roll.name.empty()) return {};
    return roll.roll.name + " · " + std::string(race_name(roll));
}

// roll_row uses this for the row's id, so an address that ends in #c-7 lands on the row of roll 7.
// Code that returns to a row should build the anchor here too.
std::string row_anchor(std::int64_t id) { return "c-" + std::to_string(id); }

std::string game_master_page(std::string_view code, std::string_view players_address, const GameMasterView& view,
                             std::string_view changes)
{
    const std::string base = "/gm/" + std::string(code);
    std::string out;
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    // A page of earlier rolls stays as it is: nothing new comes to it.
    const Live live{base + "/events", base, changes, view.newest ? 10 : 0};
    begin_page(page, texts::game_master_title, true, &live);
    page.element("h1", texts::game_master_title).markup("\n");
    if (!view.message.empty()) {
        page.markup("<p class=\"message\" id=\"message\" role=\"status\">").text(view.message).markup("</p>\n");
    }
    page.markup("<div class=\"top\">\n<section class=\"screen-only\">\n");

    page.element("h2", texts::players_address).markup("\n<div class=\"show\" id=\"players-address\" data-live>\n");
    page.markup("<div class=\"qr\" id=\"qr\" role=\"img\" aria-label=\"").text(texts::qr_name).markup("\">");
    page.markup(qr_svg(qr_code(players_address))).markup("</div>\n<div class=\"beside\">\n");
    page.markup("<p class=\"address\"><a id=\"players\" href=\"").text(players_address).markup("\">");
    page.text(players_address).markup("</a></p>\n");
    page.markup("<nav><a id=\"poster\" href=\"").text(base + "/poster").markup("\">").text(texts::print_poster);
    page.markup("</a></nav>\n");
    post_button(page, base + "/players-code", texts::new_players_address, texts::new_players_address_note);
    page.markup("</div>\n</div>\n</section>\n<section>\n");

    page.element("h2", texts::party_heading).markup("\n");
    page.markup("<nav><a href=\"").text(base + "/party").markup("\">").text(texts::print_party).markup("</a>");
    page.markup("<a href=\"").text(base + "/party/summary").markup("\">").text(texts::print_summary).markup("</a>");
    page.markup("<a href=\"").text(base + "/party.json").markup("\">").text(texts::party_json);
    page.markup("</a></nav>\n<div id=\"party-now\" data-live>\n<ul id=\"party\">\n");
    for (const StoredRoll& roll : view.party) {
        page.markup("<li><a href=\"").text(base + "/c/" + std::to_string(roll.id));
        page.markup("\">").text(who(roll)).markup("</a>, ").text(race_name(roll)).markup("</li>\n");
    }
    page.markup("</ul>\n");
    if (view.party.empty()) page.element("p", texts::no_party).markup("\n");
    if (view.more_in_party) page.element("p id=\"more-in-party\"", texts::more_in_party).markup("\n");
    page.markup("</div>\n</section>\n</div>\n");

    page.element("h2", texts::all_rolls_heading).markup("\n<div id=\"all-rolls\" data-live>\n");
    roll_table(page, base, view.rolls, "log");
    // The links depend on where the page stands: earlier_than 41 gives ?before=41, a page that is
    // not the newest links back to it, one in the middle has both, and a newest page with nothing
    // earlier has no nav.
    if (view.earlier_than || !view.newest) {
        page.markup("<nav id=\"pages\">");
        if (view.earlier_than) {
            page.markup("<a href=\"").text(base + "?before=" + std::to_string(*view.earlier_than)).markup("\">");
            page.text(texts::earlier_rolls).markup("</a>");
        }
        if (!view.newest) page.markup("<a href=\"").text(base).markup("\">").text(texts::newest_rolls).markup("</a>");
        page.markup("</nav>\n");
    }
    page.markup("</div>\n");
    // The game master's own characters come after the log, which a laptop
    // shows on its first screen.
    npc_section(page, base, view.npc_form, view.npcs);
    post_button(page, base + "/evening", texts::new_evening, texts::new_evening_note);

    page.markup("<div id=\"evenings\" data-live>\n");
    // The div stands even when there are no earlier evenings; then only the heading is left out
    // and the loop writes nothing.
    if (!view.earlier_evenings.empty()) page.element("h2", texts::earlier_evenings).markup("\n");
    for (const EarlierEvening& earlier : view.earlier_evenings) {
        // The evening's number makes the id of its details, the heading and the print link: 3
        // gives ilta-3, "Ilta 3" and /evening/3/party.
        const std::string id = std::to_string(earlier.evening.id);
        page.markup("<details id=\"ilta-").text(id).markup("\">\n<summary>").text(texts::evening).text(" " + id);
        page.text(" · " + shown_time(earlier.evening.started_at)).markup("</summary>\n");
        page.markup("<nav><a href=\"").text(base + "/evening/" + id + "/party").markup("\">");
        page.text(texts::print_evening_party).markup("</a></nav>\n");
        roll_table(page, base, earlier.rolls, {});
        if (earlier.more) page.element("p", texts::evening_more).markup("\n");
        page.markup("</details>\n");
    }
    page.markup("</div>\n");
    end_page(page, view.newest ? &live : nullptr);
    buffer.flush();
    return out;
}

std::string poster_page(std::string_view players_address)
{
    std::string out;
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    // No Live is given, so the page neither reloads nor follows the table: a poster opened before
    // the players' address changed keeps showing the old one.
    begin_page(page, texts::poster_title);
    page.markup("<div class=\"poster\">\n").element("h1", texts::poster_title).markup("\n");
    page.markup("<div class=\"qr\" id=\"qr\">").markup(qr_svg(qr_code(players_address))).markup("</div>\n");
    page.element("p", texts::how_to_join).markup("\n");
    page.element("p class=\"address\" id=\"address\"", players_address).markup("\n</div>\n");
    end_page(page);
    buffer.flush();
    return out;
}

std::string refusal_page(int status, const WayBack& back)
{
    // This is the text for any status not listed below, 400 among them; a new status needs its own
    // case or the reader gets this general one.
    std::string_view text = texts::bad_request;
    switch (status) {
    case 403: text = texts::forbidden; break;
    case 404: text = texts::not_found; break;
    case 405: text = texts::wrong_method; break;
    case 409: text = texts::table_full; break;
    case 413: text = texts::too_large; break;
    case 414: text = texts::address_too_long; break;
    case 415: text = texts::unknown_form; break;
    case 431: text = texts::headers_too_large; break;
    case 500: text = texts::server_error; break;
    case 501: text = texts::cannot_do; break;
    case 503: text = texts::busy; break;
    default: break;
    }
    std::string out;
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    begin_page(page, texts::refused_heading);
    page.element("h1", texts::refused_heading).markup("\n").element("p", text).markup("\n");
    page.markup("<p><a href=\"").text(back.address).markup("\">").text(back.text).markup("</a></p>\n");
    end_page(page);
    buffer.flush();
    return out;
}

std::string unknown_host_page(std::span<const std::string> hosts)
{
    std::string out;
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    begin_page(page, texts::refused_heading);
    page.element("h1", texts::refused_heading).markup("\n").element("p", texts::unknown_host).markup("\n<ul>\n");
    for (const std::string& host : hosts) {
        // The hosts are given without a scheme, so it is put before them here. The link gets a
        // closing slash, the text shown does not.
        const std::string address = "http://" + host;
        page.markup("<li class=\"address\"><a href=\"").text(address + "/").markup("\">").text(address);
        page.markup("</a></li>\n");
    }
    page.markup("</ul>\n");
    end_page(page);
    buffer.flush();
    return out;
}

std::string front_page()
{
    std::string out;
    OutputBuffer buffer(out);
    HtmlPage page(buffer);
    // Takes no code and shows none: a visitor is told in words where the addresses are printed.
    begin_page(page, texts::front_title);
    page.element("h1", texts::front_title).markup("\n").element("p", texts::front_text).markup("\n");
    page.element("p", texts::front_addresses).markup("\n");
    end_page(page);
    buffer.flush();
    return out;
}

}  // namespace hahmot::web
