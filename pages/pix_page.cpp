/*
 * pix_page.cpp - packed pages to Leptonica images and back.
 *
 *     PixFromPage      rows of bytes to rows of 32-bit words
 *     PageFromPix      rows of 32-bit words to rows of bytes, padding cleared
 *     QuietLeptonica   Leptonica's messages off, once
 *
 * A PIX row is a run of 32-bit words whose most significant bit is the
 * leftmost pixel; a page row is a run of bytes whose most significant bit is
 * the leftmost pixel. Both take a set bit as ink.
 */
#include "pages/pix_page.h"

#include <leptonica/allheaders.h>

#include <mutex>

namespace engblock {
namespace pages {

void PixDeleter::operator()(Pix *pix) const {
    if (pix != nullptr) pixDestroy(&pix);
}

void QuietLeptonica() {
    static std::once_flag once;
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

PixPtr PixFromPage(const PageImage &page) {
    QuietLeptonica();
    PixPtr pix(pixCreate(page.width, page.height, 1));
    if (!pix) return pix;
    const int64_t stride = PageStride(page.width);
    const int wpl = pixGetWpl(pix.get());
    l_uint32 *data = pixGetData(pix.get());
    for (int32_t y = 0; y < page.height; ++y) {
        const uint8_t *row = page.bits.data() + y * stride;
        l_uint32 *line = data + static_cast<int64_t>(y) * wpl;
        for (int64_t k = 0; k < stride; ++k) line[k / 4] |= static_cast<l_uint32>(row[k]) << (24 - 8 * (k % 4));
    }
    pixSetPadBits(pix.get(), 0);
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
