// The overlay picture: written in the format its name asks for (and only
// those), its outlines where the blocks are in each, and the legend of the
// cell kinds drawn so that every name lies inside its panel, one apart from
// the next, on pages of every common size.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <stdlib.h>

#include <string>

#include "host/page_image.h"
#include "pages/overlay.h"
#include "pages/pix_page.h"

namespace {

using namespace engblock;
using namespace engblock::pages;
using engblock::pages::Box;

// The format is sniffed from the leading bytes, so it doesn't depend on what the caller asked the
// renderer for. A failed sniff only records a test failure and the decode still runs; pixReadMem
// gives null for bytes it can't read, so callers assert the result before using it.
PixPtr Decode(const std::string &bytes, l_int32 *format) {
    const l_uint8 *data = reinterpret_cast<const l_uint8 *>(bytes.data());
    EXPECT_EQ(findFileFormatBuffer(data, format), 0);
    return PixPtr(pixReadMem(data, bytes.size()));
}

TEST(OverlayFormats, TheNamesExtensionChoosesTheFormatOrIsRefused) {
    struct Case {
        const char *path;
        bool ok;
        OverlayFormat format;
    } cases[] = {
        {"out/a.png", true, OverlayFormat::Png},    {"a.PNG", true, OverlayFormat::Png},
        {"a.jpg", true, OverlayFormat::Jpeg},       {"a.Jpeg", true, OverlayFormat::Jpeg},
        {"x.y/a.tif", true, OverlayFormat::Tiff},   {"a.tiff", true, OverlayFormat::Tiff},
        {"a.gif", false, OverlayFormat::Png},       {"a", false, OverlayFormat::Png},
        {"dir.png/a", false, OverlayFormat::Png},   {"a.png.bak", false, OverlayFormat::Png},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        OverlayFormat format = OverlayFormat::Png;
        std::string error;
        EXPECT_EQ(OverlayFormatFor(c.path, &format, &error), c.ok);
        // A refused name is checked for its message only; the Png in those rows just fills the
        // field. The message must open with the whole path as given, folders included.
        if (c.ok) {
            EXPECT_EQ(format, c.format);
        } else {
            EXPECT_EQ(error, std::string(c.path) + ": the overlay's name must end in .png, .jpg, .jpeg, .tif or .tiff");
        }
    }
}

TEST(OverlayFormats, EachFormatHoldsThePictureWithItsOutlines) {
    DrawnPage page(300, 200);
    page.Fill(120, 80, 180, 90);
    OverlayContent content;
    // The boxes nest around the ink: on row 85 the ink spans columns 120 to 180, the block's left
    // edge stands at 110 and the line box starts at 100. The three probes below rely on this, so
    // move them together with the boxes.
    content.lines = {Box{100, 70, 250, 100}};
    content.blocks = {Box{110, 75, 200, 95}};
    struct Case {
        OverlayFormat format;
        l_int32 sniffed;
        int tolerance;  // JPEG is lossy
    } cases[] = {{OverlayFormat::Png, IFF_PNG, 0}, {OverlayFormat::Jpeg, IFF_JFIF_JPEG, 40},
                 {OverlayFormat::Tiff, IFF_TIFF, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sniffed);
        std::string bytes, error;
        ASSERT_TRUE(RenderOverlay(page, content, c.format, &bytes, &error)) << error;
        l_int32 format = IFF_UNKNOWN;
        PixPtr pix = Decode(bytes, &format);
        ASSERT_TRUE(pix);
        EXPECT_EQ(format, c.sniffed);
        EXPECT_EQ(pixGetWidth(pix.get()), 300);
        EXPECT_EQ(pixGetHeight(pix.get()), 200);
        struct Probe {
            int x, y, r, g, b;
        } probes[] = {{110, 85, kOutlineColour[0], kOutlineColour[1], kOutlineColour[2]},  // the outline
                      {150, 85, 0, 0, 0},                                                 // ink
                      {20, 20, 255, 255, 255}};                                           // paper
        for (const Probe &p : probes) {
            l_int32 r = 0, g = 0, b = 0;
            // pixGetRGBPixel returns 0 only for a 32 bpp picture and a point within it, so this
            // also requires each format to decode to full colour.
            ASSERT_EQ(pixGetRGBPixel(pix.get(), p.x, p.y, &r, &g, &b), 0);
            EXPECT_NEAR(r, p.r, c.tolerance) << p.x << "," << p.y;
            EXPECT_NEAR(g, p.g, c.tolerance) << p.x << "," << p.y;
            EXPECT_NEAR(b, p.b, c.tolerance) << p.x << "," << p.y;
        }
    }
    // The overload without a format must give the same bytes as asking for PNG.
    std::string png, same, error;
    ASSERT_TRUE(RenderOverlay(page, content, &png, &error));
    ASSERT_TRUE(RenderOverlay(page, content, OverlayFormat::Png, &same, &error));
    EXPECT_EQ(png, same);
}

// Compares the sum of the channels, not each one: 90, 90, 90 counts as black, and so does a pure
// 255, 0, 0. The call's result is ignored and the channels start at 0, so a point off the page
// would read as black; callers must keep x and y within the picture.
bool Black(Pix *pix, int x, int y) {
    l_int32 r = 0, g = 0, b = 0;
    pixGetRGBPixel(pix, x, y, &r, &g, &b);
    return r + g + b < 3 * 100;
}

TEST(OverlayLegend, EveryNameFitsInsideThePanelOnItsOwnRow) {
    // A blank page: every dark pixel of the picture is the legend's.
    for (const auto &size : {std::make_pair(1240, 1754), std::make_pair(2480, 3508), std::make_pair(4960, 7016),
                             std::make_pair(600, 400)}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        const DrawnPage page(size.first, size.second);
        OverlayContent content;
        content.showCells = true;
        std::string png, error;
        ASSERT_TRUE(RenderOverlay(page, content, &png, &error)) << error;
        l_int32 format = 0;
        PixPtr pix = Decode(png, &format);
        ASSERT_TRUE(pix);
        // The panel's frame runs right and down from (4, 4).
        int right = 4, bottom = 4;
        while (right + 1 < size.first && Black(pix.get(), right + 1, 4)) ++right;
        while (bottom + 1 < size.second && Black(pix.get(), 4, bottom + 1)) ++bottom;
        // Without a frame, the walks above would stop at or near 4; this ends the test before the
        // scan takes a meaningless panel for the legend.
        ASSERT_GT(right, 40);
        ASSERT_GT(bottom, 40);
        // Inside the frame, the rows holding black (the names) come in four
        // runs, one per kind, apart from one another; outside it nothing is
        // black.
        int runs = 0;
        bool inRun = false;
        // Scans up to 200 rows below and 400 columns right of the panel to catch names that spill
        // out, clamped to the page.
        for (int y = 0; y < std::min(size.second, bottom + 200); ++y) {
            bool black = false;
            for (int x = 0; x < std::min(size.first, right + 400); ++x) {
                // Three-pixel bands along the panel's sides: with right at 200, columns 3 to 5 and
                // 198 to 200. The bands alone run on past the corners, so the skip below also
                // requires x and y within the panel; otherwise a spill under the left edge would
                // be missed.
                const bool frame = (x >= 3 && x <= 5) || (y >= 3 && y <= 5) || (x >= right - 2 && x <= right) ||
                                   (y >= bottom - 2 && y <= bottom);
                const bool inside = x > 5 && x < right - 2 && y > 5 && y < bottom - 2;
                if (!Black(pix.get(), x, y) || (frame && x <= right && y <= bottom)) continue;
                ASSERT_TRUE(inside) << "a name spills out of the legend at " << x << "," << y;
                black = true;
            }
            // Counts a run at its first black row: blank, black, black, blank, black makes 2.
            // Names with no blank row between them merge into one run and leave the total under
            // four.
            runs += black && !inRun;
            inRun = black;
        }
        EXPECT_EQ(runs, 4);
    }
}

}  // namespace
