/*
 * tool_system_posix.cpp - the tool's system on Linux (tool_system.h).
 *
 *     DefaultJobs     the number of cores
 *     RunInOrder      worker threads with a bounded window, commits in order
 *     ProcessId, ReplaceFile, ShowsProgress, BinaryStandardStreams
 *     StatFile, StatDescriptor, CreateTemporary, OpenExisting, RemoveNow
 */
#include "tool_system.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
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
    // hardware_concurrency may return 0 when the count is unknown; one job then takes the
    // unthreaded path of RunInOrder.
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void RunInOrder(size_t n, int jobs, const std::function<pipeline::PageResult(size_t)> &work,
                const std::function<bool(size_t, pipeline::PageResult &)> &commit) {
    // With one job or one page, everything runs on the calling thread, and a false commit leaves
    // the remaining indices unstarted.
    if (jobs <= 1 || n <= 1) {
        for (size_t i = 0; i < n; ++i) {
            pipeline::PageResult r = work(i);
            if (!commit(i, r)) return;
        }
        return;
    }
    struct Slot {
        bool done = false;
        pipeline::PageResult result;
    };
    // Sized once and never resized, so the slots stay put while workers fill them.
    std::vector<Slot> slots(n);
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0, committed = 0;
    bool stopped = false;
    const size_t window = static_cast<size_t>(jobs) * 2;
    auto worker = [&]() {
        for (;;) {
            size_t i;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // With 4 jobs the window is 8: indices 0 to 7 may start at once, and 8 waits until
                // committed reaches 1.
                changed.wait(lock, [&] { return stopped || next >= n || next < committed + window; });
                if (stopped || next >= n) return;
                i = next++;
            }
            // Runs without the mutex, so pages are worked on in parallel.
            pipeline::PageResult r = work(i);
            {
                std::lock_guard<std::mutex> lock(mutex);
                slots[i].result = std::move(r);
                slots[i].done = true;
            }
            // Workers and the committing thread wait on the same condition with different
            // predicates, so waking just one could wake the wrong one.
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
            // Drops whatever the move left behind, so a taken slot holds no page data.
            slots[i].result = pipeline::PageResult();
            // Moves the window before commit runs, so a waiting worker can start during a slow
            // commit.
            committed = i + 1;
        }
        changed.notify_all();
        if (!commit(i, r)) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                stopped = true;
            }
            changed.notify_all();
            break;
        }
    }
    // The workers use this function's locals by reference, so they must end before it returns;
    // after a stop, each first finishes its current page.
    for (std::thread &t : workers) t.join();
}

long ProcessId() { return static_cast<long>(getpid()); }

bool ReplaceFile(const std::string &from, const std::string &to) { return rename(from.c_str(), to.c_str()) == 0; }

bool ShowsProgress() { return isatty(fileno(stderr)) != 0; }

void BinaryStandardStreams() {}

namespace {

FileFacts Facts(const struct stat &st) {
    FileFacts f;
    f.kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
    f.identity = true;
    f.device = static_cast<unsigned long long>(st.st_dev);
    f.inode = static_cast<unsigned long long>(st.st_ino);
    return f;
}

}  // namespace

FileFacts StatFile(const std::string &path) {
    struct stat st;
    // Must come before stat, which refills st with the link's target. A dangling link comes out as
    // Absent with link true.
    bool link = lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (stat(path.c_str(), &st) != 0) {
        FileFacts absent;
        absent.link = link;
        return absent;
    }
    FileFacts f = Facts(st);
    f.link = link;
    return f;
}

FileFacts StatDescriptor(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return FileFacts();
    return Facts(st);
}

int CreateTemporary(const std::string &target, std::string *name) {
    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // The slash stays in folder: "out/a.json" gives "out/.a.json.XXXXXX", and a bare "a.json"
    // gives ".a.json.XXXXXX". Sharing the target's folder lets a later rename stay within one
    // filesystem.
    std::string pattern = folder + "." + base + ".XXXXXX";
    // Overwrites the six X's in place, so pattern then holds the real name.
    const int fd = mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0) return -1;
    // mkstemp makes the file 0600; the output gets what a new file gets.
    const mode_t mask = umask(0);
    // umask can only be read by setting it, so the old value is put back at once.
    umask(mask);
    // A mask of 022 gives 0644.
    fchmod(fd, 0666 & ~mask);
    *name = pattern;
    return fd;
}

int OpenExisting(const std::string &path, bool truncate) {
    // Without O_CREAT, a missing file is an error, not a new file.
    return open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
}

void RemoveNow(const char *path) { unlink(path); }

}  // namespace tool
}  // namespace engblock
