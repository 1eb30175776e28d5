/*
 * tool_system_win.cpp - the tool's system on Windows (tool_system.h).
 *
 *     DefaultJobs     one: the pages run one after another
 *     RunInOrder      each page worked on and committed in turn
 *     ProcessId, ReplaceFile, ShowsProgress (never), BinaryStandardStreams
 */
#include "tool_system.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdio.h>
#include <windows.h>

namespace engblock {
namespace tool {

int DefaultJobs() { return 1; }

void RunInOrder(size_t n, int, const std::function<pipeline::PageResult(size_t)> &work,
                const std::function<void(size_t, pipeline::PageResult &)> &commit) {
    for (size_t i = 0; i < n; ++i) {
        pipeline::PageResult r = work(i);
        commit(i, r);
    }
}

long ProcessId() { return static_cast<long>(GetCurrentProcessId()); }

bool ReplaceFile(const std::string &from, const std::string &to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool ShowsProgress() { return false; }

// The same bytes on every build: no line-end translation.
void BinaryStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace tool
}  // namespace engblock
