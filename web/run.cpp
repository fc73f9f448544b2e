/*
 * Turns the command line into a running server and an exit status. run_web parses the options,
 * opens the store, starts listening, and only then builds the site, because the site's Host values
 * and addresses need the port really in use. The addresses and the QR code go to out, while errors
 * and the access log go to err. The helpers before it check and format addresses, with IPv6 ones
 * bare inside the program and bracketed wherever a port follows.
 */
#include "web/run.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "core/rules/clock.hpp"
#include "core/rules/version.hpp"
#include "core/text/command_line.hpp"
#include "core/text/printable.hpp"
#include "core/text/whole_number.hpp"
#include "web/http_server.hpp"
#include "web/page_texts.hpp"
#include "web/qr.hpp"
#include "web/random.hpp"
#include "web/site.hpp"
#include "web/store.hpp"

namespace hahmot::web {

namespace {

constexpr std::string_view program_name = "hahmot-web";

// Each option's place in options_taken.
enum OptionId : std::size_t { opt_listen, opt_db, opt_rolls, opt_new_codes, opt_help, opt_version };

// The entries stand in the order of OptionId, since take switches on an option's place here. A new
// option needs its enumerator at the same place.
constexpr CommandLineOption options_taken[] = {
    {"listen", true}, {"db", true}, {"rolls-per-minute", true}, {"new-codes", false}, {"help", false, 'h'},
    {"version", false},
};

bool is_address(const std::string& text)
{
    // inet_pton writes 4 bytes for IPv4 and 16 for IPv6, so an in6_addr has room for either.
    in6_addr ignored{};
    return inet_pton(AF_INET, text.c_str(), &ignored) == 1 || inet_pton(AF_INET6, text.c_str(), &ignored) == 1;
}

// ADDR:PORT, with an IPv6 address in brackets: "0.0.0.0:8420", "[::1]:0".
bool parse_listen(std::string_view text, WebOptions& options)
{
    // The last colon parts the port from the host, because an IPv6 host has colons of its own:
    // "[::1]:0" gives "[::1]" and "0".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return false;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        // A bare IPv6 address is refused, since "::1:80" could be an address alone or an address
        // with a port.
        return false;
    }
    const std::optional<unsigned long> port = whole_number(text.substr(colon + 1), 65535);
    std::string address = host == "localhost" ? "127.0.0.1" : std::string(host);
    // options is written only after both parts have passed, so a refused text leaves it as it was.
    if (!port || !is_address(address)) return false;
    options.address = std::move(address);
    options.port = static_cast<std::uint16_t>(*port);
    return true;
}

// These are the two addresses that mean every interface, one for each family.
bool unspecified(const std::string& address) { return address == "0.0.0.0" || address == "::"; }

bool loopback(const std::string& address) { return address.starts_with("127.") || address == "::1"; }

std::string with_port(const std::string& address, std::uint16_t port)
{
    const std::string host = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    return host + ":" + std::to_string(port);
}

// The Host values the server answers to: the address it listens on, or each
// of the machine's when it listens on all; "localhost" on loopback.
std::vector<std::string> hosts_for(const std::string& address, std::uint16_t port)
{
    std::vector<std::string> addresses{address};
    if (unspecified(address)) {
        addresses = machine_addresses();
        // machine_addresses leaves loopback out, but a browser on the same machine still comes in
        // that way.
        addresses.insert(addresses.end(), {"127.0.0.1", "::1"});
    }
    std::vector<std::string> hosts;
    for (const std::string& a : addresses) {
        if (address == "0.0.0.0" && a.find(':') != std::string::npos) continue;
        hosts.push_back(with_port(a, port));
        if (loopback(a)) hosts.push_back(with_port("localhost", port));
        // A browser leaves out the port it would have used anyway.
        if (port == 80) hosts.push_back(a.find(':') != std::string::npos ? "[" + a + "]" : a);
    }
    return hosts;
}

}  // namespace

std::string web_usage()
{
    return "Usage: hahmot-web [--listen ADDR:PORT] [--db FILE] [--rolls-per-minute N] [--new-codes]\n"
           "                 [--help] [--version]\n"
           "Serve the game table's page: the players roll their characters on their\n"
           "phones, the game master sees every roll and prints the party.\n"
           "\n"
           "On start it prints the players' address, /t/CODE, with its QR code, and the\n"
           "game master's, /gm/CODE, which is not to be shared; both pages show each new\n"
           "roll by themselves. Ctrl-C stops the server.\n"
           "\n"
           "  --listen ADDR:PORT      listen there (default 127.0.0.1:8420); 0.0.0.0:PORT\n"
           "                          for the table's network, port 0 for any free port\n"
           "  --db FILE               the table's database (default\n"
           "                          $XDG_DATA_HOME/hahmot/table.db); :memory: forgets it\n"
           "  --rolls-per-minute N    at most N rolls a minute (default 60, 0 no limit)\n"
           "  --new-codes             give the table new players' and game master's\n"
           "                          addresses; the old ones stop working\n"
           "  -h, --help              show this help and exit\n"
           "  --version               show the version and exit\n"
           "\n"
           "Exit status: 0 after SIGINT or SIGTERM, 1 when it can't start, 2 on a usage error.\n";
}

// Values are checked as they are read, and the first bad one ends the parsing.
std::optional<WebOptions> parse_web_options(std::span<const char* const> args, std::ostream& err)
{
    // Returns false so that a case in take can report a problem and refuse the value in one
    // statement.
    const auto fail = [&](const std::string& problem) {
        err << usage_error(program_name, problem);
        return false;
    };
    WebOptions options;
    const auto take = [&](std::size_t id, const std::string& value) {
        switch (id) {
        case opt_listen:
            if (!parse_listen(value, options)) return fail("invalid address '" + value + "' (expected ADDR:PORT)");
            break;
        case opt_db:
            // An empty name has to be refused, because "" in options.database stands for the
            // default file.
            if (value.empty()) return fail("--db needs a file");
            options.database = value;
            break;
        case opt_rolls: {
            // 0 is accepted and means no limit. The upper bound keeps the number within unsigned
            // for the cast below.
            const std::optional<unsigned long> n = whole_number(value, 1000000);
            if (!n) return fail("invalid number of rolls '" + value + "'");
            options.rolls_per_minute = static_cast<unsigned>(*n);
            break;
        }
        case opt_new_codes: options.new_codes = true; break;
        case opt_help: options.help = true; break;
        case opt_version: options.version = true; break;
        }
        return true;
    };
    if (const std::optional<std::string> problem = read_command_line(args, options_taken, take)) {
        // take has already written its own line when it refuses a value, so an empty problem adds
        // none.
        if (!problem->empty()) fail(*problem);
        return std::nullopt;
    }
    return options;
}

std::string default_database(const char* xdg_data_home, const char* home)
{
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
    if (xdg_data_home != nullptr && xdg_data_home[0] == '/') return std::string(xdg_data_home) + "/hahmot/table.db";
    // An unset, empty or relative XDG_DATA_HOME ends up here. When HOME is no help either, the ""
    // returned makes run_web stop with status 1.
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/hahmot/table.db";
    return "";
}

std::vector<std::string> machine_addresses()
{
    std::vector<std::string> v4;
    std::vector<std::string> v6;
    ifaddrs* list = nullptr;
    // A failure looks the same as a machine without addresses, and run_web then shows 127.0.0.1.
    if (getifaddrs(&list) != 0) return {};
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs also lists interfaces that have no address, with a null ifa_addr.
        if (entry->ifa_addr == nullptr) continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            const std::uint32_t ip = ntohl(in->sin_addr.s_addr);
            if ((ip >> 24) == 127 || (ip >> 16) == 0xA9FE) continue;  // loopback, link-local
            inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            v4.emplace_back(text);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            if (IN6_IS_ADDR_LOOPBACK(&in->sin6_addr) || IN6_IS_ADDR_LINKLOCAL(&in->sin6_addr)) continue;
            inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            v6.emplace_back(text);
        }
    }
    freeifaddrs(list);
    // IPv4 goes first because run_web shows the front address to the players.
    v4.insert(v4.end(), v6.begin(), v6.end());
    return v4;
}

// Help and version are answered before the database is looked for, so they work without a home
// directory and create nothing.
int run_web(std::span<const char* const> args, std::ostream& out, std::ostream& err)
{
    const std::optional<WebOptions> options = parse_web_options(args, err);
    if (!options) return 2;
    if (options->help) {
        out << web_usage();
        return 0;
    }
    if (options->version) {
        out << program_name << " " << hahmot::version << "\n";
        return 0;
    }
    std::string database = options->database;
    if (database.empty()) database = default_database(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (database.empty()) {
        err << program_name << ": no --db given, and neither XDG_DATA_HOME nor HOME is set\n";
        return 1;
    }
    try {
        ServerLimits limits;
        // hardware_concurrency may return 0 when it can't tell, which the clamp raises to 2. A
        // machine with 16 threads gets 8.
        limits.threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
        HttpServer server(limits);
        // Before anything is printed: a signal the moment the addresses show still stops cleanly.
        server.stop_on_signals();
        Store store(database, random_code);
        // New codes are written before the site is built, so the addresses printed below already
        // carry them.
        if (options->new_codes) store.replace_codes(random_code);
        if (const std::string warning = store.warning(); !warning.empty()) {
            err << program_name << ": warning: " << printable(warning) << "\n";
        }
        if (const std::string problem = server.listen(options->address, options->port); !problem.empty()) {
            err << program_name << ": " << problem << ": " << with_port(options->address, options->port) << "\n";
            return 1;
        }
        // With --listen port 0 the system picks the port, so it is asked for after listen and used
        // from here on in place of options->port.
        const std::uint16_t port = server.port();
        // On all addresses, the pages and the QR code name one the phones can reach.
        std::string shown = options->address;
        if (unspecified(shown)) {
            const std::vector<std::string> addresses = machine_addresses();
            shown = addresses.empty() ? "127.0.0.1" : addresses.front();
        }
        // The site holds a reference to the store, which is declared earlier and so outlives it.
        Site site(store, {.hosts = hosts_for(options->address, port),
                          .base_address = "http://" + with_port(shown, port),
                          .rolls_per_minute = options->rolls_per_minute,
                          .clock = calendar_seconds,
                          .seeds = random_seed,
                          .log = &err});
        out << texts::players_label << site.players_address() << "\n";
        // The terminal check is made on the process's standard output, whatever stream out is.
        out << qr_terminal(qr_code(site.players_address()), isatty(STDOUT_FILENO) == 1);
        out << texts::game_master_label << site.game_master_address() << "\n\n";
        // Phones can't reach a loopback address, so the command that opens the server to the
        // network is printed too.
        if (loopback(options->address)) {
            out << texts::loopback_only << program_name << " --listen " << with_port("0.0.0.0", port) << "\n";
        }
        out << texts::how_to_stop << "\n" << std::flush;
        // The flush above brings a write error to light now. Without the addresses nobody could
        // find the table, so the server doesn't start serving.
        if (!out) {
            err << program_name << ": can't write the addresses to standard output\n";
            return 1;
        }
        server.run(site);
        return 0;
    } catch (const StoreError& error) {
        // Failures of opening the store or replacing its codes arrive here. Exceptions of other
        // types pass on to the caller.
        err << program_name << ": " << printable(error.what()) << "\n";
        return 1;
    }
}

}  // namespace hahmot::web
