/*
 * Runs a number of independent pieces on a fixed set of threads, the caller among them. Run
 * publishes the callable and count under the mutex, stamps next_ with a new run number and wakes
 * the workers. Every thread then claims indices from next_ by compare-exchange until none are
 * left. The caller waits for finished_ to reach the count and rethrows the failure of the lowest
 * index. A process-wide override decides how many threads WorkerCount hands out.
 */
#include "WorkerPool.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

// 0 means no override; being atomic, it can be set from any thread while pools run.
std::atomic<int> forcedThreads{0};

} // namespace

// Example: no override, 8 cores, 20 pieces, 4 per thread gives min(8, 5) = 5 threads. No pieces,
// or a hardware_concurrency of 0, still gives 1.
int WorkerCount(std::size_t pieces, std::size_t piecesPerThread)
{
    const int forced = forcedThreads.load();
    const std::size_t threads =
        forced > 0 ? std::min(static_cast<std::size_t>(forced), pieces)
                   : std::min<std::size_t>(std::thread::hardware_concurrency(),
                                           pieces / std::max<std::size_t>(1, piecesPerThread));
    return static_cast<int>(std::max<std::size_t>(1, threads));
}

void SetWorkerThreads(int threads)
{
    // A negative count is clamped to 0, which means back to the cores.
    forcedThreads.store(std::max(0, threads));
}

bool WorkerThreadsForced()
{
    return forcedThreads.load() > 0;
}

WorkerPool::WorkerPool(int threads)
{
    // Starts threads - 1 workers because the caller is the last one; a count of 1 or less starts
    // none.
    for (int t = 1; t < threads; ++t) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error &) {
            // No more threads to be had: the ones started share the pieces.
            break;
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        // Setting stopping_ under the mutex means no worker between its check and its wait can
        // miss the notify.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread &worker : workers_)
        worker.join();
}

void WorkerPool::Run(std::size_t count, const std::function<void(std::size_t)> &piece)
{
    // With no workers or fewer than two pieces, the pieces run inline in order, and the first
    // exception leaves directly.
    if (workers_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i)
            piece(i);
        return;
    }
    // A piece index must fit the low 32 bits of next_.
    if (count >= (std::uint64_t{1} << 32)) throw std::length_error("too many pieces for one run");
    std::uint32_t generation = 0;
    {
        const std::lock_guard lock(mutex_);
        generation = ++generation_;
        piece_ = &piece;
        count_ = count;
        finished_.store(0);
        failedAt_ = std::numeric_limits<std::size_t>::max();
        failure_ = nullptr;
        next_.store(std::uint64_t{generation} << 32);
    }
    start_.notify_all();
    TakePieces(generation, &piece, count);
    std::exception_ptr failure;
    {
        std::unique_lock lock(mutex_);
        // The wait is for the finished count, and piece_ is cleared afterwards, so a worker that
        // wakes late reads null and calls nothing.
        done_.wait(lock, [&] { return finished_.load() == count; });
        piece_ = nullptr;
        failure = std::exchange(failure_, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

void WorkerPool::TakePieces(std::uint32_t generation, const std::function<void(std::size_t)> *piece,
                            std::size_t count)
{
    std::uint64_t next = next_.load();
    for (;;) {
        if (next >> 32 != generation || (next & 0xFFFFFFFFu) >= count) return;
        // A failed exchange reloads next, and the checks are made again; a successful one owns
        // index next & 0xFFFFFFFF.
        if (!next_.compare_exchange_weak(next, next + 1)) continue;
        const auto i = static_cast<std::size_t>(next & 0xFFFFFFFFu);
        try {
            (*piece)(i);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            // Only the lowest failing index keeps its exception, whatever order the threads finish
            // in.
            if (i < failedAt_) {
                failedAt_ = i;
                failure_ = std::current_exception();
            }
        }
        // The thread finishing the last piece notifies under the mutex, so the caller cannot miss
        // it between its check and its wait.
        if (finished_.fetch_add(1) + 1 == count) {
            const std::lock_guard lock(mutex_);
            done_.notify_one();
        }
        next = next_.load();
    }
}

void WorkerPool::Work()
{
    // Starts equal to generation_'s initial 0, so a worker sleeps until the first run.
    std::uint32_t seen = 0;
    for (;;) {
        const std::function<void(std::size_t)> *piece = nullptr;
        std::size_t count = 0;
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            piece = piece_;
            count = count_;
        }
        // A run already over leaves no piece to take: the piece is only
        // called for a piece taken.
        if (piece) TakePieces(seen, piece, count);
    }
}
