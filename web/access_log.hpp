#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "web/site_options.hpp"

namespace hahmot::web {

/// The server's log of answers: lines gathered and written at most a second
/// late, and at the end; past so many lines in a second of the clock, the
/// rest are only counted, and one line says how many were left out.
class AccessLog {
public:
    AccessLog(std::ostream& out, Clock clock, std::size_t lines_per_second = 20);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    /// Log a line, given without its time or line end.
    void write(std::string_view line);

private:
    void count_time(std::int64_t now);
    void flush_locked(std::unique_lock<std::mutex>& lock);

    std::ostream& out_;
    Clock clock_;
    std::size_t lines_per_second_;
    std::mutex mutex_;      // what is gathered and counted
    std::mutex out_mutex_;  // the stream
    std::string pending_;
    std::int64_t second_ = 0;     // the second whose lines are being counted
    std::size_t lines_ = 0;       // lines logged in it
    std::uint64_t left_out_ = 0;  // lines not logged since the last summary
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread flusher_;
};

}  // namespace hahmot::web
