#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/query/block_workers.hpp"

namespace hahmot {
namespace {

// Job after job on the same threads, with fewer blocks than threads and
// more: each block is done once, all of them before run returns.
TEST(BlockWorkers, DoesEveryBlockOfEachJobOnceBeforeRunReturns)
{
    for (const unsigned threads : {1u, 2u, 5u, 16u}) {
        BlockWorkers workers(threads);
        for (const std::uint32_t blocks : {3u, 0u, 1u, 64u, 7u, 1000u}) {
            std::vector<std::atomic<int>> done(blocks);
            std::mutex mutex;
            std::set<std::thread::id> ids;
            const auto work = [&](std::uint32_t b) {
                ++done[b];
                const std::lock_guard lock(mutex);
                ids.insert(std::this_thread::get_id());
            };
            workers.run(blocks, work);
            for (std::uint32_t b = 0; b < blocks; ++b) {
                EXPECT_EQ(done[b].load(), 1) << "block " << b << " of " << blocks << ", threads " << threads;
            }
            EXPECT_LE(ids.size(), threads);
        }
    }
}

}  // namespace
}  // namespace hahmot
