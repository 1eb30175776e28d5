/*
 * pix_page.h - pages as Leptonica images and back.
 *
 *     PixPtr            an owned PIX, destroyed with the pointer
 *     PixFromPage       a packed 1-bit page as a 1 bpp PIX
 *     PageFromPix       a 1 bpp PIX as a packed page (ink = set bit)
 *     QuietLeptonica    silences Leptonica's own messages and gives it pixel
 *                       buffers written on allocation, once per process
 *
 * Part of the page library (namespace engblock::pages): host-side code for
 * the tool, never part of the engine or of the Windows build.
 */
#ifndef ENGBLOCK_PAGES_PIX_PAGE_H
#define ENGBLOCK_PAGES_PIX_PAGE_H

#include <memory>
#include <string>

#include "host/page_image.h"

struct Pix;

namespace engblock {
namespace pages {

struct PixDeleter {
    void operator()(Pix *pix) const;
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

// A 1 bpp PIX holding the page (1 = ink); null when memory runs out.
PixPtr PixFromPage(const PageImage &page);

// The 1 bpp pix as a page. False with *error set when pix is not 1 bpp.
bool PageFromPix(Pix *pix, PageImage *page, std::string *error);

/*
 * QuietLeptonica: Leptonica prints its errors and warnings on standard error
 * by itself; every function of this library reports its own one-line reason
 * instead. Every entry of the library calls it first.
 * Notes
 *   1. Safe to call from any thread, any number of times; the settings are
 *      made once.
 *   2. It also makes Leptonica's pixel buffers come from malloc with one byte
 *      of every 4 KiB written at once (pix_page.cpp, TouchedPixBuffer): a
 *      fresh buffer's first access is then a write, where Leptonica's own
 *      first access (the pad bits of each row) is a read followed by a write,
 *      which maps the shared zero page and then makes the kernel flush it
 *      from every core running the process. With four workers that flushing
 *      took more time than the pages' own work. Buffers are freed with free,
 *      as before, so one made before the switch is released alike.
 */
void QuietLeptonica();

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_PIX_PAGE_H
