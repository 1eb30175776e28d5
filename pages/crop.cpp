/*
 * crop.cpp - cutting a rectangle out of a page.
 *
 *     CutRectangle   clip, colour map resolved, margin of paper
 *     CropPng        the cut encoded as PNG
 */
#include "pages/crop.h"

#include <stdlib.h>

#include <algorithm>

#include <leptonica/allheaders.h>

namespace engblock {
namespace pages {

// Clips, resolves the colour map, then adds the margin; *left and *top are written only on
// success, so a caller must test the result before using them.
PixPtr CutRectangle(Pix *page, const Box &box, int32_t margin, int32_t *left, int32_t *top) {
    QuietLeptonica();
    const Box b{std::max(0, box.left), std::max(0, box.top), std::min<int32_t>(pixGetWidth(page), box.right),
                std::min<int32_t>(pixGetHeight(page), box.bottom)};
    // A box wholly off the page comes out of the clipping with its edges crossed: left 120 on a
    // page 100 wide gives right 100, and stops here.
    if (b.right <= b.left || b.bottom <= b.top) return PixPtr();
    BOX *region = boxCreate(b.left, b.top, b.right - b.left, b.bottom - b.top);
    if (region == nullptr) return PixPtr();
    PixPtr cut(pixClipRectangle(page, region, nullptr));
    boxDestroy(&region);
    if (cut && pixGetColormap(cut.get()) != nullptr) cut.reset(pixRemoveColormap(cut.get(), REMOVE_CMAP_BASED_ON_SRC));
    // White follows the depth: 0 at 1 bpp, where 1 is ink, and 255 at 8 bpp.
    if (cut && margin > 0)
        cut.reset(pixAddBlackOrWhiteBorder(cut.get(), margin, margin, margin, margin, L_GET_WHITE_VAL));
    if (!cut) return cut;
    // With b.left 3 and margin 10 this gives -7.
    if (left != nullptr) *left = b.left - margin;
    if (top != nullptr) *top = b.top - margin;
    return cut;
}

bool CropPng(Pix *page, const Box &box, std::string *png, std::string *error) {
    PixPtr cut = CutRectangle(page, box, 0, nullptr, nullptr);
    if (!cut) {
        *error = "the rectangle holds no pixel of the page";
        return false;
    }
    l_uint8 *data = nullptr;
    size_t size = 0;
    if (pixWriteMem(&data, &size, cut.get(), IFF_PNG) != 0 || data == nullptr) {
        if (data != nullptr) free(data);
        *error = "cannot encode the rectangle as PNG";
        return false;
    }
    // PNG data contains zero bytes, so the length is passed explicitly.
    png->assign(reinterpret_cast<const char *>(data), size);
    free(data);
    return true;
}

}  // namespace pages
}  // namespace engblock
