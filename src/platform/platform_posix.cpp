/*
 * platform_posix.cpp - the global-memory, library and message services of the
 * engine on systems without them, and the seams that tests observe them by.
 *
 *     GlobalAlloc, GlobalFree, GlobalLock, GlobalUnlock, GlobalSize, GlobalFlags
 *     LoadLibraryA, GetProcAddress, FreeLibrary      (over dlopen)
 *     MessageBoxA                                    (standard error, counted, or captured)
 *     QuietCallScope                                 (a quiet call of this thread)
 *     PlatformModuleDirectory                        (dladdr)
 *     Platform* test seams                           (platform_testing.h)
 *     HeldBytes                                      per-thread bytes held and their peak
 *
 * Every block carries a small header in front of the memory it hands out:
 * a magic word that tells live blocks from anything else, the size asked for,
 * whether it is moveable and its lock count. A fixed block's handle is its
 * address; a moveable block's handle is the address of its header, so that a
 * caller who forgets to lock a moveable handle does not reach the memory.
 *
 * Each thread also keeps its own count of the bytes it holds (asked for by
 * its GlobalAlloc calls, headers not counted) and the peak of that count, so
 * concurrent calls of the engine measure their memory apart.
 *
 * Everything is in namespace engblock: the shared library exports none of
 * it, so the engine's calls always reach these and never a host's function
 * of the same name.
 */
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_testing.h"

namespace engblock {
namespace {

constexpr uint32_t kLiveMagic = 0x45424C4Bu;  // "EBLK"
constexpr uint32_t kDeadMagic = 0x64656164u;  // "dead"

struct HeldBytes {
    size_t thread;  // serial of the thread, never reused
    size_t held = 0;
    size_t peak = 0;
};

std::atomic<size_t> gThreadSerial{0};

// The calling thread's count. Blocks carry the serial of the thread that
// allocated them, and only that thread takes them off its count (GlobalFree).
HeldBytes &ThreadHeldBytes() {
    static thread_local HeldBytes bytes = {++gThreadSerial};
    return bytes;
}

struct BlockHeader {
    uint32_t magic;
    uint32_t moveable;
    uint32_t lockCount;
    uint32_t reserved;
    size_t size;
    size_t ownerThread;  // serial of the allocating thread
};
static_assert(sizeof(BlockHeader) % 16 == 0, "memory after the header stays 16-byte aligned");

struct PlatformState {
    std::mutex lock;
    long liveBlocks = 0;
    long allocations = 0;
    long failAt = 0;  // allocation number (1-based from arming) that fails; 0: none
    long armedAt = 0;
    bool capture = false;
    std::vector<std::string> messages;
    long loadedLibraries = 0;
    std::unordered_map<void *, BlockHeader *> live;  // handle -> header
    std::unordered_map<void *, long> modules;         // loaded module -> loads not yet freed
};

// The largest block a 32-bit Windows process could ever be given: a larger
// request fails here as it would there, rather than reaching malloc.
constexpr SIZE_T kLargestBlock = 0x7FFFFFFFu;

PlatformState &State() {
    static PlatformState state;
    return state;
}

// The innermost quiet call open on this thread, or null.
thread_local QuietCall *tQuietCall = nullptr;

void NoteAllocationFailure() {
    if (tQuietCall != nullptr) tQuietCall->allocationFailed = true;
}

// Looks the handle up among the live blocks; the caller holds the lock.
BlockHeader *HeaderOfHandleLocked(HGLOBAL handle) {
    if (handle == nullptr) return nullptr;
    auto found = State().live.find(handle);
    return found == State().live.end() ? nullptr : found->second;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    PlatformState &state = State();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        ++state.allocations;
        if (state.failAt > 0 && state.allocations - state.armedAt == state.failAt) {
            state.failAt = 0;
            NoteAllocationFailure();
            return nullptr;
        }
    }
    if (bytes > kLargestBlock) {
        NoteAllocationFailure();
        return nullptr;
    }
    BlockHeader *header = static_cast<BlockHeader *>(malloc(sizeof(BlockHeader) + (bytes ? bytes : 1)));
    if (header == nullptr) {
        NoteAllocationFailure();
        return nullptr;
    }
    header->magic = kLiveMagic;
    header->moveable = (flags & GMEM_MOVEABLE) ? 1u : 0u;
    header->lockCount = 0;
    header->reserved = 0;
    header->size = bytes;
    HeldBytes &counted = ThreadHeldBytes();
    header->ownerThread = counted.thread;
    counted.held += bytes;
    if (counted.held > counted.peak) counted.peak = counted.held;
    if (flags & GMEM_ZEROINIT) memset(header + 1, 0, bytes);
    HGLOBAL handle = header->moveable ? static_cast<HGLOBAL>(header) : static_cast<HGLOBAL>(header + 1);
    std::lock_guard<std::mutex> guard(state.lock);
    state.live.emplace(handle, header);
    ++state.liveBlocks;
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (handle == nullptr) return nullptr;
    PlatformState &state = State();
    BlockHeader *header;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        header = HeaderOfHandleLocked(handle);
        if (header == nullptr) return handle;
        state.live.erase(handle);
        --state.liveBlocks;
    }
    // A block freed by another thread than its own leaves both counts alone:
    // the owner may have ended, and the freeing thread never counted it.
    HeldBytes &counted = ThreadHeldBytes();
    if (header->ownerThread == counted.thread) counted.held -= header->size;
    header->magic = kDeadMagic;
    free(header);
    return nullptr;
}

void *GlobalLock(HGLOBAL handle) {
    std::lock_guard<std::mutex> guard(State().lock);
    BlockHeader *header = HeaderOfHandleLocked(handle);
    if (header == nullptr) return nullptr;
    if (header->moveable && header->lockCount < 0xFFu) ++header->lockCount;
    return header + 1;
}

BOOL GlobalUnlock(HGLOBAL handle) {
    std::lock_guard<std::mutex> guard(State().lock);
    BlockHeader *header = HeaderOfHandleLocked(handle);
    if (header == nullptr || !header->moveable) return 0;
    if (header->lockCount > 0) --header->lockCount;
    return header->lockCount != 0;
}

SIZE_T GlobalSize(HGLOBAL handle) {
    std::lock_guard<std::mutex> guard(State().lock);
    BlockHeader *header = HeaderOfHandleLocked(handle);
    return header == nullptr ? 0 : header->size;
}

UINT GlobalFlags(HGLOBAL handle) {
    std::lock_guard<std::mutex> guard(State().lock);
    BlockHeader *header = HeaderOfHandleLocked(handle);
    if (header == nullptr) return GMEM_INVALID_HANDLE;
    return header->lockCount & GMEM_LOCKCOUNT;
}

HMODULE LoadLibraryA(LPCSTR fileName) {
    if (fileName == nullptr || fileName[0] == '\0') return nullptr;
    void *module = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (module != nullptr) {
        std::lock_guard<std::mutex> guard(State().lock);
        ++State().modules[module];
        ++State().loadedLibraries;
    }
    return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    if (module == nullptr || name == nullptr) return nullptr;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        if (State().modules.count(module) == 0) return nullptr;
    }
    void *symbol = dlsym(module, name);
    FARPROC proc;
    static_assert(sizeof proc == sizeof symbol, "function and data pointers have one size here");
    memcpy(&proc, &symbol, sizeof proc);
    return proc;
}

/*
 * FreeLibrary: undoes one LoadLibraryA.
 * Notes
 *   1. Only handles that LoadLibraryA gave out and that are still loaded
 *      reach dlclose; any other value fails with 0, as on Windows, instead of
 *      handing dlclose a pointer it would follow.
 */
BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) return 0;
    PlatformState &state = State();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        auto found = state.modules.find(module);
        if (found == state.modules.end()) return 0;
        if (--found->second == 0) state.modules.erase(found);
        --state.loadedLibraries;
    }
    return dlclose(module) == 0;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR, UINT) {
    if (tQuietCall != nullptr) {
        ++tQuietCall->messages;
        return 1;  // IDOK
    }
    PlatformState &state = State();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (state.capture) {
            state.messages.emplace_back(text ? text : "");
            return 1;  // IDOK
        }
    }
    fprintf(stderr, "%s\n", text ? text : "");
    return 1;
}

QuietCallScope::QuietCallScope(QuietCall *call) : outer_(tQuietCall) { tQuietCall = call; }

QuietCallScope::~QuietCallScope() { tQuietCall = outer_; }

size_t PlatformModuleDirectory(char *buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = '\0';
    Dl_info info;
    std::string path;
    if (dladdr(reinterpret_cast<void *>(&PlatformModuleDirectory), &info) != 0 && info.dli_fname != nullptr &&
        strchr(info.dli_fname, '/') != nullptr) {
        char resolved[PATH_MAX];
        if (realpath(info.dli_fname, resolved) != nullptr) path = resolved;
    }
    if (path.empty()) {
        // Linked into a program: the program's own file.
        char exe[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return 0;
        exe[n] = '\0';
        path = exe;
    }
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return 0;
    path.resize(slash + 1);
    if (path.size() + 1 > capacity) return 0;
    memcpy(buffer, path.c_str(), path.size() + 1);
    return path.size();
}

long PlatformLiveBlocks(void) {
    std::lock_guard<std::mutex> guard(State().lock);
    return State().liveBlocks;
}

long PlatformAllocationCount(void) {
    std::lock_guard<std::mutex> guard(State().lock);
    return State().allocations;
}

void PlatformFailAllocation(long k) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().failAt = k > 0 ? k : 0;
    State().armedAt = State().allocations;
}

void PlatformCaptureMessages(int on) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().capture = on != 0;
}

int PlatformMessageCount(void) {
    std::lock_guard<std::mutex> guard(State().lock);
    return static_cast<int>(State().messages.size());
}

const char *PlatformMessage(int i) {
    std::lock_guard<std::mutex> guard(State().lock);
    if (i < 0 || static_cast<size_t>(i) >= State().messages.size()) return nullptr;
    return State().messages[static_cast<size_t>(i)].c_str();
}

void PlatformClearMessages(void) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().messages.clear();
}

size_t PlatformHeldBytes(void) { return ThreadHeldBytes().held; }

size_t PlatformPeakBytes(void) { return ThreadHeldBytes().peak; }

void PlatformResetPeakBytes(void) {
    HeldBytes &counted = ThreadHeldBytes();
    counted.peak = counted.held;
}

long PlatformLoadedLibraries(void) {
    std::lock_guard<std::mutex> guard(State().lock);
    return State().loadedLibraries;
}

}  // namespace engblock
