// hahmot-web as a person runs it: what it prints, how it stops, what it does
// with a port that is taken, and every acknowledged roll kept when it is
// killed in the middle of a busy table.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "web/run.hpp"
#include "tests/http_client.hpp"
#include "tests/process.hpp"
#include "tests/server_process.hpp"
#include "tests/support/temp_dir.hpp"

namespace hahmot {
namespace {

using namespace std::chrono_literals;
using testing::http_exchange;
using testing::http_request;
using testing::HttpAnswer;
using testing::HttpConnection;
using testing::ServerProcess;

ServerProcess start_server(const std::string& db, const std::vector<std::string>& more = {})
{
    std::vector<std::string> argv{HAHMOT_WEB_PATH, "--listen", "127.0.0.1:0", "--db", db};
    argv.insert(argv.end(), more.begin(), more.end());
    return ServerProcess(argv);
}

std::string host_of(std::uint16_t port) { return "127.0.0.1:" + std::to_string(port); }

// The path of an address printed by the server: http://HOST:PORT/PATH.
std::string path_of(const std::string& address) { return address.substr(address.find('/', 7)); }

TEST(WebProgram, PrintsBothAddressesAndKeepsThemAcrossARestart)
{
    testing::TempDir dir;
    const std::string db = dir.file("new/folder/table.db");
    std::string players;
    std::string master;
    {
        ServerProcess server = start_server(db);
        players = server.players_address();
        master = server.game_master_address();
        const std::uint16_t port = server.port();
        EXPECT_TRUE(players.starts_with("http://" + host_of(port) + "/t/")) << players;
        EXPECT_TRUE(master.starts_with("http://" + host_of(port) + "/gm/")) << master;
        EXPECT_EQ(players.size(), master.size() - 1);
        EXPECT_NE(players.substr(players.rfind('/')), master.substr(master.rfind('/')));
        EXPECT_EQ(http_exchange(port, http_request("GET", path_of(players), host_of(port))).status, 200);
        server.signal(SIGINT);
        EXPECT_EQ(server.wait_for_exit(10s), 0) << server.err();
    }
    ServerProcess again = start_server(db);
    EXPECT_EQ(path_of(again.players_address()), path_of(players));
    EXPECT_EQ(path_of(again.game_master_address()), path_of(master));
}

// A signal the moment the first address shows stops the server as cleanly
// as one that comes later, whichever it is.
TEST(WebProgram, StopsCleanlyOnASignalTheMomentItStarts)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        for (int i = 0; i < 5; ++i) {
            ServerProcess server = start_server(":memory:");
            server.line(0);
            server.signal(signal);
            EXPECT_EQ(server.wait_for_exit(10s), 0) << signal << " " << i << " " << server.err();
        }
    }
}

// The log is written while the server runs, not only when it stops.
TEST(WebProgram, WritesItsLogAsItServes)
{
    testing::TempDir dir;
    ServerProcess server = start_server(dir.file("table.db"));
    const std::uint16_t port = server.port();
    EXPECT_EQ(http_exchange(port, http_request("GET", path_of(server.players_address()), host_of(port))).status, 200);
    EXPECT_NE(server.read_err_until(" GET /t/CODE 200 ").find(" GET /t/CODE 200 "), std::string::npos) << server.err();
    EXPECT_EQ(http_exchange(port, http_request("GET", "/sheet/ag/1/1.txt", host_of(port))).status, 200);
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait_for_exit(10s), 0);
    EXPECT_NE(server.err().find(" GET /sheet/ag/1/1.txt 200 "), std::string::npos) << server.err();
}

// On every address the printed addresses name one that the phones can reach,
// and the server still answers on loopback under its own names only.
TEST(WebProgram, OnTheTablesNetworkNamesAnAddressThePhonesReach)
{
    ServerProcess server(std::vector<std::string>{HAHMOT_WEB_PATH, "--listen", "0.0.0.0:0", "--db", ":memory:"});
    const std::string players = server.players_address();
    const std::uint16_t port = server.port();
    const std::vector<std::string> addresses = web::machine_addresses();
    const std::string shown = addresses.empty() ? "127.0.0.1" : addresses.front();
    EXPECT_TRUE(players.starts_with("http://" + shown + ":" + std::to_string(port) + "/t/")) << players;
    EXPECT_EQ(http_exchange(port, http_request("GET", path_of(players), host_of(port))).status, 200);
    EXPECT_EQ(http_exchange(port, http_request("GET", path_of(players), "localhost:" + std::to_string(port))).status, 200);
    EXPECT_EQ(http_exchange(port, http_request("GET", path_of(players), "rebound.example:" + std::to_string(port))).status,
              403);
}

// What the terminal shows: each address after its label, the code under the
// players', and how to stop; on loopback, the one command that lets the
// phones in, on the port it listens on.
TEST(WebProgram, LabelsWhatItPrintsAndSaysHowToReachThePhones)
{
    ServerProcess server = start_server(":memory:");
    const std::uint16_t port = server.port();
    const std::string out = server.read_until("Ctrl-C.\n");
    EXPECT_TRUE(out.starts_with("Pelaajat: http://" + host_of(port) + "/t/")) << out;
    EXPECT_LT(out.find("\u2588"), out.find("\nPelinjohtaja (älä jaa): http://" + host_of(port) + "/gm/")) << out;
    EXPECT_TRUE(out.ends_with("\n\nPuhelimet eivät tavoita tätä osoitetta. Jotta tavoittavat, käynnistä: "
                              "hahmot-web --listen 0.0.0.0:" +
                              std::to_string(port) + "\nPysäytä palvelin painamalla Ctrl-C.\n"))
        << out;

    ServerProcess everywhere(std::vector<std::string>{HAHMOT_WEB_PATH, "--listen", "0.0.0.0:0", "--db", ":memory:"});
    const std::string shown = everywhere.read_until("Ctrl-C.\n");
    EXPECT_EQ(shown.find("Puhelimet"), std::string::npos) << shown;
    EXPECT_TRUE(shown.ends_with("/gm/" + everywhere.game_master_address().substr(
                                             everywhere.game_master_address().rfind('/') + 1) +
                                "\n\nPysäytä palvelin painamalla Ctrl-C.\n"))
        << shown;
}

TEST(WebProgram, AStandardOutputThatCantBeWrittenIsStatusOne)
{
    testing::Launch launch;
    launch.argv = {HAHMOT_WEB_PATH, "--listen", "127.0.0.1:0", "--db", ":memory:"};
    launch.stdout_path = "/dev/full";
    const testing::ProcessResult result = testing::run_process(launch);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "hahmot-web: can't write the addresses to standard output\n");
}

TEST(WebProgram, ASecondServerOnTheSamePortFails)
{
    testing::TempDir dir;
    ServerProcess first = start_server(":memory:");
    const std::uint16_t port = first.port();
    ServerProcess second(std::vector<std::string>{HAHMOT_WEB_PATH, "--listen", host_of(port), "--db", ":memory:"});
    EXPECT_EQ(second.wait_for_exit(10s), 1);
    EXPECT_EQ(second.err(), "hahmot-web: address in use: " + host_of(port) + "\n");
    EXPECT_EQ(second.out(), "");
    // The first keeps every connection.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(http_exchange(port, http_request("GET", path_of(first.players_address()), host_of(port))).status, 200);
    }
}

// The codes are in the database: its files and the folders made for it are
// the owner's alone, whatever the umask.
TEST(WebProgram, KeepsItsFilesToItsOwner)
{
    testing::TempDir dir;
    const mode_t umask_before = umask(022);
    const std::string db = dir.file("new/deeper/table.db");
    {
        ServerProcess server = start_server(db);
        const std::uint16_t port = server.port();
        EXPECT_EQ(http_exchange(port, http_request("POST", path_of(server.players_address()) + "/roll", host_of(port), {}, "race=ag/1"))
                      .status,
                  303);
        const auto mode = [](const std::string& path) {
            struct stat file {};
            return stat(path.c_str(), &file) == 0 ? static_cast<int>(file.st_mode & 07777) : -1;
        };
        EXPECT_EQ(mode(db), 0600);
        EXPECT_EQ(mode(db + "-wal"), 0600);
        EXPECT_EQ(mode(db + "-shm"), 0600);
        EXPECT_EQ(mode(dir.file("new")), 0700);
        EXPECT_EQ(mode(dir.file("new/deeper")), 0700);
        EXPECT_EQ(server.err().find("warning"), std::string::npos) << server.err();
        server.signal(SIGTERM);
        EXPECT_EQ(server.wait_for_exit(10s), 0);
    }
    // A database that others can read is served, with a word of how to mend it.
    chmod(db.c_str(), 0644);
    ServerProcess server = start_server(db);
    server.game_master_address();
    EXPECT_NE(server.err().find("hahmot-web: warning: other users can read the table's codes from " + db +
                                "; to keep them to yourself: chmod 600 " + db + "\n"),
              std::string::npos)
        << server.err();
    umask(umask_before);
}

// Two servers on one database would keep two roll limits: the second one
// stops before it prints any address.
TEST(WebProgram, ASecondServerOnTheSameDatabaseFails)
{
    testing::TempDir dir;
    const std::string db = dir.file("table.db");
    ServerProcess first = start_server(db);
    const std::uint16_t port = first.port();
    ServerProcess second = start_server(db);
    EXPECT_EQ(second.wait_for_exit(10s), 1);
    EXPECT_EQ(second.err(), "hahmot-web: " + db + ": database in use by another hahmot-web (pid " +
                                std::to_string(first.pid()) + ")\n");
    EXPECT_EQ(second.out(), "");
    EXPECT_EQ(http_exchange(port, http_request("GET", path_of(first.players_address()), host_of(port))).status, 200);
    // Once the first has stopped, even by SIGKILL, the database is free.
    first.signal(SIGKILL);
    first.wait_for_exit(10s);
    ServerProcess third = start_server(db);
    EXPECT_EQ(path_of(third.players_address()), path_of(first.players_address()));
}

// A siege from the table's network: one address holds 2,000 idle
// connections and opens again those that are closed, another sends a byte a
// second on 600. A third address is answered every time.
TEST(WebProgram, IsServedUnderSiege)
{
    ServerProcess server = start_server(":memory:");
    const std::uint16_t port = server.port();
    const std::string players = path_of(server.players_address());
    std::atomic<bool> done{false};
    const auto siege = [&](const char* from, std::size_t count, bool trickle) {
        std::vector<std::unique_ptr<HttpConnection>> connections(count);
        const std::string request = http_request("GET", players, host_of(port));
        std::size_t sent = 0;
        while (!done) {
            for (auto& connection : connections) {
                if (done) break;
                if (!connection || connection->closed_within(0ms)) connection = std::make_unique<HttpConnection>(port, from);
                if (trickle) connection->send(request.substr(sent % request.size(), 1));
            }
            ++sent;
            std::this_thread::sleep_for(trickle ? 1000ms : 50ms);
        }
    };
    std::thread idle(siege, "127.0.0.2", 2000, false);
    std::thread slow(siege, "127.0.0.3", 600, true);
    std::this_thread::sleep_for(3s);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(http_exchange(port, http_request("GET", players, host_of(port)), false, "127.0.0.4").status, 200) << i;
        std::this_thread::sleep_for(200ms);
    }
    done = true;
    idle.join();
    slow.join();
}

// The resident memory of a process, in bytes.
std::size_t resident_bytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

// A table of 3,000 rolls: every page stays under 2 MB, and while 100
// clients ask for the largest and never read it, the server stays under
// 300 MB and answers others.
TEST(WebProgram, StaysSmallWhileClientsReadNothing)
{
    testing::TempDir dir;
    const std::string db = dir.file("table.db");
    {
        ServerProcess first = start_server(db);
        first.line(0);
        first.signal(SIGTERM);
        ASSERT_EQ(first.wait_for_exit(10s), 0);
    }
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    std::string sql = "BEGIN;";
    for (int i = 0; i < 3000; ++i) {
        sql += "INSERT INTO rolls (program, race, seed, name, player, rolled_at) VALUES ('ho', 3, " + std::to_string(i) +
               ", '" + std::string(60, 'n') + "', '" + std::string(60, 'p') + "', '2026-12-22T19:43:27+02:00');";
    }
    ASSERT_EQ(sqlite3_exec(handle, (sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);

    ServerProcess server = start_server(db);
    const std::uint16_t port = server.port();
    const std::string players = path_of(server.players_address());
    const std::string master = path_of(server.game_master_address());
    for (const std::string& page : {players, master, master + "/party", master + "/party.json", players + "/c/3000",
                                    master + "?before=2901"}) {
        const HttpAnswer answer = http_exchange(port, http_request("GET", page, host_of(port)));
        EXPECT_EQ(answer.status, 200) << page;
        EXPECT_LT(answer.body.size(), 2u * 1024 * 1024) << page;
    }
    std::vector<std::unique_ptr<HttpConnection>> sleepers;
    for (int i = 0; i < 100; ++i) {
        sleepers.push_back(std::make_unique<HttpConnection>(port, "127.0.0.2", 2048));
        sleepers.back()->send(http_request("GET", master + "/party", host_of(port)));
    }
    std::this_thread::sleep_for(1s);
    EXPECT_LT(resident_bytes(server.pid()), 300u * 1024 * 1024);
    EXPECT_EQ(http_exchange(port, http_request("GET", players, host_of(port)), false, "127.0.0.3").status, 200);
}

TEST(WebProgram, ADatabaseThatIsNotHahmotsIsOneLineAndStatusOne)
{
    testing::TempDir dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("notes.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ServerProcess server = start_server(dir.file("notes.db"));
    EXPECT_EQ(server.wait_for_exit(10s), 1);
    EXPECT_EQ(server.err(), "hahmot-web: " + dir.file("notes.db") + ": not a hahmot-web database\n");
}

TEST(WebProgram, UsageErrorsAreStatusTwo)
{
    ServerProcess server(std::vector<std::string>{HAHMOT_WEB_PATH, "--listen", "nowhere"});
    EXPECT_EQ(server.wait_for_exit(10s), 2);
    EXPECT_TRUE(server.err().starts_with("hahmot-web: invalid address 'nowhere'")) << server.err();
}

TEST(WebProgram, StopsCleanlyAfterTheAnswersUnderWay)
{
    testing::TempDir dir;
    ServerProcess server = start_server(dir.file("table.db"));
    const std::uint16_t port = server.port();
    const std::string players = path_of(server.players_address());
    HttpConnection idle(port);
    ASSERT_TRUE(idle.send(http_request("GET", players, host_of(port))));
    ASSERT_EQ(idle.receive().status, 200);
    // A roll half sent when the signal comes is still answered, and stored.
    const std::string roll = http_request("POST", players + "/roll", host_of(port), {}, "race=ho/4&name=Viimeinen");
    HttpConnection busy(port);
    ASSERT_TRUE(busy.send(roll.substr(0, roll.size() - 9)));
    std::this_thread::sleep_for(200ms);
    server.signal(SIGTERM);
    EXPECT_TRUE(idle.closed_within(5s));
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(busy.send(roll.substr(roll.size() - 9)));
    const HttpAnswer answer = busy.receive();
    EXPECT_EQ(answer.status, 303);
    EXPECT_TRUE(answer.closed);
    EXPECT_EQ(server.wait_for_exit(10s), 0) << server.err();
    // New connections are no longer taken.
    HttpConnection late(port);
    EXPECT_FALSE(late.send("GET / HTTP/1.1\r\n\r\n") && late.receive(false, 1s).status != 0);

    ServerProcess again = start_server(dir.file("table.db"));
    const std::uint16_t new_port = again.port();
    const HttpAnswer kept = http_exchange(new_port, http_request("GET", players + "/c/1.txt", host_of(new_port)));
    EXPECT_EQ(kept.status, 200);
    EXPECT_NE(kept.body.find("Qix"), std::string::npos);
}

// Several players roll at once; the server is killed with SIGKILL among the
// rolls and restarted on the same file: every roll whose answer came is there,
// unchanged, and the database is whole.
TEST(WebDurability, EveryAnsweredRollSurvivesSigkill)
{
    testing::TempDir dir;
    const std::string db = dir.file("table.db");
    std::string players;
    struct Answered {
        std::string name;      // as the form sent it
        std::string document;  // the roll's JSON as first served; empty when the kill came first
    };
    std::map<std::string, Answered> answered;  // by the roll's address
    {
        ServerProcess server = start_server(db, {"--rolls-per-minute", "0"});
        const std::uint16_t port = server.port();
        players = path_of(server.players_address());
        std::mutex mutex;
        std::atomic<bool> killed{false};
        std::vector<std::thread> clients;
        for (int c = 0; c < 8; ++c) {
            clients.emplace_back([&, c] {
                for (int i = 0; !killed; ++i) {
                    std::string name = "c";
                    name.append(std::to_string(c)).append("r").append(std::to_string(i));
                    const std::string form = "race=ag/" + std::to_string(1 + (c + i) % 14) + "&name=" + name;
                    const HttpAnswer roll = http_exchange(port, http_request("POST", players + "/roll", host_of(port), {}, form));
                    if (roll.status != 303) break;
                    const std::string location = roll.header("location");
                    {
                        std::lock_guard lock(mutex);
                        answered[location].name = name;
                    }
                    const HttpAnswer json = http_exchange(port, http_request("GET", location + ".json", host_of(port)));
                    if (json.status != 200) break;
                    std::lock_guard lock(mutex);
                    answered[location].document = json.body;
                }
            });
        }
        std::this_thread::sleep_for(1500ms);
        server.signal(SIGKILL);
        killed = true;
        for (std::thread& client : clients) client.join();
        EXPECT_EQ(server.wait_for_exit(10s), 128 + SIGKILL);
    }
    ASSERT_GT(answered.size(), 50u);

    ServerProcess server = start_server(db);
    const std::uint16_t port = server.port();
    EXPECT_EQ(path_of(server.players_address()), players);
    for (const auto& [location, roll] : answered) {
        const HttpAnswer now = http_exchange(port, http_request("GET", location + ".json", host_of(port)));
        EXPECT_EQ(now.status, 200) << location;
        EXPECT_NE(now.body.find("\"name\":\"" + roll.name + "\""), std::string::npos) << location;
        if (!roll.document.empty()) {
            EXPECT_EQ(now.body, roll.document) << location;
        }
    }
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait_for_exit(10s), 0);

    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(handle);
}

}  // namespace
}  // namespace hahmot
