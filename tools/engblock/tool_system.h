/*
 * tool_system.h - what the tool needs of the system it runs on: one
 * interface, two bodies chosen by CMake (as src/platform/ does for the engine).
 *
 *     tool_system_posix.cpp   (Linux) worker threads, rename, isatty
 *     tool_system_win.cpp     (Windows) one page after another, MoveFileEx,
 *                             binary standard streams
 *
 *     DefaultJobs        pages worked on at once when -j is not given
 *     RunInOrder         every index worked on (on workers where the build has
 *                        them) and committed in order
 *     ProcessId          for the names of temporary files
 *     ReplaceFile        a rename that replaces the target
 *     ShowsProgress      whether standard error is a terminal that shows a bar
 *     BinaryStandardStreams   no line-end translation of stdin, stdout and stderr
 *     FileFacts, StatFile, StatDescriptor   what a name or descriptor is
 *     CreateTemporary    a new file beside a target, made exclusively
 *     OpenExisting       an existing file opened for writing into it
 *     RemoveNow          removes a file; safe in a signal handler
 */
#ifndef ENGBLOCK_TOOL_SYSTEM_H
#define ENGBLOCK_TOOL_SYSTEM_H

#include <stddef.h>

#include <functional>
#include <string>

#include "pipeline/page_run.h"

namespace engblock {
namespace tool {

int DefaultJobs();

/*
 * RunInOrder: work(i) for every i below n, commit(i, result) in order of i.
 * Notes
 *   1. With threads and jobs > 1, workers take indices in order but never
 *      run more than 2 x jobs ahead of the next index to commit, which bounds
 *      the results held in memory; commit runs on the calling thread.
 *   2. Without threads (the Windows build) the pages run one after another.
 *   3. When commit returns false no further index is started or committed
 *      (the pages being worked on are finished and dropped).
 */
void RunInOrder(size_t n, int jobs, const std::function<pipeline::PageResult(size_t)> &work,
                const std::function<bool(size_t, pipeline::PageResult &)> &commit);

long ProcessId();
bool ReplaceFile(const std::string &from, const std::string &to);
bool ShowsProgress();
void BinaryStandardStreams();

enum class FileKind { Absent, Regular, Folder, Other };

struct FileFacts {
    FileKind kind = FileKind::Absent;  // of what the name leads to
    bool link = false;                 // the name itself is a symbolic link
    bool identity = false;             // device and inode are known
    unsigned long long device = 0, inode = 0;
};

// Links are followed for kind and identity; link tells whether path is one.
FileFacts StatFile(const std::string &path);
FileFacts StatDescriptor(int fd);

// A new file in the folder of target, named after it, created exclusively
// (never an existing name or link) with the permissions a new file gets;
// its descriptor, or -1 with errno set.
int CreateTemporary(const std::string &target, std::string *name);

// An existing file opened to write into it, emptied first when truncate;
// -1 with errno set.
int OpenExisting(const std::string &path, bool truncate);

void RemoveNow(const char *path);

}  // namespace tool
}  // namespace engblock

#endif  // ENGBLOCK_TOOL_SYSTEM_H
