#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace hahmot {

/// Threads that share out the blocks of one job after another with the
/// thread that runs the jobs, each block to whichever thread is free next,
/// in order. They are started as the jobs first need them and kept until
/// the object goes, so that a run of jobs pays for starting them once.
class BlockWorkers {
public:
    /// At most this many threads (at least 1) work on a job, the caller's among them.
    explicit BlockWorkers(unsigned threads);
    ~BlockWorkers();
    BlockWorkers(const BlockWorkers&) = delete;
    BlockWorkers& operator=(const BlockWorkers&) = delete;

    /// Call work(b) once for each block b below blocks, and return when every
    /// call has returned. work must not throw.
    template <typename Work>
    void run(std::uint32_t blocks, const Work& work)
    {
        run({[](const void* w, std::uint32_t block) { (*static_cast<const Work*>(w))(block); }, &work, blocks});
    }

private:
    struct Job {
        void (*call)(const void*, std::uint32_t) = nullptr;
        const void* work = nullptr;
        std::uint32_t blocks = 0;
    };

    void run(Job job);
    void work_on_blocks(std::unique_lock<std::mutex>& lock);
    void serve();

    unsigned threads_;
    std::mutex mutex_;
    std::condition_variable job_posted_;
    std::condition_variable job_done_;
    Job job_;                    // the current job, or the last
    std::uint32_t next_ = 0;     // of its blocks, the next to hand out
    std::uint32_t done_ = 0;     // and how many are done
    bool stopping_ = false;
    std::vector<std::jthread> helpers_;  // last, so that they are joined before the rest goes
};

}  // namespace hahmot
