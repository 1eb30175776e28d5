/*
 * platform.h - the operating-system services the engine uses.
 *
 *     Global memory     GlobalAlloc, GlobalFree, GlobalLock, GlobalUnlock,
 *                       GlobalSize, GlobalFlags
 *     Libraries         LoadLibraryA, GetProcAddress, FreeLibrary
 *     Messages          MessageBoxA (no owner, empty caption, OK only)
 *     Module location   PlatformModuleDirectory
 *     Quiet calls       QuietCall, QuietCallScope (not Windows)
 *
 * On Windows these are the real Win32 calls. Elsewhere a small layer of our
 * own (platform_posix.cpp) stands in for them with the same names and
 * behaviour, and adds the test seams of platform_testing.h. The stand-ins
 * live in namespace engblock and are never exported: the engine's
 * unqualified calls bind to them inside the library, and a host's own
 * function of the same name cannot take their place.
 */
#ifndef ENGBLOCK_PLATFORM_H
#define ENGBLOCK_PLATFORM_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#else

#ifndef __cplusplus
#error "the stand-in platform layer is C++ (namespace engblock)"
#endif

namespace engblock {

typedef void *HGLOBAL;
typedef void *HMODULE;
typedef void *HWND;
typedef unsigned int UINT;
typedef size_t SIZE_T;
typedef int BOOL;
typedef const char *LPCSTR;
typedef intptr_t (*FARPROC)(void);

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GMEM_LOCKCOUNT 0x00FFu
#define GMEM_INVALID_HANDLE 0x8000u
#define MB_OK 0x00000000u

/* A fixed block's handle is its address; a moveable block's handle is not and
 * must be locked to reach the memory. Returns NULL when out of memory, and for
 * any request above 0x7FFFFFFF bytes, which no 32-bit Windows process could
 * hold either. */
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
/* Returns NULL on success, the handle itself when it is not a live block. */
HGLOBAL GlobalFree(HGLOBAL handle);
/* Address of the block (moveable blocks: lock count + 1), NULL for a bad handle. */
void *GlobalLock(HGLOBAL handle);
/* Lock count - 1 for moveable blocks; returns non-zero while still locked. */
BOOL GlobalUnlock(HGLOBAL handle);
/* Size asked for at allocation, 0 for a bad handle. */
SIZE_T GlobalSize(HGLOBAL handle);
/* Lock count in the low byte (GMEM_LOCKCOUNT); GMEM_INVALID_HANDLE for a bad handle. */
UINT GlobalFlags(HGLOBAL handle);

/* dlopen of the named file; NULL when it cannot be loaded. Each successful
 * load is undone by one FreeLibrary. */
HMODULE LoadLibraryA(LPCSTR fileName);
/* NULL when the module is not one LoadLibraryA gave out or lacks the name. */
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
/* 0 for a handle that LoadLibraryA did not give out or that is freed already. */
BOOL FreeLibrary(HMODULE module);

/* Writes the text and a newline to standard error, unless a quiet call is
 * open on this thread (it then only counts the text) or the test capture is on. */
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

/*
 * QuietCall: what the platform saw on one thread while the scope that opened
 * it was alive. Messages are counted instead of shown, and a GlobalAlloc
 * that gave nothing is noted, so that an entry point can tell "out of
 * memory" from "nothing found" and print nothing. Scopes nest: the inner one
 * sees what happens until it closes.
 */
struct QuietCall {
    int messages = 0;
    bool allocationFailed = false;
};

class QuietCallScope {
public:
    explicit QuietCallScope(QuietCall *call);
    QuietCallScope(const QuietCallScope &) = delete;
    QuietCallScope &operator=(const QuietCallScope &) = delete;
    ~QuietCallScope();

private:
    QuietCall *outer_;
};

}  // namespace engblock

#endif /* !_WIN32 */

/*
 * PlatformModuleDirectory: the directory of the module that holds the engine
 * (the shared library, or the program it was linked into), with a trailing
 * separator, written to buffer. Returns the length written, 0 when unknown or
 * when it does not fit (buffer then holds an empty string).
 */
#if defined(_WIN32)
#ifdef __cplusplus
extern "C"
#endif
size_t PlatformModuleDirectory(char *buffer, size_t capacity);
#else
namespace engblock {
size_t PlatformModuleDirectory(char *buffer, size_t capacity);
}  // namespace engblock
#endif

#endif /* ENGBLOCK_PLATFORM_H */
