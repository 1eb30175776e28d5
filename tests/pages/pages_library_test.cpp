// The page library on its own: binarisation of every depth, the layout
// finders against the true layouts of the example pages, hOCR layouts and
// the way back from a straightened page.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <math.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "pages/deskew.h"
#include "pages/hocr.h"
#include "pages/image_file.h"
#include "pages/layout_finder.h"
#include "pages/overlay.h"
#include "pages/orientation.h"
#include "pages/pix_page.h"
#include "pages/straight_layout.h"

namespace {

using namespace engblock;
using namespace engblock::pages;

PageImage Example(const std::string &name) {
    PageImage page;
    std::string error;
    EXPECT_TRUE(ReadPbmFile(std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name + ".pbm", &page, &error))
        << error;
    return page;
}

PageLayout ExampleLayout(const std::string &name) {
    PageLayout layout;
    std::string error;
    EXPECT_TRUE(
        ReadLayoutFile(std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name + ".layout.json", &layout, &error))
        << error;
    return layout;
}

bool Ink(const PageImage &page, int x, int y) {
    return (page.bits[y * PageStride(page.width) + x / 8] & (0x80 >> (x % 8))) != 0;
}

// Share of the true lines that a found line matches: same rows within two
// pixels and overlapping columns.
double LineAgreement(const PageLayout &truth, const PageLayout &found) {
    size_t matched = 0, total = 0;
    for (const LayoutBlock &tb : truth.blocks)
        for (const LayoutLine &tl : tb.lines) {
            ++total;
            bool hit = false;
            for (const LayoutBlock &fb : found.blocks)
                for (const LayoutLine &fl : fb.lines)
                    hit = hit || (abs(fl.top - tl.top) <= 2 && abs(fl.bottom - tl.bottom) <= 2 &&
                                  fb.left < tb.right && tb.left < fb.right);
            matched += hit;
        }
    return total == 0 ? 1.0 : static_cast<double>(matched) / total;
}

TEST(PageLayoutFinders, AgreeWithTheTrueLinesOfTheExamplePages) {
    const char *names[] = {"page-zh", "page-zh-2col", "page-ja", "page-ja-2col", "page-ko", "page-ko-2",
                           "page-zh-nolatin"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const PageImage page = Example(name);
        const PageLayout truth = ExampleLayout(name);
        PageLayout projection, textlines;
        std::string error;
        FindLayoutProjection(page, &projection);
        ASSERT_TRUE(FindLayoutTextlines(page, &textlines, &error)) << error;
        EXPECT_GE(LineAgreement(truth, projection), 0.97);
        EXPECT_GE(LineAgreement(truth, textlines), 0.80);
        // Reading order: lines top to bottom within each block.
        for (const PageLayout *layout : {&projection, &textlines})
            for (const LayoutBlock &b : layout->blocks)
                for (size_t i = 1; i < b.lines.size(); ++i) EXPECT_GT(b.lines[i].top, b.lines[i - 1].bottom);
    }
}

// Pictures and tables: caption lines beside a framed picture share its
// rows, and a ruled table's upright rules fill every gap between its cells;
// both are found line by line. Glyphs of 28 x 30 on lines 45 apart.
TEST(PageLayoutFinders, FindLinesBesideAPictureAndInARuledTable) {
  for (const bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "a picture of dots" : "a framed picture");
    PixPtr pix(pixCreate(900, 700, 1));
    auto fill = [&](int x, int y, int w, int h) { pixRasterop(pix.get(), x, y, w, h, PIX_SET, nullptr, 0, 0); };
    auto glyphs = [&](int x0, int x1, int y) {
        for (int x = x0; x + 28 <= x1; x += 36) fill(x, y, 28, 30);
    };
    // Body text above, so that the page has its line height.
    for (int line = 0; line < 4; ++line) glyphs(50, 850, 40 + line * 45);
    // A picture 160 rows high, and three caption lines beside it: a frame
    // and a disc touching it, or a screen of 3-pixel dots with no frame
    // (columns 6 apart, each other one half a step lower).
    if (screen) {
        for (int k = 0; 50 + 6 * k + 3 <= 400; ++k)
            for (int y = 240 + 3 * (k % 2); y + 3 <= 400; y += 6) fill(50 + 6 * k, y, 3, 3);
    } else {
        fill(50, 240, 350, 3), fill(50, 397, 350, 3), fill(50, 240, 3, 160), fill(397, 240, 3, 160);
        fill(150, 300, 120, 100);
    }
    for (int line = 0; line < 3; ++line) glyphs(460, 850, 260 + line * 45);
    // A ruled table of two rows and three cells, a short line in each cell.
    for (int r = 0; r <= 2; ++r) fill(50, 450 + r * 60, 800, 2);
    for (int c = 0; c <= 3; ++c) fill(50 + c * 266, 450, 2, 122);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) glyphs(70 + c * 266, 70 + c * 266 + 140, 465 + r * 60);
    PageImage page;
    std::string error;
    ASSERT_TRUE(PageFromPix(pix.get(), &page, &error));
    PageLayout layout;
    FindLayoutProjection(page, &layout);
    struct Want {
        int left, top;
    };
    std::vector<Want> wanted;
    for (int line = 0; line < 3; ++line) wanted.push_back({460, 260 + line * 45});
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) wanted.push_back({70 + c * 266, 465 + r * 60});
    for (const Want &w : wanted) {
        bool hit = false;
        for (const LayoutBlock &b : layout.blocks)
            for (const LayoutLine &l : b.lines)
                hit = hit || (b.left <= w.left + 2 && b.right >= w.left + 100 && abs(l.top - w.top) <= 2 &&
                              abs(l.bottom - (w.top + 29)) <= 2);
        EXPECT_TRUE(hit) << "line at " << w.left << ", " << w.top;
    }
    // No line within the picture.
    for (const LayoutBlock &b : layout.blocks)
        for (const LayoutLine &l : b.lines)
            EXPECT_FALSE(b.left < 400 && b.right > 50 && l.top < 400 && l.bottom > 240)
                << "a line at " << b.left << ", " << l.top;
  }
}

// A page drawn with Leptonica: a heading across two columns of lines, a
// one-glyph line, specks and a rule.
// Two columns over a line across the page (a table's row, a caption) set
// closer than a cut across: the columns' lines are still found column by
// column, and the line across as one.
TEST(PageLayoutFinders, ColumnsAboveALineAcrossKeepTheirGutter) {
    PixPtr pix(pixCreate(900, 300, 1));
    auto glyphs = [&](int x0, int x1, int y) {
        for (int x = x0; x + 28 <= x1; x += 36) pixRasterop(pix.get(), x, y, 28, 30, PIX_SET, nullptr, 0, 0);
    };
    for (int line = 0; line < 4; ++line) {
        glyphs(50, 420, 20 + line * 45);
        glyphs(480, 850, 20 + line * 45);
    }
    glyphs(50, 850, 20 + 3 * 45 + 30 + 20);  // 20 blank rows under the columns
    PageImage page;
    std::string error;
    ASSERT_TRUE(PageFromPix(pix.get(), &page, &error));
    PageLayout layout;
    FindLayoutProjection(page, &layout);
    int left = 0, right = 0, across = 0;
    for (const LayoutBlock &b : layout.blocks)
        for (const LayoutLine &l : b.lines) {
            left += b.right <= 430 && l.top < 180;
            right += b.left >= 470 && l.top < 180;
            across += b.left <= 50 && b.right >= 830 && l.top >= 200;
            EXPECT_FALSE(b.left < 420 && b.right > 480 && l.top < 180) << "a line across the gutter at " << l.top;
        }
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 4);
    EXPECT_EQ(across, 1);
}

// Lines of 30-row glyphs across 900 columns: one running down by 8 rows from
// left to right (a line at a slant of its own), one straight with a
// 40-row glyph rising above it in its right third, and one straight with
// a descender below its left third. The slanted line's box comes back to
// about its glyphs' height; the straight lines keep their boxes.
TEST(PageLayoutFinders, ALineAtASlantOfItsOwnIsItsGlyphsHeight) {
    PixPtr pix(pixCreate(1000, 400, 1));
    for (int x = 50; x + 28 <= 950; x += 36) {
        pixRasterop(pix.get(), x, 20 + 8 * (x - 50) / 900, 28, 30, PIX_SET, nullptr, 0, 0);
        pixRasterop(pix.get(), x, 120, 28, 30, PIX_SET, nullptr, 0, 0);
        pixRasterop(pix.get(), x, 220, 28, 30, PIX_SET, nullptr, 0, 0);
    }
    pixRasterop(pix.get(), 800, 110, 28, 40, PIX_SET, nullptr, 0, 0);  // a tall glyph
    pixRasterop(pix.get(), 60, 250, 6, 8, PIX_SET, nullptr, 0, 0);    // a descender
    PageImage page;
    std::string error;
    ASSERT_TRUE(PageFromPix(pix.get(), &page, &error));
    PageLayout layout;
    FindLayoutProjection(page, &layout);
    std::vector<LayoutLine> lines;
    for (const LayoutBlock &b : layout.blocks) lines.insert(lines.end(), b.lines.begin(), b.lines.end());
    ASSERT_EQ(lines.size(), 3u);
    // 38 rows from its first glyph's top to its last one's bottom; each
    // third still holds a third of the slant.
    EXPECT_LE(lines[0].bottom - lines[0].top + 1, 34) << lines[0].top << ".." << lines[0].bottom;
    EXPECT_GE(lines[0].bottom - lines[0].top + 1, 30);
    EXPECT_EQ(lines[1].top, 110);
    EXPECT_EQ(lines[1].bottom, 149);
    EXPECT_EQ(lines[2].top, 220);
    EXPECT_EQ(lines[2].bottom, 257);
}

TEST(PageLayoutFinders, TakeHeadingsColumnsSpecksRulesAndOneGlyph) {
    PixPtr pix(pixCreate(800, 600, 1));
    auto fill = [&](int x, int y, int w, int h) { pixRasterop(pix.get(), x, y, w, h, PIX_SET, nullptr, 0, 0); };
    for (int x = 100; x < 700; x += 40) fill(x, 40, 30, 30);  // heading
    for (int line = 0; line < 6; ++line)
        for (int x = 50; x < 750; x += 36) {
            if (x > 360 && x < 440) continue;  // the gutter
            fill(x, 130 + line * 45, 28, 30);
        }
    fill(60, 420, 28, 30);                                    // one glyph
    fill(50, 480, 700, 3);                                    // a rule
    fill(300, 530, 2, 2), fill(600, 560, 1, 1);               // specks
    PageImage page;
    std::string error;
    ASSERT_TRUE(PageFromPix(pix.get(), &page, &error));
    PageLayout layout;
    FindLayoutProjection(page, &layout);
    std::vector<std::pair<int, size_t>> blocks;  // left, lines
    for (const LayoutBlock &b : layout.blocks) blocks.push_back({b.left, b.lines.size()});
    // Heading, left and right column, the one glyph, the rule (no lines).
    ASSERT_EQ(layout.blocks.size(), 5u);
    EXPECT_EQ(layout.blocks[0].lines.size(), 1u);
    EXPECT_EQ(layout.blocks[0].lines[0].top, 40);
    EXPECT_EQ(layout.blocks[0].lines[0].bottom, 69);
    EXPECT_EQ(layout.blocks[1].lines.size(), 6u);
    EXPECT_EQ(layout.blocks[2].lines.size(), 6u);
    EXPECT_LT(layout.blocks[1].right, layout.blocks[2].left);
    EXPECT_EQ(layout.blocks[3].left, 60);
    EXPECT_EQ(layout.blocks[3].right, 88);
    EXPECT_EQ(layout.blocks[3].lines.size(), 1u);
    EXPECT_TRUE(layout.blocks[4].lines.empty());
}

TEST(PageBinarisation, TakesOneBitAsItIsAndThresholdsGrey) {
    // 1 bpp with a colour map whose entry 1 is white: ink is entry 0.
    PixPtr mapped(pixCreate(16, 4, 1));
    PIXCMAP *cmap = pixcmapCreate(1);
    pixcmapAddColor(cmap, 0, 0, 0);
    pixcmapAddColor(cmap, 255, 255, 255);
    pixSetColormap(mapped.get(), cmap);
    pixSetAll(mapped.get());            // all entry 1: white
    pixSetPixel(mapped.get(), 3, 2, 0);  // one black pixel
    PixPtr b = BinarisePix(mapped.get(), Binarisation());
    ASSERT_TRUE(b);
    l_int32 count = 0;
    pixCountPixels(b.get(), &count, nullptr);
    EXPECT_EQ(count, 1);
    l_uint32 v = 0;
    pixGetPixel(b.get(), 3, 2, &v);
    EXPECT_EQ(v, 1u);

    // Grey text on a background that darkens to the right: normalisation
    // keeps the paper white everywhere; a fixed level takes what it says.
    PixPtr grey(pixCreate(300, 200, 8));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) pixSetPixel(grey.get(), x, y, 230 - x / 3);
    for (int x = 20; x < 280; x += 30) pixRasterop(grey.get(), x, 80, 15, 30, PIX_CLR, nullptr, 0, 0);
    PixPtr otsu = BinarisePix(grey.get(), Binarisation());
    ASSERT_TRUE(otsu);
    pixCountPixels(otsu.get(), &count, nullptr);
    EXPECT_EQ(count, 9 * 15 * 30);
    Binarisation fixed;
    fixed.threshold = 200;
    PixPtr level = BinarisePix(grey.get(), fixed);
    pixCountPixels(level.get(), &count, nullptr);
    EXPECT_GT(count, 9 * 15 * 30 + 100 * 200);  // the dark right part is ink too
}

TEST(PageDeskew, StraightensATurnedPageAndMapsItsBoxesBack) {
    const PageImage page = Example("page-zh");
    PixPtr pix = PixFromPage(page);
    PixPtr turned(pixRotate(pix.get(), static_cast<float>(-2.0 * 3.14159265358979 / 180), L_ROTATE_SHEAR,
                            L_BRING_IN_WHITE, 0, 0));
    PageImage skewed;
    std::string error;
    ASSERT_TRUE(PageFromPix(turned.get(), &skewed, &error));
    PageImage straight;
    PageTransform t;
    Skew skew;
    ASSERT_TRUE(StraightenPage(skewed, &straight, &t, &skew));
    ASSERT_TRUE(t.rotated);
    EXPECT_NEAR(skew.degrees, 2.0, 0.1);
    EXPECT_GE(skew.confidence, kMinSkewConfidence);
    EXPECT_LT(fabs(MeasureSkew(straight).degrees), 0.1);
    // Every line found on the straightened page covers, mapped back, the
    // ink of the skewed page that it holds.
    PageLayout layout;
    FindLayoutProjection(straight, &layout);
    ASSERT_FALSE(layout.blocks.empty());
    for (const LayoutBlock &b : layout.blocks)
        for (const LayoutLine &l : b.lines) {
            const pages::Box box = t.ToInput(pages::Box{b.left, l.top, b.right, l.bottom + 1});
            EXPECT_GE(box.left, 0);
            EXPECT_LE(box.right, skewed.width);
            EXPECT_LE(box.bottom, skewed.height);
            EXPECT_GT(box.bottom - box.top, l.bottom - l.top);  // a turned box is taller
        }
    // A straight page is left alone, and so is a blank one.
    PageImage copy;
    ASSERT_TRUE(StraightenPage(page, &copy, &t, &skew));
    EXPECT_FALSE(t.rotated);
    EXPECT_EQ(copy.bits, page.bits);
    PageImage blank;
    blank.width = 200, blank.height = 100, blank.bits.assign(25 * 100, 0);
    ASSERT_TRUE(StraightenPage(blank, &copy, &t, &skew));
    EXPECT_FALSE(t.rotated);
    EXPECT_FALSE(LooksVertical(blank));
    EXPECT_FALSE(LooksVertical(page));
    PixPtr quarter(pixRotate90(pix.get(), 1));
    PageImage side;
    ASSERT_TRUE(PageFromPix(quarter.get(), &side, &error));
    EXPECT_TRUE(LooksVertical(side));
    // Lines skewed by up to 3° still run across, and a page on its side
    // skewed alike still runs down.
    for (const char *name : {"page-zh", "page-ko-2", "page-ja"}) {
        for (double degrees : {-3.0, 2.5, 3.0}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(degrees));
            const PageImage upright = Example(name);
            PageImage turned, turnedSide;
            PageTransform unused;
            ASSERT_TRUE(TurnPage(upright, degrees, &turned, &unused));
            EXPECT_FALSE(LooksVertical(turned));
            ASSERT_TRUE(TurnPage(TurnQuarters(upright, 1), degrees, &turnedSide, &unused));
            EXPECT_TRUE(LooksVertical(turnedSide));
        }
    }
}

// Glyphs a pixel apart stay apart when their page is turned, and keep their
// weight: two strokes of 2 to 5 pixels with a blank column between them, as
// the stems of neighbouring Hangul or Latin letters stand, come out as two
// pieces both after the turn and after turning back (turning the binary page
// by shears joined nearly every pair).
TEST(PageDeskew, ATurnKeepsGlyphsAPixelApartApartAndTheirWeight) {
    auto pieces = [](const PageImage &page) {
        PixPtr pix = PixFromPage(page);
        BOXA *boxes = pixConnComp(pix.get(), nullptr, 8);
        const l_int32 n = boxaGetCount(boxes);
        boxaDestroy(&boxes);
        return n;
    };
    auto ink = [](const PageImage &page) {
        PixPtr pix = PixFromPage(page);
        l_int32 n = 0;
        pixCountPixels(pix.get(), &n, nullptr);
        return n;
    };
    for (int stroke : {2, 3, 5}) {
        PixPtr pix(pixCreate(1200, 400, 1));
        int32_t strokes = 0;
        for (int y = 40; y < 360; y += 60)
            for (int x = 40; x + 2 * stroke + 1 < 1160; x += 2 * stroke + 13) {
                pixRasterop(pix.get(), x, y, stroke, 40, PIX_SET, nullptr, 0, 0);
                pixRasterop(pix.get(), x + stroke + 1, y, stroke, 40, PIX_SET, nullptr, 0, 0);
                strokes += 2;
            }
        PageImage page;
        std::string error;
        ASSERT_TRUE(PageFromPix(pix.get(), &page, &error));
        for (double degrees : {1.0, -2.0, 3.0}) {
            SCOPED_TRACE(std::to_string(stroke) + " " + std::to_string(degrees));
            PageImage turned, back;
            PageTransform there, again;
            ASSERT_TRUE(TurnPage(page, degrees, &turned, &there));
            ASSERT_TRUE(TurnPage(turned, -degrees, &back, &again));
            EXPECT_EQ(pieces(turned), strokes);
            EXPECT_NEAR(pieces(back), strokes, strokes / 100);
            // A stroke's edges lose a fraction of a pixel where they cross
            // the pixel grid: at most a twentieth of a 2-pixel stroke's ink.
            EXPECT_NEAR(static_cast<double>(ink(turned)) / ink(page), 1.0, 0.055);
        }
    }
}

// The turn weighs only where the source holds ink, and gives there what the
// grey turn by area mapping gives, cut at its middle level, pixel for pixel.
TEST(PageDeskew, ATurnIsTheGreyAreaMappedTurnCutAtHalf) {
    const PageImage page = Example("page-ko-2");
    for (double degrees : {0.4, -1.7, 3.0, 6.5}) {
        SCOPED_TRACE(degrees);
        PageImage turned;
        PageTransform t;
        ASSERT_TRUE(TurnPage(page, degrees, &turned, &t));
        PixPtr pix = PixFromPage(page);
        PixPtr canvas(pixAddBorderGeneral(pix.get(), t.padX, t.padX, t.padY, t.padY, 0));
        PixPtr grey(pixConvert1To8(nullptr, canvas.get(), 255, 0));
        PixPtr rotated(pixRotateAMGray(grey.get(), static_cast<float>(degrees * 3.14159265358979323846 / 180), 255));
        PixPtr cut(pixThresholdToBinary(rotated.get(), 128));
        PageImage expected;
        std::string error;
        ASSERT_TRUE(PageFromPix(cut.get(), &expected, &error));
        ASSERT_EQ(turned.width, expected.width);
        ASSERT_EQ(turned.height, expected.height);
        EXPECT_TRUE(turned.bits == expected.bits);
    }
}

// A layout made on a skewed page gives each line the upright box around its
// slanted ink, taller than the line by its width times the slope and reaching
// into its neighbours; straightened with the page, each line lands on the
// rows of its own ink.
TEST(PageStraightLayout, ASkewedPagesLinesLandOnTheirOwnInkWhenStraightened) {
    const PageImage page = Example("page-zh");
    PageLayout truth;
    std::string error;
    ASSERT_TRUE(ReadLayoutFile(std::string(ENGBLOCK_SOURCE_DIR) + "/examples/page-zh.layout.json", &truth, &error));
    for (double degrees : {-3.0, -1.0, 2.0}) {
        SCOPED_TRACE(degrees);
        PageImage skewed;
        PageTransform made;
        ASSERT_TRUE(TurnPage(page, degrees, &skewed, &made));
        // The true lines as a layout of the skewed page: the upright box
        // around each turned line box.
        std::vector<BoxedBlock> blocks;
        for (const LayoutBlock &b : truth.blocks) {
            BoxedBlock block;
            for (const LayoutLine &l : b.lines) {
                double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
                for (double x : {static_cast<double>(b.left), static_cast<double>(b.right)})
                    for (double y : {static_cast<double>(l.top), l.bottom + 1.0}) {
                        double sx, sy;
                        made.FromInput(x, y, &sx, &sy);
                        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
                    }
                block.lines.push_back(pages::Box{static_cast<int32_t>(floor(x0)), static_cast<int32_t>(floor(y0)),
                                          static_cast<int32_t>(ceil(x1)), static_cast<int32_t>(ceil(y1))});
            }
            blocks.push_back(block);
        }
        ASSERT_GT(blocks[1].lines.size(), 2u);
        if (fabs(degrees) >= 2) {
            EXPECT_GT(blocks[1].lines[0].bottom, blocks[1].lines[1].top);  // the given boxes overlap
        }
        const Skew skew = MeasureSkew(skewed);
        ASSERT_TRUE(WorthStraightening(skew));
        PageImage straight;
        PageTransform back;
        ASSERT_TRUE(TurnPage(skewed, skew.degrees, &straight, &back));
        PageLayout got;
        StraightenLayout(blocks, back, straight, &got);
        ASSERT_EQ(got.blocks.size(), truth.blocks.size());
        for (size_t b = 0; b < truth.blocks.size(); ++b) {
            ASSERT_EQ(got.blocks[b].lines.size(), truth.blocks[b].lines.size());
            const int32_t width = truth.blocks[b].right - truth.blocks[b].left;
            EXPECT_NEAR(got.blocks[b].right - got.blocks[b].left, width, 6);
            for (size_t i = 0; i < truth.blocks[b].lines.size(); ++i) {
                const LayoutLine &t = truth.blocks[b].lines[i];
                const LayoutLine &l = got.blocks[b].lines[i];
                // Where the true line's middle lies on the straightened page.
                double sx, sy, x, y;
                made.FromInput((truth.blocks[b].left + truth.blocks[b].right) / 2.0, (t.top + t.bottom + 1) / 2.0,
                               &sx, &sy);
                back.FromInput(sx, sy, &x, &y);
                const double half = (t.bottom + 1 - t.top) / 2.0;
                EXPECT_NEAR(l.top, y - half, 4) << "block " << b << " line " << i;
                EXPECT_NEAR(l.bottom + 1, y + half, 4) << "block " << b << " line " << i;
                if (i > 0) {
                    EXPECT_GT(l.top, got.blocks[b].lines[i - 1].bottom);
                }
            }
        }
    }
}

// A line box that is no upright box around slanted ink (a straight page's
// layout, a box cut short) keeps its own size about its mapped middle; with
// no turn a box stays as it is.
TEST(PageStraightLayout, ABoxNotAroundSlantedInkKeepsItsSize) {
    PageTransform none;
    none.inputWidth = none.width = 1000;
    none.inputHeight = none.height = 800;
    const pages::Box box{100, 200, 900, 240};
    const pages::Box same = StraightLineBox(none, box);
    EXPECT_EQ(same.left, 100);
    EXPECT_EQ(same.top, 200);
    EXPECT_EQ(same.right, 900);
    EXPECT_EQ(same.bottom, 240);
    PageTransform turned = none;
    turned.rotated = true;
    turned.degrees = 3;  // 800 wide: a turned line's box would be 42 rows taller
    const pages::Box kept = StraightLineBox(turned, box);
    EXPECT_NEAR(kept.right - kept.left, 800, 1);
    EXPECT_NEAR(kept.bottom - kept.top, 40, 1);
    const pages::Box slanted{100, 200, 900, 282};  // the box around an 800 x 40 line turned by 3°
    const pages::Box solved = StraightLineBox(turned, slanted);
    EXPECT_NEAR(solved.bottom - solved.top, 40, 2);
    EXPECT_NEAR(solved.right - solved.left, 800, 3);
}

// Another engine's layout of a turned page gives boxes over two lines at
// once, each glyph of a line as a line of its own (read as vertical text), and
// fragments of lines again in blocks of their own. On the straightened page
// each text line becomes one line of the layout, once.
TEST(PageStraightLayout, LinesOverTwoGlyphLinesAndRepeatsBecomeOneLineEach) {
    DrawnPage page(1000, 500);
    const int32_t tops[] = {40, 100, 160};  // three lines of 30-row glyphs
    for (int32_t top : tops)
        for (int32_t x = 50; x + 30 <= 950; x += 40) page.Fill(x, top, x + 30, top + 30);
    for (int32_t x = 50; x + 60 <= 950; x += 80) page.Fill(x, 260, x + 60, 330);  // a heading, 70 rows
    PageTransform none;
    none.inputWidth = none.width = page.width;
    none.inputHeight = none.height = page.height;
    std::vector<BoxedBlock> blocks(4);
    blocks[0].lines = {pages::Box{45, 35, 955, 135}};                   // lines 1 and 2 in one box
    blocks[1].lines = {pages::Box{48, 158, 82, 192}, pages::Box{88, 160, 122, 190},
                       pages::Box{128, 159, 162, 191}};                 // three glyphs of line 3
    blocks[2].lines = {pages::Box{400, 38, 600, 72}};                   // line 1 again
    blocks[3].lines = {pages::Box{45, 255, 955, 335}};                  // the heading
    PageLayout got;
    StraightenLayout(blocks, none, page, &got);
    ASSERT_EQ(got.blocks.size(), 3u);  // the repeat's block is gone
    const auto rows = [](const LayoutBlock &b) {
        std::vector<std::pair<int32_t, int32_t>> r;
        for (const LayoutLine &l : b.lines) r.emplace_back(l.top, l.bottom);
        return r;
    };
    const int32_t m = kFoundLineMargin;
    using R = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(rows(got.blocks[0]), (R{{40 - m, 69 + m}, {100 - m, 129 + m}}));
    EXPECT_EQ(rows(got.blocks[1]), (R{{160 - m, 189 + m}}));
    EXPECT_EQ(got.blocks[1].left, 48);
    EXPECT_EQ(got.blocks[1].right, 162);
    EXPECT_EQ(rows(got.blocks[2]), (R{{260 - m, 329 + m}}));  // one run: not split, however tall
}

// Letters of x-height and of ascender height standing on one baseline vote
// upright; the same word turned by 180° votes turned as many times. A dot
// above a letter is no letter.
TEST(PageOrientation, LettersOnOneBaselineVoteUprightAndTurnedWhenTurned) {
    DrawnPage page(200, 60);
    const int32_t tops[] = {20, 10, 20, 20, 10, 20};  // x-height and ascender letters
    for (int i = 0; i < 6; ++i) page.Fill(10 + i * 14, tops[i], 20 + i * 14, 40);
    page.Fill(12, 14, 16, 17);  // a dot
    const std::vector<pages::Box> word = {pages::Box{5, 5, 100, 45}};
    const TurnVotes votes = CountTurnVotes(page, word);
    EXPECT_EQ(votes.upright, 4);  // every pair but the two x-height ones side by side
    EXPECT_EQ(votes.turned, 0);
    const PageImage down = TurnQuarters(page, 2);
    ASSERT_EQ(down.width, 200);
    const TurnVotes turned = CountTurnVotes(down, {pages::Box{100, 15, 195, 55}});
    EXPECT_EQ(turned.upright, 0);
    EXPECT_EQ(turned.turned, 4);
    // A half turn twice is the page.
    EXPECT_EQ(TurnQuarters(down, 2).bits, page.bits);

    struct Case {
        int32_t upright, turned;
        TurnVerdict verdict;
    };
    const Case cases[] = {{0, 0, TurnVerdict::Unsure},    {0, 5, TurnVerdict::Unsure},  // too few to tell
                          {0, 6, TurnVerdict::Turned},    {30, 2, TurnVerdict::Upright},
                          {13, 45, TurnVerdict::Turned},  {20, 30, TurnVerdict::Unsure},
                          {40, 20, TurnVerdict::Upright}, {18, 11, TurnVerdict::Unsure}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.upright) + " " + std::to_string(c.turned));
        TurnVotes v;
        v.upright = c.upright;
        v.turned = c.turned;
        EXPECT_EQ(JudgeTurn(v), c.verdict);
    }
}

// A box of the page turned by quarter turns comes back on the page as read:
// the pixel it names is the pixel the turn took there.
// A page scaled down keeps its strokes' weight (ink where half the area it
// covers is ink), and a box of the scaled page maps back onto the box it
// came from, through the straightening before it too.
TEST(PageDeskew, AScaledPageKeepsItsWeightAndItsBoxesMapBack) {
    DrawnPage page(400, 300);
    page.Fill(100, 60, 200, 120);
    page.Fill(250, 61, 253, 181);  // a stroke three pixels wide
    PageTransform t;
    t.inputWidth = t.width = page.width;
    t.inputHeight = t.height = page.height;
    PageImage small;
    ASSERT_TRUE(ScalePageDown(page, 0.5, &small, &t));
    EXPECT_EQ(small.width, 200);
    EXPECT_EQ(small.height, 150);
    EXPECT_EQ(t.scaledWidth, 200);
    int32_t left = small.width, top = small.height, right = 0, bottom = 0, stroke = 0;
    for (int32_t y = 0; y < small.height; ++y)
        for (int32_t x = 0; x < small.width; ++x) {
            if (!Ink(small, x, y)) continue;
            if (x >= 110) {
                stroke += y == 60;  // the stroke's row across, halfway down
                continue;
            }
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
        }
    EXPECT_TRUE(stroke == 1 || stroke == 2) << stroke;
    const pages::Box back = t.ToInput(pages::Box{left, top, right, bottom});
    EXPECT_EQ(back.left, 100);
    EXPECT_EQ(back.top, 60);
    EXPECT_EQ(back.right, 200);
    EXPECT_EQ(back.bottom, 120);
    double sx = 0, sy = 0;
    t.FromInput(100, 60, &sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 50);
    EXPECT_DOUBLE_EQ(sy, 30);
    EXPECT_FALSE(ScalePageDown(page, 1.0, &small, &t));

    // Straightened first: the lines found on the scaled page hold, mapped
    // back, the ink of the skewed page they held before the scaling.
    const PageImage example = Example("page-zh");
    PixPtr pix = PixFromPage(example);
    PixPtr turned(pixRotate(pix.get(), static_cast<float>(-2.0 * 3.14159265358979 / 180), L_ROTATE_SHEAR,
                            L_BRING_IN_WHITE, 0, 0));
    PageImage skewed, straight;
    std::string error;
    ASSERT_TRUE(PageFromPix(turned.get(), &skewed, &error));
    PageTransform straightened;
    Skew skew;
    ASSERT_TRUE(StraightenPage(skewed, &straight, &straightened, &skew));
    ASSERT_TRUE(straightened.rotated);
    PageTransform both = straightened;
    ASSERT_TRUE(ScalePageDown(straight, 0.6, &small, &both));
    PageLayout full, scaled;
    FindLayoutProjection(straight, &full);
    FindLayoutProjection(small, &scaled);
    size_t lines = 0, matched = 0;
    for (const LayoutBlock &b : full.blocks)
        for (const LayoutLine &l : b.lines) {
            ++lines;
            const pages::Box want = straightened.ToInput(pages::Box{b.left, l.top, b.right, l.bottom + 1});
            bool hit = false;
            for (const LayoutBlock &sb : scaled.blocks)
                for (const LayoutLine &sl : sb.lines) {
                    const pages::Box got = both.ToInput(pages::Box{sb.left, sl.top, sb.right, sl.bottom + 1});
                    hit = hit || (abs(got.top - want.top) <= 3 && abs(got.bottom - want.bottom) <= 3 &&
                                  got.left <= want.left + 3 && got.right >= want.right - 3);
                }
            matched += hit;
        }
    EXPECT_GT(lines, 10u);
    EXPECT_GE(matched * 10, lines * 9) << matched << " of " << lines;
}

TEST(PageDeskew, QuarterTurnsAreUndoneLast) {
    const int32_t w = 40, h = 30;
    DrawnPage page(w, h);
    page.Set(5, 7);
    PixPtr pix = PixFromPage(page);
    for (int q = 1; q <= 3; ++q) {
        SCOPED_TRACE(q);
        PixPtr turned(q == 2 ? pixRotate180(nullptr, pix.get()) : pixRotate90(pix.get(), q == 1 ? 1 : -1));
        PageImage t;
        std::string error;
        ASSERT_TRUE(PageFromPix(turned.get(), &t, &error));
        // Where the ink went on the turned page.
        int32_t x = -1, y = -1;
        for (int32_t yy = 0; yy < t.height; ++yy)
            for (int32_t xx = 0; xx < t.width; ++xx)
                if (t.bits[yy * PageStride(t.width) + xx / 8] & (0x80 >> (xx % 8))) x = xx, y = yy;
        ASSERT_GE(x, 0);
        PageTransform back;
        back.inputWidth = back.width = t.width;
        back.inputHeight = back.height = t.height;
        back.quarterTurns = q;
        back.readWidth = w;
        back.readHeight = h;
        const pages::Box b = back.ToInput(pages::Box{x, y, x + 1, y + 1});
        EXPECT_EQ(b.left, 5);
        EXPECT_EQ(b.top, 7);
        EXPECT_EQ(b.right, 6);
        EXPECT_EQ(b.bottom, 8);
    }
}

TEST(PageHocr, BlocksAreTheInnermostHoldersOfLines) {
    const std::string text = R"(<?xml version="1.0"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml"><body>
<div class="ocr_page" title="bbox 0 0 100 100">
 <div class="ocr_carea" title="bbox 10 10 90 50">
  <p class="ocr_par" title="bbox 10 10 50 50"><span class="ocr_line" title="bbox 10 10 50 20; baseline 0 0">a&amp;b</span>
   <span class="ocrx_line" title="x_size 3; bbox 10 30 50 40"/></p>
  <p class="ocr_par"><span class="ocr_line" title="bbox 60 10 90 20"/><span class="ocr_line" title="no box"/></p>
 </div>
 <div class="ocr_carea" title="bbox 5 60 95 95"><span class="ocr_line" title="bbox 5 60 95 70"/></div>
 <span class="ocr_line" title="bbox 1 80 9 90"/><span class="ocr_line" title="bbox 1 91 9 99"/>
</div>
<div class="ocr_page"><div class="ocr_carea" title="bbox 0 0 9 9"></div></div>
</body></html>)";
    HocrDocument doc;
    std::string error;
    ASSERT_TRUE(ParseHocr(text, &doc, &error)) << error;
    ASSERT_EQ(doc.pages.size(), 2u);
    PageImage blank;
    blank.width = 100, blank.height = 100, blank.bits.assign(13 * 100, 0);
    PageLayout layout;
    ASSERT_TRUE(HocrPageLayout(doc, 0, blank, &layout, &error)) << error;
    ASSERT_EQ(layout.blocks.size(), 4u);
    EXPECT_EQ(layout.blocks[0].left, 10);
    EXPECT_EQ(layout.blocks[0].right, 50);
    ASSERT_EQ(layout.blocks[0].lines.size(), 2u);
    EXPECT_EQ(layout.blocks[0].lines[1].top, 30);
    EXPECT_EQ(layout.blocks[0].lines[1].bottom, 39);
    EXPECT_EQ(layout.blocks[1].left, 60);  // no bbox of its own: its lines' span
    EXPECT_EQ(layout.blocks[1].lines.size(), 1u);
    EXPECT_EQ(layout.blocks[2].left, 5);
    EXPECT_EQ(layout.blocks[3].lines.size(), 2u);  // lines straight in the page
    ASSERT_TRUE(HocrPageLayout(doc, 1, blank, &layout, &error));
    EXPECT_TRUE(layout.blocks.empty());
    EXPECT_FALSE(HocrPageLayout(doc, 2, blank, &layout, &error));

    // Lines are tightened to their ink.
    blank.bits[15 * 13 + 2] = 0x80;  // pixel (16, 15)
    ASSERT_TRUE(HocrPageLayout(doc, 0, blank, &layout, &error));
    EXPECT_EQ(layout.blocks[0].lines[0].top, 15);
    EXPECT_EQ(layout.blocks[0].lines[0].bottom, 15);

    for (const char *bad : {"<html><body>", "hello", "", "<a></b>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseHocr(bad, &doc, &error));
        EXPECT_EQ(error.rfind("not XML: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(LooksLikeHocr("x.hocr", "{"));
    EXPECT_TRUE(LooksLikeHocr("x.json", "  <html>"));
    EXPECT_FALSE(LooksLikeHocr("x.json", "{\"blocks\":[]}"));
}

// Headers, captions and floating text are lines of their block like a body
// line; a class that only starts like one (ocr_linear) or a word is none.
TEST(PageHocr, HeaderCaptionAndFloatLinesAreLines) {
    struct Case {
        const char *cls;
        bool line;
    };
    const Case cases[] = {{"ocr_line", true},    {"ocrx_line", true},     {"ocr_header", true},
                          {"ocr_caption", true}, {"ocr_textfloat", true}, {"ocrx_word", false},
                          {"ocr_linear", false}, {"ocr_par", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cls);
        const std::string text = std::string("<html><body><div class='ocr_page'><p class='ocr_par'>") +
                                 "<span class='ocr_line' title='bbox 0 0 40 10'/>" + "<span class='" + c.cls +
                                 "' title='bbox 0 20 40 30'/></p></div></body></html>";
        HocrDocument doc;
        std::string error;
        ASSERT_TRUE(ParseHocr(text, &doc, &error)) << error;
        ASSERT_EQ(doc.pages[0].blocks.size(), 1u);
        ASSERT_EQ(doc.pages[0].blocks[0].lines.size(), c.line ? 2u : 1u);
        if (c.line) {
            EXPECT_EQ(doc.pages[0].blocks[0].lines[1].top, 20);
        }
    }
}

TEST(PageHocr, NestedPagesDeclarationsAndDeepNestingAreRefusedWithOneLine) {
    const std::string line = "<span class='ocr_line' title='bbox 0 0 8 8'/>";
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<div>";
    for (int i = 0; i < 300; ++i) deep += "</div>";
    std::string refs;
    for (int i = 0; i < 200; ++i) refs += "&e;";
    const struct {
        std::string text;
        const char *reason;
    } cases[] = {
        // A page inside a paragraph, then a line of that paragraph.
        {"<html><body><div class='ocr_page'><p class='ocr_par'>" + line + "<div class='ocr_page'>" + line +
             "</div>" + line + "</p></div></body></html>",
         "hOCR line 1: an ocr_page inside another page, text area or paragraph"},
        {"<html><body><div class='ocr_carea'><div class='ocr_page'/>" + line + "</div></body></html>",
         "an ocr_page inside"},
        {"<html><body><div class='ocr_page'><div class='ocr_page'/></div></body></html>", "an ocr_page inside"},
        {"<?xml version='1.0'?><!DOCTYPE html [<!ENTITY e '" + std::string(1000, 'x') +
             "'>]><html><body class='" + refs + "'/></html>",
         "a layout file takes no DTD declarations"},
        {"<!DOCTYPE html [<!ELEMENT html ANY>]><html/>", "no DTD declarations"},
        {"<!DOCTYPE html [<!ATTLIST html class CDATA 'ocr_page'>]><html/>", "no DTD declarations"},
        {deep, "elements nested more than 256 deep"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        HocrDocument doc;
        std::string error;
        EXPECT_FALSE(ParseHocr(c.text, &doc, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // Pages one after another, and 255 levels, are taken.
    std::string fine;
    for (int i = 0; i < 250; ++i) fine += "<div>";
    fine += "<div class='ocr_page'>" + line + "</div><div class='ocr_page'>" + line + "</div>";
    for (int i = 0; i < 250; ++i) fine += "</div>";
    HocrDocument doc;
    std::string error;
    ASSERT_TRUE(ParseHocr(fine, &doc, &error)) << error;
    EXPECT_EQ(doc.pages.size(), 2u);
}

// Lines and outlines at the int32 limits: 64-bit arithmetic, the page's own
// rows and columns only.
TEST(PageLimits, LineAndBoxArithmeticHoldsAtTheInt32Limits) {
    PageImage page;
    page.width = 16, page.height = 8;
    page.bits.assign(2 * 8, 0);
    page.bits[5 * 2] = 0x80;  // pixel (0, 5)
    LayoutLine line;
    line.top = INT32_MIN, line.bottom = INT32_MAX;
    ASSERT_TRUE(TightenLine(page, INT32_MIN, INT32_MAX, &line));
    EXPECT_EQ(line.top, 5);
    EXPECT_EQ(line.bottom, 5);
    PageLayout layout;
    layout.blocks.resize(1);
    layout.blocks[0].lines = {LayoutLine{}, LayoutLine{}};
    layout.blocks[0].lines[0].top = INT32_MIN, layout.blocks[0].lines[0].bottom = INT32_MAX;
    layout.blocks[0].lines[1].top = INT32_MAX, layout.blocks[0].lines[1].bottom = INT32_MIN;
    AddLineMargin(page, kFoundLineMargin, &layout);
    EXPECT_EQ(layout.blocks[0].lines[0].top, 0);
    EXPECT_EQ(layout.blocks[0].lines[0].bottom, 7);
    EXPECT_EQ(layout.blocks[0].lines[1].bottom, INT32_MIN + 1);  // one row down, nothing wraps

    OverlayContent content;
    content.blocks = {pages::Box{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, pages::Box{2, 2, INT32_MAX, 7}};
    content.lines = {pages::Box{0, 0, INT32_MAX, INT32_MAX}};
    std::string png;
    std::string error;
    ASSERT_TRUE(RenderOverlay(page, content, &png, &error)) << error;
    EXPECT_FALSE(png.empty());
}

// The text-line finder on pages of one row and on thin, tall pages: an
// empty layout or lines on the page, within a bounded time.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(PageLayoutFinders, TextlinesTakesOneRowAndThinTallPagesInBoundedTime) {
    const struct {
        int32_t width, height;
    } sizes[] = {{2000, 1}, {1, 2000}, {5, 53971}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        PageImage page;
        page.width = size.width, page.height = size.height;
        const int64_t stride = PageStride(size.width);
        page.bits.assign(static_cast<size_t>(stride * size.height), 0);
        // Two inked rows in four, five columns wide: one tiny word a line.
        for (int32_t y = 0; y < size.height; ++y)
            if (y % 4 < 2) page.bits[static_cast<size_t>(y * stride)] = size.width >= 5 ? 0xF8 : 0x80;
        const auto start = std::chrono::steady_clock::now();
        PageLayout layout;
        std::string error;
        ASSERT_TRUE(FindLayoutTextlines(page, &layout, &error)) << error;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The 2-D sort of every box of a thin page took 6 to 9 s; bounded, it
        // takes under one. Sanitizers and a loaded machine slow every build
        // alike, so only the plain build holds it to the bound.
        if (!kSanitized) {
            EXPECT_LT(seconds, 5.0);
        }
        for (const LayoutBlock &b : layout.blocks)
            for (const LayoutLine &l : b.lines) EXPECT_TRUE(l.top >= 0 && l.bottom < page.height && l.top <= l.bottom);
    }
}

TEST(PagePix, PackedPagesSurviveTheWayThroughLeptonica) {
    const PageImage page = Example("page-ko");
    PixPtr pix = PixFromPage(page);
    PageImage back;
    std::string error;
    ASSERT_TRUE(PageFromPix(pix.get(), &back, &error));
    EXPECT_EQ(back.width, page.width);
    EXPECT_EQ(back.bits, page.bits);
    EXPECT_TRUE(Ink(back, 0, 0) == Ink(page, 0, 0));
}

}  // namespace
