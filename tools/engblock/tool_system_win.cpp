/*
 * tool_system_win.cpp - the tool's system on Windows (tool_system.h).
 *
 *     DefaultJobs     one: the pages run one after another
 *     RunInOrder      each page worked on and committed in turn
 *     ProcessId, ReplaceFile, ShowsProgress (never), BinaryStandardStreams
 *     StatFile, StatDescriptor (no identities), CreateTemporary (an exclusive
 *     name with the process id and a count), OpenExisting, RemoveNow
 */
#include "tool_system.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdio.h>
#include <sys/stat.h>
#include <windows.h>

#include <errno.h>

// <windows.h> names one of its calls ReplaceFile (a macro for ReplaceFileA);
// ours is tool_system.h's.
#undef ReplaceFile

namespace engblock {
namespace tool {

int DefaultJobs() { return 1; }

void RunInOrder(size_t n, int, const std::function<pipeline::PageResult(size_t)> &work,
                const std::function<bool(size_t, pipeline::PageResult &)> &commit) {
    for (size_t i = 0; i < n; ++i) {
        pipeline::PageResult r = work(i);
        if (!commit(i, r)) return;
    }
}

long ProcessId() { return static_cast<long>(GetCurrentProcessId()); }

bool ReplaceFile(const std::string &from, const std::string &to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool ShowsProgress() { return false; }

// The same bytes on every build: no line-end translation.
namespace {

FileFacts Facts(const struct _stat64 &st) {
    FileFacts f;
    f.kind = (st.st_mode & _S_IFMT) == _S_IFREG   ? FileKind::Regular
             : (st.st_mode & _S_IFMT) == _S_IFDIR ? FileKind::Folder
                                                  : FileKind::Other;
    return f;
}

}  // namespace

FileFacts StatFile(const std::string &path) {
    struct _stat64 st;
    if (_stat64(path.c_str(), &st) != 0) return FileFacts();
    return Facts(st);
}

FileFacts StatDescriptor(int fd) {
    struct _stat64 st;
    if (_fstat64(fd, &st) != 0) return FileFacts();
    return Facts(st);
}

int CreateTemporary(const std::string &target, std::string *name) {
    static unsigned count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            target + "." + std::to_string(ProcessId()) + "." + std::to_string(++count) + ".tmp";
        const int fd = _open(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

int OpenExisting(const std::string &path, bool truncate) {
    return _open(path.c_str(), _O_WRONLY | _O_BINARY | (truncate ? _O_TRUNC : 0));
}

void RemoveNow(const char *path) { _unlink(path); }

void BinaryStandardStreams() {
    // Standard input too: an image read from it ("-") is bytes.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace tool
}  // namespace engblock
