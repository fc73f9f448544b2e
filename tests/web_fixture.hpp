#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "web/http_server.hpp"
#include "web/site.hpp"
#include "web/store.hpp"
#include "tests/http_client.hpp"
#include "tests/support/temp_dir.hpp"

namespace hahmot::testing {

/// The table's server in process on 127.0.0.1:0 with a database of its own,
/// a clock the test sets and seeds it picks, spoken to over real HTTP.
class WebServerTest : public ::testing::Test {
protected:
    /// Start the server; a test may set the options and limits first.
    void start()
    {
        // Codes as long as the real ones, so that a test sees what the log would show of them.
        store = std::make_unique<web::Store>(dir.file("table.db"),
                                             [this] { return "code" + std::string(21, 'x') + std::to_string(++codes); });
        server = std::make_unique<web::HttpServer>(limits);
        ASSERT_EQ(server->listen("127.0.0.1", 0), "");
        port = server->port();
        host = "127.0.0.1:" + std::to_string(port);
        options.hosts = {host, "localhost:" + std::to_string(port)};
        options.base_address = "http://" + host;
        options.clock = [this] { return now.load(); };
        options.seeds = [this] { return static_cast<std::uint16_t>(next_seed++); };
        options.log = &log;
        site = std::make_unique<web::Site>(*store, options);
        thread = std::thread([this] { server->run(*site, false); });
    }

    void TearDown() override
    {
        if (server) server->stop();
        if (thread.joinable()) thread.join();
    }

    /// Rolls put straight into the table's database in one transaction, far
    /// faster than the form makes them: race ag/1, seeds from 0, names "n0", ...
    void add_rolls(int count)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("table.db").c_str(), &db), SQLITE_OK);
        std::string sql = "BEGIN;";
        for (int i = 0; i < count; ++i) {
            sql += "INSERT INTO rolls (program, race, seed, name, player, rolled_at) VALUES ('ag', 1, " +
                   std::to_string(i % 65536) + ", 'n" + std::to_string(i) + "', '', '2026-12-22T19:43:27+02:00');";
        }
        sql += "COMMIT;";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    /// Every roll the table holds, in the order they were made.
    std::vector<web::StoredRoll> stored() { return store->newest(web::store_max_rolls); }

    /// The players' and the game master's paths.
    std::string players() const { return "/t/" + store->codes().players; }
    std::string game_master() const { return "/gm/" + store->codes().game_master; }

    HttpAnswer get(const std::string& target, std::string_view headers = {})
    {
        return http_exchange(port, http_request("GET", target, host, headers));
    }
    HttpAnswer post(const std::string& target, std::string_view form, std::string_view headers = {})
    {
        return http_exchange(port, http_request("POST", target, host, headers, form));
    }

    TempDir dir;
    web::ServerLimits limits;
    web::SiteOptions options;
    std::ostringstream log;  // written only by the server's threads until TearDown
    std::atomic<std::int64_t> now{1'798'000'000};
    std::atomic<int> next_seed{2026};
    int codes = 0;
    std::unique_ptr<web::Store> store;
    std::unique_ptr<web::HttpServer> server;
    std::unique_ptr<web::Site> site;
    std::thread thread;
    std::uint16_t port = 0;
    std::string host;
};

}  // namespace hahmot::testing
