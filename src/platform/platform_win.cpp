/*
 * platform_win.cpp - the one platform service Windows has no single call for:
 * the directory of the module that holds the engine.
 *
 *     PlatformModuleDirectory   GetModuleHandleExA (from an address) + GetModuleFileNameA
 */
#include <string.h>

#include "platform/platform.h"

extern "C" size_t PlatformModuleDirectory(char *buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = '\0';
    HMODULE module = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExA(flags, reinterpret_cast<LPCSTR>(&PlatformModuleDirectory), &module)) return 0;
    char path[MAX_PATH + 1];
    const DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return 0;
    path[n] = '\0';
    char *slash = strrchr(path, '\\');
    char *forward = strrchr(path, '/');
    if (forward != nullptr && (slash == nullptr || forward > slash)) slash = forward;
    if (slash == nullptr) return 0;
    const size_t length = static_cast<size_t>(slash - path) + 1;
    if (length + 1 > capacity) return 0;
    memcpy(buffer, path, length);
    buffer[length] = '\0';
    return length;
}
