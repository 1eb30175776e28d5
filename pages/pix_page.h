/*
 * pix_page.h - pages as Leptonica images and back.
 *
 *     PixPtr            an owned PIX, destroyed with the pointer
 *     PixFromPage       a packed 1-bit page as a 1 bpp PIX
 *     PageFromPix       a 1 bpp PIX as a packed page (ink = set bit)
 *     QuietLeptonica    silences Leptonica's own messages, once per process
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
 * instead.
 * Notes
 *   1. Safe to call from any thread, any number of times; the setting is made
 *      once.
 */
void QuietLeptonica();

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_PIX_PAGE_H
