/*
 * Checks WorkerPool with 1, 3 and 8 threads: three runs of 200 pieces must each visit every index
 * exactly once, a run where pieces 37 and 150 both throw must pass on the failure of 37, the lower
 * index, and the pool must still run work afterwards. The second test checks WorkerCount with a
 * forced thread count, which is capped by the number of pieces and never drops below one, and
 * without one, where too little work gets a single thread.
 */
#include "WorkerPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(WorkerPool, EveryPieceOnceAndTheFirstFailureInOrder)
{
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        EXPECT_EQ(pool.Threads(), threads);
        for (int run = 0; run < 3; ++run) {
            std::vector<int> taken(200, 0);
            // Counts, rather than flags, would show a piece run twice; the three repeats reuse the
            // same pool.
            pool.Run(taken.size(), [&](std::size_t i) { ++taken[i]; });
            EXPECT_EQ(taken, std::vector<int>(200, 1));
        }
        // Pieces 37 and 150 fail: the caller meets 37's failure, as a loop
        // in order would, whichever thread came first.
        try {
            pool.Run(200, [](std::size_t i) {
                if (i == 150 || i == 37) throw std::runtime_error("piece " + std::to_string(i));
            });
            ADD_FAILURE() << "no failure passed on";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "piece 37");
        }
        // The pool works on after a failure.
        int sum = 0;
        pool.Run(1, [&](std::size_t) { sum = 5; });
        EXPECT_EQ(sum, 5);
    }
}

TEST(WorkerPool, ThreadsAtMostOnePerPieceAndAsForced)
{
    SetWorkerThreads(4);
    EXPECT_TRUE(WorkerThreadsForced());
    EXPECT_EQ(WorkerCount(100), 4);
    EXPECT_EQ(WorkerCount(3), 3);
    EXPECT_EQ(WorkerCount(0), 1);
    EXPECT_EQ(WorkerCount(10, 100), 4) << "a forced count runs small work on threads too";
    // Zero lifts the forced count, as WorkerThreadsForced then reports.
    SetWorkerThreads(0);
    EXPECT_FALSE(WorkerThreadsForced());
    EXPECT_GE(WorkerCount(1000), 1);
    EXPECT_EQ(WorkerCount(1), 1);
    EXPECT_EQ(WorkerCount(10, 100), 1) << "too little work for a thread";
}

} // namespace
