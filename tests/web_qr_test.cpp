// The players' address as a QR code, as the server draws it in the terminal
// and on the game master's page, turned into a picture and read back with
// zbarimg, as a phone's camera would read it.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/http_client.hpp"
#include "tests/process.hpp"
#include "tests/server_process.hpp"
#include "tests/support/temp_dir.hpp"

namespace hahmot {
namespace {

using namespace std::chrono_literals;

// The terminal's half blocks as a greyscale picture, dark modules black, each
// module scale pixels square.
std::string pgm_of_terminal(const std::string& text, int scale)
{
    std::vector<std::vector<bool>> rows;  // true: dark
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        std::vector<bool> top;
        std::vector<bool> bottom;
        for (std::size_t i = 0; i < line.size();) {
            if (line[i] == '\x1b') {  // a colour, not a module
                i = line.find('m', i) + 1;
                continue;
            }
            const bool space = line[i] == ' ';
            const std::string glyph = space ? " " : line.substr(i, 3);
            i += glyph.size();
            top.push_back(glyph == "█" || glyph == "▀");
            bottom.push_back(glyph == "█" || glyph == "▄");
        }
        width = std::max(width, top.size());
        rows.push_back(top);
        rows.push_back(bottom);
    }
    std::ostringstream header;
    header << "P5\n" << width * scale << " " << rows.size() * scale << "\n255\n";
    std::string pgm = header.str();
    for (const std::vector<bool>& row : rows) {
        std::string line;
        for (std::size_t x = 0; x < width; ++x) line.append(scale, x < row.size() && row[x] ? '\0' : '\xff');
        for (int i = 0; i < scale; ++i) pgm += line;
    }
    return pgm;
}

std::string decoded(const std::string& picture)
{
    testing::Launch launch;
    launch.argv = {testing::find_in_path("zbarimg"), "--raw", "-q", picture};
    launch.env = {"LC_ALL=C.UTF-8"};
    const testing::ProcessResult result = testing::run_process(launch);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

TEST(WebQrCode, ReadsAsThePlayersAddressInTheTerminalAndOnThePage)
{
    testing::TempDir dir;
    testing::ServerProcess server(std::vector<std::string>{HAHMOT_WEB_PATH, "--listen", "127.0.0.1:0", "--db", ":memory:"});
    const std::string players = server.players_address();
    const std::string master = server.game_master_address();
    // The code stands between the two addresses: a line of spaces for each two
    // rows of modules, as many rows as columns.
    const std::size_t first = server.read_until("\n").find('\n') + 1;
    const std::size_t columns = server.read_until(" \n").find('\n', first) - first;
    std::string code;
    for (std::size_t line = 0; line < (columns + 1) / 2; ++line) code += server.line(1 + line) + "\n";
    EXPECT_TRUE(server.line(1 + (columns + 1) / 2).starts_with("Pelinjohtaja (älä jaa): "));
    std::ofstream(dir.file("terminal.pgm"), std::ios::binary) << pgm_of_terminal(code, 6);
    EXPECT_EQ(decoded(dir.file("terminal.pgm")), players + "\n");

    const std::uint16_t port = server.port();
    const std::string host = server.players_address().substr(7, server.players_address().find('/', 7) - 7);
    const std::string page =
        testing::http_exchange(port, testing::http_request("GET", master.substr(master.find("/gm/")), host)).body;
    const std::size_t start = page.find("<svg");
    const std::size_t end = page.find("</svg>");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    std::ofstream(dir.file("page.svg")) << page.substr(start, end + 6 - start);
    testing::Launch render;
    render.argv = {testing::find_in_path("rsvg-convert"), "--width", "400", "--output", dir.file("page.png"),
                   dir.file("page.svg")};
    ASSERT_EQ(testing::run_process(render).exit_code, 0);
    EXPECT_EQ(decoded(dir.file("page.png")), players + "\n");
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait_for_exit(10s), 0);
}

}  // namespace
}  // namespace hahmot
