/*
 * pix_page.cpp - packed pages to Leptonica images and back.
 *
 *     PixFromPage      rows of bytes to rows of 32-bit words
 *     PageFromPix      rows of 32-bit words to rows of bytes, padding cleared
 *     TouchedPixBuffer a pixel buffer with each of its pages written once
 *     QuietLeptonica   Leptonica's messages off, its buffers touched, once
 *
 * A PIX row is a run of 32-bit words whose most significant bit is the
 * leftmost pixel; a page row is a run of bytes whose most significant bit is
 * the leftmost pixel. Both take a set bit as ink.
 */
#include "pages/pix_page.h"

#include <leptonica/allheaders.h>

#include <stdlib.h>

#include <mutex>

namespace engblock {
namespace pages {

void PixDeleter::operator()(Pix *pix) const {
    if (pix != nullptr) pixDestroy(&pix);
}

namespace {

constexpr size_t kTouchStride = 4096;  // the smallest page size of the targets

void *TouchedPixBuffer(size_t size) {
    char *buffer = static_cast<char *>(malloc(size));
    if (buffer == nullptr) return nullptr;
    for (size_t at = 0; at < size; at += kTouchStride) buffer[at] = 0;
    return buffer;
}

void FreePixBuffer(void *buffer) { free(buffer); }

}  // namespace

void QuietLeptonica() {
    static std::once_flag once;
    std::call_once(once, [] {
        setMsgSeverity(L_SEVERITY_NONE);
        setPixMemoryManager(TouchedPixBuffer, FreePixBuffer);
    });
}

/*
 * PixFromPage: the packed page as a 1 bpp PIX.
 * Notes
 *   1. Every word of the PIX is written once and never read first: a fresh
 *      PIX whose pixels were left to the allocator's zero pages would be
 *      read (mapping the shared zero page) and then written, and each such
 *      write makes the kernel flush that page from every core running the
 *      tool's threads, which with -j 4 cost more than the page's own work.
 *   2. Four page bytes make one word, the first byte the most significant;
 *      bytes past the row's end and the pixels past the width (the pad
 *      bits) are 0.
 */
PixPtr PixFromPage(const PageImage &page) {
    QuietLeptonica();
    PixPtr pix(pixCreateNoInit(page.width, page.height, 1));
    if (!pix) return pix;
    const int64_t stride = PageStride(page.width);
    const int wpl = pixGetWpl(pix.get());
    l_uint32 *data = pixGetData(pix.get());
    const int padBits = wpl * 32 - page.width;
    const l_uint32 lastMask = padBits <= 0 ? 0xFFFFFFFFu : 0xFFFFFFFFu << padBits;
    for (int32_t y = 0; y < page.height; ++y) {
        const uint8_t *row = page.bits.data() + y * stride;
        l_uint32 *line = data + static_cast<int64_t>(y) * wpl;
        for (int w = 0; w < wpl; ++w) {
            l_uint32 word = 0;
            for (int k = 0; k < 4; ++k) {
                const int64_t at = static_cast<int64_t>(w) * 4 + k;
                word = word << 8 | (at < stride ? row[at] : 0u);
            }
            line[w] = word;
        }
        if (wpl > 0) line[wpl - 1] &= lastMask;
    }
    return pix;
}

/*
 * PageFromPix: a 1 bpp image as the engine's packed page.
 * Notes
 *   1. The pixels right of the width in the last byte of a row are cleared,
 *      as in a page written by the generators.
 */
bool PageFromPix(Pix *pix, PageImage *page, std::string *error) {
    if (pix == nullptr || pixGetDepth(pix) != 1) {
        *error = "not a 1-bit image";
        return false;
    }
    const int32_t width = pixGetWidth(pix);
    const int32_t height = pixGetHeight(pix);
    const int64_t stride = PageStride(width);
    const int wpl = pixGetWpl(pix);
    const l_uint32 *data = pixGetData(pix);
    PageImage result;
    result.width = width;
    result.height = height;
    result.bits.assign(static_cast<size_t>(stride * height), 0);
    const uint8_t lastMask = width % 8 == 0 ? 0xFF : static_cast<uint8_t>(0xFF << (8 - width % 8));
    for (int32_t y = 0; y < height; ++y) {
        const l_uint32 *line = data + static_cast<int64_t>(y) * wpl;
        uint8_t *row = result.bits.data() + y * stride;
        for (int64_t k = 0; k < stride; ++k) row[k] = static_cast<uint8_t>(line[k / 4] >> (24 - 8 * (k % 4)));
        row[stride - 1] &= lastMask;
    }
    *page = std::move(result);
    return true;
}

}  // namespace pages
}  // namespace engblock
