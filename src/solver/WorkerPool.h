// Threads for the independent pieces of a calculation: the members' sweeps of
// a frame and the rows of one step of the joint system's elimination. Each
// piece writes only its own values, so the results do not depend on how many
// threads there are or which one takes a piece.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// How many threads a run of `pieces` pieces uses: one per core, at most one
// per `piecesPerThread` pieces (what makes a thread worth its start); 1 means
// the calling thread alone. A count SetWorkerThreads forced takes the place
// of the cores and of that measure, at most one per piece.
int WorkerCount(std::size_t pieces, std::size_t piecesPerThread = 1);
// Threads in place of one per core; 0 (the default) goes back to the cores.
// Tests force 1 or several to see that the results stay the same, on small
// calculations too.
void SetWorkerThreads(int threads);
bool WorkerThreadsForced();

class WorkerPool
{
public:
    // `threads` counts the calling thread, which takes part in every run.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Calls piece(i) once for every i in [0, count) and returns when all are
    // done. Should pieces throw, the exception of the lowest i is rethrown
    // here, as a loop in order would have met it first.
    void Run(std::size_t count, const std::function<void(std::size_t)> &piece);

private:
    void Work();
    // Takes and runs pieces of run `generation` while there are any.
    void TakePieces(std::uint32_t generation, const std::function<void(std::size_t)> *piece,
                    std::size_t count);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    bool stopping_ = false;
    // The current run: its number and what it calls, set under the mutex.
    std::uint32_t generation_ = 0;
    const std::function<void(std::size_t)> *piece_ = nullptr;
    std::size_t count_ = 0;
    // The run's number (high half) and its next piece (low half): a thread
    // that wakes late takes no piece of a later run.
    std::atomic<std::uint64_t> next_{0};
    // Pieces finished; the caller waits for them, not for threads that a
    // busy machine has not woken yet.
    std::atomic<std::size_t> finished_{0};
    std::size_t failedAt_ = 0;
    std::exception_ptr failure_;
};
