/*
 * overlay.cpp - drawing the overlay picture.
 *
 *     Canvas          a 32 bpp RGB picture of the page, written pixel by pixel
 *       Shade         paper of a box to a colour, ink to a darker one
 *       Outline       a box's edge, three pixels wide
 *     DrawLegend      swatches and names of the cell kinds, sized to the font
 *     OverlayFormatFor  the picture's format from its name's extension
 *     RenderOverlay   page, line shades, cell tints, outlines, legend, then
 *                     PNG, JPEG or TIFF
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
 * DrawLegend: a white panel in the top left corner with one swatch and name
 * per kind, sized from the font's own measures so that every name fits.
 * Notes
 *   1. Leptonica's bitmap font is built from data compiled into the library
 *      (no font files). Its size follows the page, a line of it about a
 *      sixtieth of the page's height (4 to 20 points at 300 ppi, even sizes
 *      only); when it cannot be had, the legend is left out rather than drawn
 *      without names.
 *   2. Each row is as tall as the font's line, the swatch a square of its
 *      capitals' height set on the baseline; the panel is the widest name
 *      plus the swatch and margins of half a line. A page too small to hold
 *      the panel gets none.
 */
void DrawLegend(Pix *pix, Canvas *canvas, int32_t width, int32_t height) {
    const int size = std::max(4, std::min(20, static_cast<int>(height / 60 * 72 / 300) / 2 * 2));
    L_BMF *font = bmfCreate(nullptr, size);
    if (font == nullptr) return;
    const int32_t count = static_cast<int32_t>(sizeof kKinds / sizeof kKinds[0]);
    l_int32 capBaseline = 0;
    bmfGetBaseline(font, 'L', &capBaseline);  // the rows above the baseline
    const int32_t line = font->lineheight;
    const int32_t margin = std::max(2, line / 2);
    const int32_t swatch = std::max(4, static_cast<int32_t>(capBaseline));
    int32_t widest = 0;
    for (const KindStyle &k : kKinds) {
        l_int32 w = 0;
        bmfGetStringWidth(font, k.name, &w);
        widest = std::max(widest, static_cast<int32_t>(w));
    }
    const int32_t panelWidth = margin + swatch + margin + widest + margin;
    const int32_t panelHeight = margin + count * line + margin;
    const int32_t at = 4;  // the panel's distance from the corner
    if (width < panelWidth + 2 * at || height < panelHeight + 2 * at) {
        bmfDestroy(&font);
        return;
    }
    const Box panel{at, at, at + panelWidth, at + panelHeight};
    canvas->Fill(panel, Colour{255, 255, 255});
    canvas->Outline(panel, Colour{60, 60, 60});
    // Kept as is: Leptonica sets text of the colour value 0 in mid grey, so
    // the names are set in a near black.
    l_uint32 nameInk = 0;
    composeRGBPixel(20, 20, 20, &nameInk);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t top = at + margin + i * line;
        const int32_t baseline = top + (line - capBaseline) / 2 + capBaseline;
        const int32_t left = at + margin;
        canvas->Fill(Box{left, baseline - swatch, left + swatch, baseline}, kKinds[i].paper);
        canvas->Outline(Box{left, baseline - swatch, left + swatch, baseline}, kKinds[i].ink);
        pixSetTextline(pix, font, kKinds[i].name, nameInk, left + swatch + margin, baseline, nullptr, nullptr);
    }
    bmfDestroy(&font);
}

}  // namespace

bool OverlayFormatFor(const std::string &path, OverlayFormat *format, std::string *error) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    std::string extension;
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        for (const char c : path.substr(dot + 1)) extension += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension == "png") {
        *format = OverlayFormat::Png;
    } else if (extension == "jpg" || extension == "jpeg") {
        *format = OverlayFormat::Jpeg;
    } else if (extension == "tif" || extension == "tiff") {
        *format = OverlayFormat::Tiff;
    } else {
        *error = path + ": the overlay's name must end in .png, .jpg, .jpeg, .tif or .tiff";
        return false;
    }
    return true;
}

/*
 * RenderOverlay: the picture, then its encoding.
 * Notes
 *   1. JPEG at quality 90, its chroma at full resolution, so that the thin
 *      red outlines stay red; TIFF with lossless Flate compression.
 */
bool RenderOverlay(const PageImage &page, const OverlayContent &content, OverlayFormat format, std::string *bytes,
                   std::string *error) {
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
    const char *name = "PNG";
    l_int32 failed = 1;
    switch (format) {
        case OverlayFormat::Png: failed = pixWriteMem(&data, &size, pix.get(), IFF_PNG); break;
        case OverlayFormat::Jpeg:
            name = "JPEG";
            pixSetChromaSampling(pix.get(), 0);
            failed = pixWriteMemJpeg(&data, &size, pix.get(), 90, 0);
            break;
        case OverlayFormat::Tiff:
            name = "TIFF";
            failed = pixWriteMemTiff(&data, &size, pix.get(), IFF_TIFF_ZIP);
            break;
    }
    if (failed != 0 || data == nullptr) {
        if (data != nullptr) free(data);
        *error = std::string("cannot encode the overlay as ") + name;
        return false;
    }
    bytes->assign(reinterpret_cast<const char *>(data), size);
    free(data);
    return true;
}

bool RenderOverlay(const PageImage &page, const OverlayContent &content, std::string *png, std::string *error) {
    return RenderOverlay(page, content, OverlayFormat::Png, png, error);
}

}  // namespace pages
}  // namespace engblock
