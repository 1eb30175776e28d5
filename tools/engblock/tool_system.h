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
 *     BinaryStandardStreams   no line-end translation of stdout and stderr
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
 */
void RunInOrder(size_t n, int jobs, const std::function<pipeline::PageResult(size_t)> &work,
                const std::function<void(size_t, pipeline::PageResult &)> &commit);

long ProcessId();
bool ReplaceFile(const std::string &from, const std::string &to);
bool ShowsProgress();
void BinaryStandardStreams();

}  // namespace tool
}  // namespace engblock

#endif  // ENGBLOCK_TOOL_SYSTEM_H
