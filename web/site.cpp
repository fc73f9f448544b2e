#include "web/site.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "web/digest.hpp"
#include "web/form.hpp"
#include "web/page_texts.hpp"
#include "web/pages.hpp"
#include "web/races.hpp"
#include "web/sheets.hpp"

namespace hahmot::web {

namespace {

// What a page gets: the site's parts, the request, and the values of the
// route's placeholders in order.
struct Context {
    Store& store;
    const SiteOptions& options;
    RollLimiter& limiter;
    const Request& request;
    std::vector<std::string> args;
};

using Page = Response (*)(Context&);

constexpr std::string_view html_type = "text/html; charset=utf-8";
constexpr std::string_view json_type = "application/json";
constexpr std::string_view text_type = "text/plain; charset=utf-8";

Response answer(int status, std::string_view type, std::string body)
{
    return {status, {{"Content-Type", std::string(type)}}, std::move(body)};
}

Response refused(int status) { return answer(status, html_type, refusal_page(status)); }

Response see_other(std::string location) { return {303, {{"Location", std::move(location)}}, {}}; }

std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t most)
{
    std::int64_t value = 0;
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > most) return std::nullopt;
    return value;
}

std::optional<TableSheet> stored_sheet(Context& c, std::string_view id_text)
{
    const std::optional<std::int64_t> id = whole_number(id_text, INT64_MAX / 10);
    if (!id) return std::nullopt;
    const std::optional<StoredRoll> roll = c.store.roll(*id);
    if (!roll) return std::nullopt;
    return table_sheet(*roll);
}

std::string players_address_of(const SiteOptions& options, const Store& store)
{
    return options.base_address + "/t/" + store.codes().players;
}

// The players' page.

Response players(Context& c)
{
    const std::vector<StoredRoll> rolls = c.store.rolls();
    return answer(200, html_type, players_page(c.args[0], rolls, {}));
}

bool form_encoded(std::string_view type)
{
    constexpr std::string_view form = "application/x-www-form-urlencoded";
    if (type.size() < form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if ((type[i] | 0x20) != form[i] && type[i] != form[i]) return false;
    }
    return type.size() == form.size() || type[form.size()] == ';' || type[form.size()] == ' ';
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
        // A text that can't be shown is not shown again either.
        for (std::string* text : {&back.race, &back.name, &back.player}) {
            std::string copy = *text;
            if (check_name(copy) == NameProblem::not_text) text->clear();
        }
        const std::vector<StoredRoll> rolls = c.store.rolls();
        return answer(400, html_type, players_page(c.args[0], rolls, back));
    };
    const std::optional<WebRace> race = find_web_race(back.race);
    if (!race) return again(texts::bad_race);
    NewRoll roll{std::string(race->volume->code), static_cast<int>(race->number), 0, back.name, back.player, {}};
    for (std::string* text : {&roll.name, &roll.player}) {
        const NameProblem problem = check_name(*text);
        if (problem == NameProblem::not_text) return again(texts::bad_text);
        if (problem == NameProblem::too_long) return again(texts::too_long);
    }
    const std::int64_t now = c.options.clock();
    if (const std::int64_t wait = c.limiter.take(now); wait > 0) {
        Response response = refused(429);
        response.headers.emplace_back("Retry-After", std::to_string(wait));
        return response;
    }
    roll.seed = c.options.seeds();
    roll.rolled_at = rfc3339(now);
    const std::int64_t id = c.store.add(roll);
    return see_other("/t/" + c.args[0] + "/c/" + std::to_string(id));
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

// The game master's page.

Response game_master(Context& c)
{
    const std::vector<StoredRoll> rolls = c.store.rolls();
    return answer(200, html_type, game_master_page(c.args[0], players_address_of(c.options, c.store), rolls));
}

std::vector<TableSheet> party(Context& c)
{
    std::vector<TableSheet> sheets;
    for (const StoredRoll& roll : c.store.rolls()) {
        if (!roll.in_party) continue;
        if (std::optional<TableSheet> sheet = table_sheet(roll)) sheets.push_back(std::move(*sheet));
    }
    return sheets;
}

Response party_print(Context& c)
{
    return answer(200, html_type, table_html(party(c), std::string(texts::party_heading)));
}

Response party_json(Context& c) { return answer(200, json_type, table_json(party(c))); }

Response set_party(Context& c, bool in_party)
{
    const std::optional<std::int64_t> id = whole_number(c.args[1], INT64_MAX / 10);
    if (!id || !c.store.set_in_party(*id, in_party)) return refused(404);
    return see_other("/gm/" + c.args[0]);
}

Response take_out(Context& c) { return set_party(c, false); }

Response put_back(Context& c) { return set_party(c, true); }

// Any sheet by its seed.

template <std::string (*document)(const WebRace&, std::uint16_t)>
Response by_seed(Context& c, std::string_view type)
{
    const std::optional<WebRace> race = find_web_race(c.args[0], c.args[1]);
    const std::optional<std::int64_t> seed = whole_number(c.args[2], 65535);
    if (!race || !seed) return refused(404);
    return answer(200, type, document(*race, static_cast<std::uint16_t>(*seed)));
}

Response sheet_page(Context& c) { return by_seed<program_html>(c, html_type); }

Response sheet_json(Context& c) { return by_seed<program_json>(c, json_type); }

Response sheet_text(Context& c) { return by_seed<program_text>(c, text_type); }

// The routes. In a pattern, {t} matches only the players' code and {gm}
// only the game master's, so that a wrong code is an unknown address; any
// other {name} matches a segment without a dot, and may be followed by a
// literal suffix (".json").
struct Route {
    std::string_view method;
    std::string_view pattern;
    Page page;
};

constexpr std::array routes{
    Route{"GET", "/t/{t}", players},
    Route{"POST", "/t/{t}/roll", roll},
    Route{"GET", "/t/{t}/c/{id}", roll_page},
    Route{"GET", "/t/{t}/c/{id}.json", roll_json},
    Route{"GET", "/t/{t}/c/{id}.txt", roll_text},
    Route{"GET", "/gm/{gm}", game_master},
    Route{"GET", "/gm/{gm}/party", party_print},
    Route{"GET", "/gm/{gm}/party.json", party_json},
    Route{"POST", "/gm/{gm}/c/{id}/out", take_out},
    Route{"POST", "/gm/{gm}/c/{id}/back", put_back},
    Route{"GET", "/sheet/{volume}/{race}/{seed}", sheet_page},
    Route{"GET", "/sheet/{volume}/{race}/{seed}.json", sheet_json},
    Route{"GET", "/sheet/{volume}/{race}/{seed}.txt", sheet_text},
};

// Compares in time that depends only on the lengths, so that the time of a
// refusal tells nothing of how much of a code was right.
bool same_code(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

// The path's segments, decoded; nullopt when one is malformed or decodes
// to a byte that no segment of ours holds.
std::optional<std::vector<std::string>> segments_of(std::string_view path)
{
    if (!path.starts_with('/')) return std::nullopt;
    std::vector<std::string> segments;
    path.remove_prefix(1);
    for (;;) {
        const std::size_t slash = path.find('/');
        std::optional<std::string> segment = percent_decoded(path.substr(0, slash));
        if (!segment || segment->empty()) return std::nullopt;
        for (const char ch : *segment) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte < 0x21 || byte == 0x7F || ch == '/') return std::nullopt;
        }
        segments.push_back(std::move(*segment));
        if (slash == std::string_view::npos) return segments;
        path.remove_prefix(slash + 1);
    }
}

// Whether a route's pattern matches the segments; if so, its placeholders' values.
std::optional<std::vector<std::string>> match(std::string_view pattern, const std::vector<std::string>& segments,
                                              const TableCodes& codes)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    pattern.remove_prefix(1);
    for (; !pattern.empty(); ++i) {
        const std::size_t slash = pattern.find('/');
        const std::string_view part = pattern.substr(0, slash);
        pattern = slash == std::string_view::npos ? std::string_view{} : pattern.substr(slash + 1);
        if (i >= segments.size()) return std::nullopt;
        const std::string& segment = segments[i];
        if (!part.starts_with('{')) {
            if (segment != part) return std::nullopt;
            continue;
        }
        const std::size_t close = part.find('}');
        const std::string_view name = part.substr(1, close - 1);
        const std::string_view suffix = part.substr(close + 1);
        if (segment.size() <= suffix.size() || !std::string_view(segment).ends_with(suffix)) return std::nullopt;
        const std::string value = segment.substr(0, segment.size() - suffix.size());
        if (value.find('.') != std::string::npos) return std::nullopt;
        if (name == "t" && !same_code(value, codes.players)) return std::nullopt;
        if (name == "gm" && !same_code(value, codes.game_master)) return std::nullopt;
        args.push_back(value);
    }
    if (i != segments.size()) return std::nullopt;
    return args;
}

bool same_text_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool known_host(const SiteOptions& options, std::string_view host)
{
    for (const std::string& known : options.hosts) {
        if (same_text_ignoring_case(known, host)) return true;
    }
    return false;
}

// A post from a page of another site is refused: its Origin names another
// host, or the browser says where it comes from. A client that says neither,
// a script, may post.
bool cross_site(const SiteOptions& options, const Request& request)
{
    if (request.sec_fetch_site == "cross-site" || request.sec_fetch_site == "same-site") return true;
    if (request.origin.empty()) return false;
    constexpr std::string_view scheme = "http://";
    const std::string_view origin = request.origin;
    return !origin.starts_with(scheme) || !known_host(options, origin.substr(scheme.size()));
}

// The hash of a style, as a policy names it. The pages have only a few
// styles, each the same on every page of its kind, so each thread keeps the
// hashes it has worked out.
std::string style_hash(std::string_view style)
{
    thread_local std::vector<std::pair<std::string, std::string>> known;
    for (const auto& [text, hash] : known) {
        if (text == style) return hash;
    }
    const auto digest = sha256(style);
    std::string hash = " 'sha256-" + base64({reinterpret_cast<const char*>(digest.data()), digest.size()}) + "'";
    if (known.size() < 16) known.emplace_back(style, hash);
    return hash;
}

// Only the page's own inline style, by its hash, and data: images.
std::string content_security_policy(std::string_view body)
{
    std::string styles;
    constexpr std::string_view open = "<style>";
    constexpr std::string_view close = "</style>";
    for (std::size_t at = body.find(open); at != std::string_view::npos; at = body.find(open, at)) {
        at += open.size();
        const std::size_t end = body.find(close, at);
        if (end == std::string_view::npos) break;
        styles += style_hash(body.substr(at, end - at));
        at = end;
    }
    return "default-src 'none'; style-src" + (styles.empty() ? std::string(" 'none'") : styles) +
           "; img-src data:; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";
}

// The headers every answer carries.
Response with_headers(Response response, bool carries_code)
{
    const std::string type = response.header("Content-Type");
    if (type.starts_with("text/html")) {
        response.headers.emplace_back("Content-Security-Policy", content_security_policy(response.body));
    } else {
        response.headers.emplace_back("Content-Security-Policy",
                                      "default-src 'none'; form-action 'none'; frame-ancestors 'none'; base-uri 'none'");
    }
    response.headers.emplace_back("Referrer-Policy", "same-origin");
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    if (carries_code) response.headers.emplace_back("Cache-Control", "no-store");
    return response;
}

}  // namespace

std::int64_t RollLimiter::take(std::int64_t now)
{
    if (per_minute_ == 0) return 0;
    std::lock_guard lock(mutex_);
    while (!times_.empty() && times_.front() <= now - 60) times_.pop_front();
    if (times_.size() >= per_minute_) return std::max<std::int64_t>(1, times_.front() + 60 - now);
    times_.push_back(now);
    return 0;
}

Site::Site(Store& store, SiteOptions options)
    : store_(store), options_(std::move(options)), limiter_(options_.rolls_per_minute)
{
}

Response Site::handle(const Request& request)
{
    const bool code_page = !request.path.starts_with("/sheet/");
    if (!known_host(options_, request.host)) return with_headers(refused(403), code_page);
    if (request.method == "POST" && cross_site(options_, request)) return with_headers(refused(403), code_page);

    const std::optional<std::vector<std::string>> segments = segments_of(request.path);
    if (!segments) return with_headers(refused(404), code_page);
    // HEAD is GET without the body, which the server leaves out.
    const std::string_view method = request.method == "HEAD" ? std::string_view("GET") : request.method;
    std::string allow;
    for (const Route& route : routes) {
        std::optional<std::vector<std::string>> args = match(route.pattern, *segments, store_.codes());
        if (!args) continue;
        if (route.method == method) {
            Context context{store_, options_, limiter_, request, std::move(*args)};
            try {
                return with_headers(route.page(context), code_page);
            } catch (const StoreError&) {
                return with_headers(refused(500), code_page);
            }
        }
        if (allow.find(route.method) == std::string::npos) {
            allow += (allow.empty() ? "" : ", ") + std::string(route.method == "GET" ? "GET, HEAD" : route.method);
        }
    }
    if (allow.empty()) return with_headers(refused(404), code_page);
    Response response = refused(405);
    response.headers.emplace_back("Allow", allow);
    return with_headers(std::move(response), code_page);
}

Response Site::refuse(int status) { return with_headers(refused(status), true); }

void Site::answered(const Request& request, int status, double milliseconds)
{
    if (options_.log == nullptr) return;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.1f", milliseconds);
    const std::string line = rfc3339(options_.clock()) + " " + (request.method.empty() ? "-" : loggable_path(request.method)) +
                             " " + (request.path.empty() ? "-" : loggable_path(request.path)) + " " +
                             std::to_string(status) + " " + elapsed + " ms\n";
    std::lock_guard lock(log_mutex_);
    *options_.log << line << std::flush;
}

std::string Site::players_address() const { return players_address_of(options_, store_); }

std::string Site::game_master_address() const { return options_.base_address + "/gm/" + store_.codes().game_master; }

std::string loggable_path(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t segment = 0;
    std::string_view first;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, slash - at);
        if (segment == 1) first = part;
        if (segment > 0) shown += '/';
        if (segment == 2 && (first == "t" || first == "gm")) {
            shown += "CODE";
        } else {
            for (const char ch : part) {
                const auto byte = static_cast<unsigned char>(ch);
                if (byte <= 0x20 || byte >= 0x7F || ch == '%') {
                    shown += {'%', hex[byte >> 4], hex[byte & 15]};
                } else {
                    shown += ch;
                }
            }
        }
        ++segment;
        at = slash + 1;
    }
    return shown;
}

std::string rfc3339(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const int minutes = static_cast<int>(std::abs(local.tm_gmtoff) / 60 % (24 * 60));
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", local.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return std::string(text) + zone;
}

}  // namespace hahmot::web
