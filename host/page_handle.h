/*
 * page_handle.h - a page in a moveable block of global memory, as a host of
 * the exported interface hands it in.
 *
 *     MoveablePage   the block, filled from page bytes, freed with the object
 *
 * Host-side code (the tool, the tests, the fuzzers, the benchmark): never
 * part of the engine.
 */
#ifndef ENGBLOCK_HOST_PAGE_HANDLE_H
#define ENGBLOCK_HOST_PAGE_HANDLE_H

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "host/page_image.h"
#include "platform/platform.h"

namespace engblock {

/*
 * MoveablePage: a moveable block of exactly blockBytes bytes holding the
 * first min(blockBytes, size) bytes of the page.
 * Notes
 *   1. The block is unlocked when the constructor returns, as a host hands
 *      it over; handle() is null when the block could not be had.
 *   2. A block shorter than the page's bytes is how tests hand in a handle
 *      that is too small for the size it claims; the block is exactly that
 *      long, so a sanitizer sees any read past its end.
 */
class MoveablePage {
public:
    MoveablePage(const uint8_t *bytes, size_t size, size_t blockBytes);
    explicit MoveablePage(const std::vector<uint8_t> &bytes) : MoveablePage(bytes.data(), bytes.size(), bytes.size()) {}
    explicit MoveablePage(const PageImage &page) : MoveablePage(page.bits) {}
    MoveablePage(const MoveablePage &) = delete;
    MoveablePage &operator=(const MoveablePage &) = delete;
    ~MoveablePage();

    HGLOBAL handle() const { return handle_; }
    // Frees the block now (a test of a freed handle keeps its old value);
    // true when the platform took it back.
    bool Free();
    // Lock count of the block (GlobalFlags).
    unsigned LockCount() const;

private:
    HGLOBAL handle_;
};

}  // namespace engblock

#endif  // ENGBLOCK_HOST_PAGE_HANDLE_H
