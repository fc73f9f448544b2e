#include "core/query/block_workers.hpp"

#include <algorithm>
#include <cstddef>

namespace hahmot {

BlockWorkers::BlockWorkers(unsigned threads) : threads_(std::max(threads, 1u)) {}

BlockWorkers::~BlockWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    job_posted_.notify_all();
}

// Blocks are taken under the lock and worked on outside it; a block takes
// far longer than taking it.
void BlockWorkers::work_on_blocks(std::unique_lock<std::mutex>& lock)
{
    while (next_ < job_.blocks) {
        const std::uint32_t block = next_++;
        const Job job = job_;
        lock.unlock();
        job.call(job.work, block);
        lock.lock();
        // The job cannot change before this block is counted done.
        if (++done_ == job_.blocks) job_done_.notify_one();
    }
}

void BlockWorkers::run(Job job)
{
    std::unique_lock lock(mutex_);
    job_ = job;
    next_ = 0;
    done_ = 0;
    lock.unlock();
    job_posted_.notify_all();
    // Each helper started now takes blocks at once, while the next is started.
    const std::size_t wanted = std::min(threads_ - 1, job.blocks == 0 ? 0 : job.blocks - 1);
    try {
        while (helpers_.size() < wanted) helpers_.emplace_back([this] { serve(); });
    } catch (...) {
        // A thread that cannot be had leaves its blocks to those started and this one.
    }
    lock.lock();
    work_on_blocks(lock);
    job_done_.wait(lock, [this] { return done_ == job_.blocks; });
}

void BlockWorkers::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        job_posted_.wait(lock, [this] { return stopping_ || next_ < job_.blocks; });
        if (stopping_) return;
        work_on_blocks(lock);
    }
}

}  // namespace hahmot
