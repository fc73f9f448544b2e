#include "web/access_log.hpp"

#include <chrono>

#include "web/local_time.hpp"

namespace hahmot::web {

AccessLog::AccessLog(std::ostream& out, Clock clock, std::size_t lines_per_second)
    : out_(out), clock_(std::move(clock)), lines_per_second_(lines_per_second), flusher_([this] {
          std::unique_lock lock(mutex_);
          while (!stopping_) {
              wake_.wait_for(lock, std::chrono::seconds(1));
              count_time(clock_());
              flush_locked(lock);
          }
      })
{
}

AccessLog::~AccessLog()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    flusher_.join();
    std::unique_lock lock(mutex_);
    count_time(second_ + 1);
    flush_locked(lock);
}

void AccessLog::write(std::string_view line)
{
    const std::int64_t now = clock_();
    std::lock_guard lock(mutex_);
    count_time(now);
    if (lines_ >= lines_per_second_) {
        ++left_out_;
        return;
    }
    ++lines_;
    pending_.append(rfc3339(now)).append(" ").append(line).append("\n");
}

// A new second starts the count again, after the line that sums up the last.
void AccessLog::count_time(std::int64_t now)
{
    if (now == second_) return;
    if (left_out_ > 0) {
        pending_.append(rfc3339(second_)).append(" ").append(std::to_string(left_out_)).append(" requests not logged\n");
        left_out_ = 0;
    }
    second_ = now;
    lines_ = 0;
}

// The lines are written outside the lock that the server's threads take to
// log, so that a slow terminal holds none of them up; in order, since the
// writer's lock is taken before the other is let go.
void AccessLog::flush_locked(std::unique_lock<std::mutex>& lock)
{
    if (pending_.empty()) return;
    std::string text;
    text.swap(pending_);
    {
        std::lock_guard writing(out_mutex_);
        lock.unlock();
        out_ << text << std::flush;
    }
    // The writer's lock is let go first: the two are always taken in one order.
    lock.lock();
}

}  // namespace hahmot::web
