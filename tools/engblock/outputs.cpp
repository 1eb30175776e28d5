/*
 * outputs.cpp - a page's files from the batch's plan to their places.
 *
 *     CheckOutputs     names, folders and inputs checked before any work
 *     PageFiles        Stage (temporaries), Place (straight writes, renames),
 *                      Discard
 *     the signal table temporaries known to the SIGINT/SIGTERM handler
 */
#include "outputs.h"

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <map>

#include "tool_system.h"

namespace engblock {
namespace tool {

const char kStandardOutput[] = "-";

namespace {

// Text before the last slash of either kind: "out/a.txt" gives "out", "a.txt" gives ".", and
// "/a.txt" gives "/" rather than an empty string.
std::string FolderOf(const std::string &path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The colon keeps the two numbers apart: device 1 with inode 23 is "1:23", device 12 with inode 3
// is "12:3".
std::string Identity(const FileFacts &f) { return std::to_string(f.device) + ":" + std::to_string(f.inode); }

// The temporaries that exist now. A slot holds a name allocated before it is
// published; the handler only reads the slots and removes the files.
constexpr int kSlots = 256;
std::atomic<char *> gTemporaries[kSlots];

// Returns the slot to hand to Forget, or -1 when the copy fails or the table is full. Stage
// carries on with -1: the file is still written and Discard still removes it, but the signal
// handler does not know of it.
int Remember(const std::string &name) {
    char *copy = strdup(name.c_str());
    if (copy == nullptr) return -1;
    for (int i = 0; i < kSlots; ++i) {
        // Reset on each turn, because a failed exchange overwrites it with the slot's current
        // name.
        char *expected = nullptr;
        if (gTemporaries[i].compare_exchange_strong(expected, copy)) return i;
    }
    free(copy);
    return -1;
}

void Forget(int slot) {
    if (slot < 0) return;
    // The slot is emptied before the name is freed, so a handler that runs between the two steps
    // finds null and not freed memory.
    free(gTemporaries[slot].exchange(nullptr));
}

extern "C" void RemoveTemporariesAndStop(int signal_number) {
    for (std::atomic<char *> &slot : gTemporaries)
        if (char *name = slot.load()) RemoveNow(name);
    ::signal(signal_number, SIG_DFL);
    // With the default action restored, raising the signal again ends the process by that signal,
    // so a parent sees an interrupted tool and not a normal exit.
    raise(signal_number);
}

// The flush brings out errors that buffering would hide until later. Empty bytes succeed, since
// zero written equals zero asked for.
bool WriteAll(FILE *out, const std::string &bytes) {
    return fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && fflush(out) == 0;
}

}  // namespace

void RemoveTemporariesOnSignals() {
    ::signal(SIGINT, RemoveTemporariesAndStop);
    ::signal(SIGTERM, RemoveTemporariesAndStop);
}

// Stops at the first problem and puts its message in *error; nothing is created or changed. Entry
// i of an option's names belongs to page i, so labels needs an entry for each of them.
bool CheckOutputs(const std::vector<OutputOption> &options, const std::vector<std::string> &labels,
                  const std::vector<std::string> &inputs, std::string *error) {
    std::map<std::string, std::string> inputIds;  // identity -> input name
    for (const std::string &input : inputs) {
        const FileFacts f = StatFile(input);
        if (f.identity && f.kind == FileKind::Regular) inputIds.emplace(Identity(f), input);
    }
    struct Use {
        std::string option;
        size_t page;
    };
    // Names catch two uses of a file that does not exist yet; identities catch one existing file
    // reached by two names, such as "a.txt" and "./a.txt".
    std::map<std::string, Use> byName, byIdentity;
    std::map<std::string, bool> folders;
    for (const OutputOption &o : options) {
        for (size_t i = 0; i < o.names.size(); ++i) {
            const std::string &name = o.names[i];
            const std::string who = o.option + " " + o.pattern;
            if (name == kStandardOutput && !o.takesStandardOutput) {
                *error = o.option + " cannot write to standard output (-); give a file name";
                return false;
            }
            const FileFacts f = name == kStandardOutput ? StatDescriptor(1) : StatFile(name);
            // An empty id means there is nothing to compare, and the identity checks below are
            // skipped.
            const std::string id = f.identity && f.kind != FileKind::Absent ? Identity(f) : "";
            // A device or a pipe (/dev/null) may take every page's file.
            if (f.kind == FileKind::Other && name != kStandardOutput) continue;
            const Use *clash = nullptr;
            const auto sameName = byName.find(name);
            if (sameName != byName.end()) clash = &sameName->second;
            const auto sameFile = id.empty() || f.kind != FileKind::Regular ? byIdentity.end() : byIdentity.find(id);
            if (clash == nullptr && sameFile != byIdentity.end()) clash = &sameFile->second;
            if (clash != nullptr) {
                const Use &u = *clash;
                // The same option means two pages share a name, as when a pattern without
                // placeholders meets two pages; otherwise two options chose the same file.
                if (u.option == o.option)
                    *error = who + ": " + labels[u.page] + " and " + labels[i] + " would both be written to " + name +
                             " (use {name}, {ext} and {page})";
                else
                    *error = u.option + " and " + o.option + " would both write " + name + " (for " + labels[i] + ")";
                return false;
            }
            byName[name] = Use{o.option, i};
            // Standard output is recorded here too when it is redirected to a regular file, so "-"
            // in one option and that file's name in another count as a clash.
            if (!id.empty() && f.kind == FileKind::Regular) byIdentity[id] = Use{o.option, i};
            if (name == kStandardOutput) continue;
            if (f.kind == FileKind::Folder) {
                *error = who + ": " + name + " is a folder";
                return false;
            }
            if (!id.empty() && f.kind == FileKind::Regular) {
                const auto input = inputIds.find(id);
                if (input != inputIds.end()) {
                    *error = who + ": " + name + " is the input " + input->second + "; it would be replaced";
                    return false;
                }
            }
            if (f.kind == FileKind::Absent) {
                const std::string folder = FolderOf(name);
                // The answer is kept per folder, so many pages going to one folder look it up
                // once.
                auto known = folders.find(folder);
                if (known == folders.end())
                    known = folders.emplace(folder, StatFile(folder).kind == FileKind::Folder).first;
                if (!known->second) {
                    *error = who + ": there is no folder " + folder + " to write " + name + " in";
                    return false;
                }
            }
        }
    }
    return true;
}

// Sorts the files into direct and staged entries, then writes the staged ones to temporaries. No
// destination is touched until Place.
bool PageFiles::Stage(const std::vector<OutputFile> &files, std::string *error) {
    Discard();
    const FileFacts out = StatDescriptor(1);
    for (const OutputFile &file : files) {
        Entry e;
        e.file = file;
        if (file.path == kStandardOutput) {
            e.direct = e.toStdout = true;
        } else {
            const FileFacts f = StatFile(file.path);
            // The tool's own standard output under another name (/dev/stdout,
            // /proc/self/fd/1): written after the page's text, never reopened.
            e.toStdout = f.identity && out.identity && f.device == out.device && f.inode == out.inode &&
                         f.kind != FileKind::Absent;
            // Links, pipes and devices are written through, since a rename would put a plain file
            // where they stand.
            e.direct = e.toStdout || f.link || (f.kind != FileKind::Absent && f.kind != FileKind::Regular);
        }
        entries_.push_back(e);
    }
    for (Entry &e : entries_) {
        if (e.direct) continue;
        const int fd = CreateTemporary(e.file.path, &e.temporary);
        if (fd < 0) {
            *error = e.file.path + ": cannot write " + e.file.what + ": " + strerror(errno);
            Discard();
            return false;
        }
        e.slot = Remember(e.temporary);
        FILE *f = fdopen(fd, "wb");
        bool ok = f != nullptr && WriteAll(f, *e.file.bytes);
        // Saved before fclose, which may change errno.
        int writeErrno = errno;
        if (f != nullptr) {
            ok = fclose(f) == 0 && ok;
            if (!ok && writeErrno == 0) writeErrno = errno;
        }
        if (!ok) {
            *error = e.file.path + ": cannot write " + e.file.what + ": " + strerror(writeErrno);
            // The message is built first, because Discard clears the entries that e refers to and
            // its removals may change errno.
            Discard();
            return false;
        }
    }
    return true;
}

// Direct writes come first: if one fails, no rename has happened and the regular destinations
// still hold their old contents. The bytes are read through e.file.bytes here, so they must
// outlive Stage.
bool PageFiles::Place(std::string *error) {
    for (Entry &e : entries_) {
        if (!e.direct) continue;
        if (e.toStdout) {
            if (!WriteAll(stdout, *e.file.bytes)) {
                // Clears the stream's error flag, so that later users of stdout do not inherit
                // this failure.
                clearerr(stdout);
                *error = "cannot write " + e.file.what + " to standard output";
                Discard();
                return false;
            }
            continue;
        }
        // A link to a regular file is emptied and written through; a pipe or
        // a device is written into as it is.
        const bool truncate = StatFile(e.file.path).kind == FileKind::Regular;
        const int fd = OpenExisting(e.file.path, truncate);
        FILE *f = fd < 0 ? nullptr : fdopen(fd, "wb");
        bool ok = f != nullptr && WriteAll(f, *e.file.bytes);
        int writeErrno = errno;
        if (f != nullptr) ok = fclose(f) == 0 && ok;
        if (!ok) {
            *error = e.file.path + ": cannot write " + e.file.what + ": " + strerror(writeErrno);
            Discard();
            return false;
        }
    }
    // Each rename stands by itself: if the third fails, the first two files stay in place and
    // Discard removes the temporaries that remain.
    for (Entry &e : entries_) {
        if (e.direct) continue;
        if (!ReplaceFile(e.temporary, e.file.path)) {
            *error = e.file.path + ": cannot put " + e.file.what + " in place: " + strerror(errno);
            Discard();
            return false;
        }
        Forget(e.slot);
        e.slot = -1;
        // An empty name tells Discard that this entry no longer owns a temporary.
        e.temporary.clear();
    }
    entries_.clear();
    return true;
}

// Direct entries have no temporary and are skipped. Calling it again does nothing, as the list is
// then empty.
void PageFiles::Discard() {
    for (Entry &e : entries_) {
        if (e.temporary.empty()) continue;
        remove(e.temporary.c_str());
        Forget(e.slot);
    }
    entries_.clear();
}

}  // namespace tool
}  // namespace engblock
