/*
 * overlay.cpp - drawing the overlay picture.
 *
 *     Canvas          a 32 bpp RGB picture of the page, written pixel by pixel
 *       Shade         paper of a box to a colour, ink to a darker one
 *       Outline       a box's edge, three pixels wide
 *     DrawLegend      swatches and names of the cell kinds
 *     RenderOverlay   page, line shades, cell tints, outlines, legend, PNG
 */
#include "pages/overlay.h"

#include <stdlib.h>

#include <algorithm>

#include <leptonica/allheaders.h>

#include "pages/pix_page.h"

namespace engblock {
namespace pages {
namespace {

struct Colour {
    uint8_t r, g, b;
};

const Colour kLineShade = {222, 232, 255};
const Colour kOutline = {kOutlineColour[0], kOutlineColour[1], kOutlineColour[2]};

struct KindStyle {
    uint8_t kind;
    const char *name;
    Colour paper;
    Colour ink;
};

const KindStyle kKinds[] = {
    {1, "Full", {205, 240, 205}, {0, 110, 0}},
    {2, "Latin", {255, 215, 170}, {170, 70, 0}},
    {3, "Unsure", {255, 245, 150}, {130, 110, 0}},
    {4, "Single", {225, 205, 250}, {90, 30, 150}},
};
const KindStyle kOtherKind = {0, "other", {215, 215, 215}, {80, 80, 80}};

const KindStyle &StyleOf(uint8_t kind) {
    for (const KindStyle &k : kKinds)
        if (k.kind == kind) return k;
    return kOtherKind;
}

class Canvas {
public:
    Canvas(Pix *pix, const PageImage &page) : pix_(pix), page_(page) {}

    bool Ink(int32_t x, int32_t y) const {
        return (page_.bits[static_cast<size_t>(y * PageStride(page_.width) + x / 8)] & (0x80 >> (x % 8))) != 0;
    }

    void Set(int64_t x, int64_t y, Colour c) {
        if (x < 0 || y < 0 || x >= page_.width || y >= page_.height) return;
        l_uint32 value = 0;
        composeRGBPixel(c.r, c.g, c.b, &value);
        pixGetData(pix_)[static_cast<int64_t>(y) * pixGetWpl(pix_) + x] = value;
    }

    // Paper of the box to `paper`, ink to `ink`.
    void Shade(const Box &box, Colour paper, Colour ink) {
        const Box b = Clip(box);
        for (int32_t y = b.top; y < b.bottom; ++y)
            for (int32_t x = b.left; x < b.right; ++x) Set(x, y, Ink(x, y) ? ink : paper);
    }

    /*
     * Outline: the box's edge rows and columns, one pixel either side.
     * Notes
     *   1. In 64 bits, and only over the page's own rows and columns: a
     *      layout's box may reach either int32 limit.
     */
    void Outline(const Box &box, Colour c) {
        if (box.right <= box.left || box.bottom <= box.top) return;
        const int64_t left = box.left, top = box.top, right = box.right, bottom = box.bottom;
        const int64_t x0 = std::max<int64_t>(left - 1, 0), x1 = std::min<int64_t>(right, page_.width);
        const int64_t y0 = std::max<int64_t>(top - 1, 0), y1 = std::min<int64_t>(bottom, page_.height);
        for (int d = -1; d <= 1; ++d) {
            for (int64_t x = x0; x <= x1; ++x) {
                Set(x, top + d, c);
                Set(x, bottom - 1 + d, c);
            }
            for (int64_t y = y0; y <= y1; ++y) {
                Set(left + d, y, c);
                Set(right - 1 + d, y, c);
            }
        }
    }

    void Fill(const Box &box, Colour c) {
        const Box b = Clip(box);
        for (int32_t y = b.top; y < b.bottom; ++y)
            for (int32_t x = b.left; x < b.right; ++x) Set(x, y, c);
    }

private:
    Box Clip(const Box &box) const {
        return Box{std::max(0, box.left), std::max(0, box.top), std::min(page_.width, box.right),
                   std::min(page_.height, box.bottom)};
    }

    Pix *pix_;
    const PageImage &page_;
};

/*
 * DrawLegend: a white panel with one swatch and name per kind.
 * Notes
 *   1. Leptonica's bitmap font is built from data compiled into the library
 *      (no font files); when it cannot be had, only the swatches are drawn.
 */
void DrawLegend(Pix *pix, Canvas *canvas, int32_t width, int32_t height) {
    const int32_t rowHeight = 22, swatch = 14, panelWidth = 120;
    const int32_t count = static_cast<int32_t>(sizeof kKinds / sizeof kKinds[0]);
    const int32_t panelHeight = rowHeight * count + 8;
    if (width < panelWidth + 8 || height < panelHeight + 8) return;
    canvas->Fill(Box{4, 4, 4 + panelWidth, 4 + panelHeight}, Colour{255, 255, 255});
    canvas->Outline(Box{4, 4, 4 + panelWidth, 4 + panelHeight}, Colour{60, 60, 60});
    L_BMF *font = bmfCreate(nullptr, 10);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t top = 8 + i * rowHeight;
        canvas->Fill(Box{10, top + 2, 10 + swatch, top + 2 + swatch}, kKinds[i].paper);
        if (font != nullptr) {
            l_uint32 black = 0;
            composeRGBPixel(0, 0, 0, &black);
            pixSetTextline(pix, font, kKinds[i].name, black, 32, top + 15, nullptr, nullptr);
        }
    }
    if (font != nullptr) bmfDestroy(&font);
}

}  // namespace

bool RenderOverlay(const PageImage &page, const OverlayContent &content, std::string *png, std::string *error) {
    QuietLeptonica();
    PixPtr pix(pixCreate(page.width, page.height, 32));
    if (!pix) {
        *error = "out of memory for the overlay";
        return false;
    }
    pixSetAll(pix.get());  // white
    Canvas canvas(pix.get(), page);
    canvas.Shade(Box{0, 0, page.width, page.height}, Colour{255, 255, 255}, Colour{0, 0, 0});
    for (const Box &line : content.lines) canvas.Shade(line, kLineShade, Colour{0, 0, 0});
    if (content.showCells)
        for (const OverlayCell &cell : content.cells) {
            const KindStyle &style = StyleOf(cell.kind);
            canvas.Shade(cell.box, style.paper, style.ink);
        }
    for (const Box &block : content.blocks) canvas.Outline(block, kOutline);
    if (content.showCells) DrawLegend(pix.get(), &canvas, page.width, page.height);

    l_uint8 *data = nullptr;
    size_t size = 0;
    if (pixWriteMem(&data, &size, pix.get(), IFF_PNG) != 0 || data == nullptr) {
        if (data != nullptr) free(data);
        *error = "cannot encode the overlay as PNG";
        return false;
    }
    png->assign(reinterpret_cast<const char *>(data), size);
    free(data);
    return true;
}

}  // namespace pages
}  // namespace engblock
