#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace hahmot::web {

/// The port the server listens on unless told otherwise.
inline constexpr std::uint16_t default_port = 8420;

/// What the command line asks for.
struct WebOptions {
    std::string address = "127.0.0.1";  // an IPv4 or IPv6 address, without brackets
    std::uint16_t port = default_port;
    std::string database;  // "" for the default file
    unsigned rolls_per_minute = 60;
    bool new_codes = false;  // replace both codes before serving
    bool help = false;
    bool version = false;
};

/// The options, or nullopt after writing one line to err on a usage error.
std::optional<WebOptions> parse_web_options(std::span<const char* const> args, std::ostream& err);

/// The usage text that --help prints.
std::string web_usage();

/// The default database: $XDG_DATA_HOME/hahmot/table.db, else
/// $HOME/.local/share/hahmot/table.db; "" when neither is set.
std::string default_database(const char* xdg_data_home, const char* home);

/// The addresses of the machine's network interfaces, IPv4 first, without
/// the loopback and link-local ones.
std::vector<std::string> machine_addresses();

/// The whole program: parse the options, open the table, listen, print the
/// addresses and the QR code, and serve until SIGINT or SIGTERM. Returns
/// the exit status: 0 after a clean stop, 1 when it can't start, 2 on a
/// usage error.
int run_web(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace hahmot::web
