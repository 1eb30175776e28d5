/*
 * tool_system_posix.cpp - the tool's system on Linux (tool_system.h).
 *
 *     DefaultJobs     the number of cores
 *     RunInOrder      worker threads with a bounded window, commits in order
 *     ProcessId, ReplaceFile, ShowsProgress, BinaryStandardStreams
 */
#include "tool_system.h"

#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engblock {
namespace tool {

int DefaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void RunInOrder(size_t n, int jobs, const std::function<pipeline::PageResult(size_t)> &work,
                const std::function<void(size_t, pipeline::PageResult &)> &commit) {
    if (jobs <= 1 || n <= 1) {
        for (size_t i = 0; i < n; ++i) {
            pipeline::PageResult r = work(i);
            commit(i, r);
        }
        return;
    }
    struct Slot {
        bool done = false;
        pipeline::PageResult result;
    };
    std::vector<Slot> slots(n);
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0, committed = 0;
    const size_t window = static_cast<size_t>(jobs) * 2;
    auto worker = [&]() {
        for (;;) {
            size_t i;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return next >= n || next < committed + window; });
                if (next >= n) return;
                i = next++;
            }
            pipeline::PageResult r = work(i);
            {
                std::lock_guard<std::mutex> lock(mutex);
                slots[i].result = std::move(r);
                slots[i].done = true;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    const int count = static_cast<int>(std::min<size_t>(static_cast<size_t>(jobs), n));
    for (int w = 0; w < count; ++w) workers.emplace_back(worker);
    for (size_t i = 0; i < n; ++i) {
        pipeline::PageResult r;
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return slots[i].done; });
            r = std::move(slots[i].result);
            slots[i].result = pipeline::PageResult();
            committed = i + 1;
        }
        changed.notify_all();
        commit(i, r);
    }
    for (std::thread &t : workers) t.join();
}

long ProcessId() { return static_cast<long>(getpid()); }

bool ReplaceFile(const std::string &from, const std::string &to) { return rename(from.c_str(), to.c_str()) == 0; }

bool ShowsProgress() { return isatty(fileno(stderr)) != 0; }

void BinaryStandardStreams() {}

}  // namespace tool
}  // namespace engblock
