/*
 * page_handle.cpp - pages in moveable global blocks.
 *
 *     MoveablePage   fills the block, unlocks it, frees it with the object
 */
#include "host/page_handle.h"

#include <string.h>

namespace engblock {

MoveablePage::MoveablePage(const uint8_t *bytes, size_t size, size_t blockBytes)
    : handle_(GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(blockBytes))) {
    if (handle_ == nullptr) return;
    uint8_t *address = static_cast<uint8_t *>(GlobalLock(handle_));
    if (address == nullptr) {
        GlobalFree(handle_);
        handle_ = nullptr;
        return;
    }
    const size_t count = size < blockBytes ? size : blockBytes;
    if (count != 0) memcpy(address, bytes, count);
    GlobalUnlock(handle_);
}

MoveablePage::~MoveablePage() {
    if (handle_ != nullptr) GlobalFree(handle_);
}

bool MoveablePage::Free() {
    HGLOBAL handle = handle_;
    handle_ = nullptr;
    return handle != nullptr && GlobalFree(handle) == nullptr;
}

unsigned MoveablePage::LockCount() const { return GlobalFlags(handle_) & GMEM_LOCKCOUNT; }

}  // namespace engblock
