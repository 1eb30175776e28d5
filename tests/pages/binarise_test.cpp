// Grey binarisation (pages/binarise.h) on small drawn pages: a blurred,
// shaded, noisy page keeps the weight of its strokes and none of its
// shading; specks go by size, dots near a glyph stay.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <stdint.h>

#include <algorithm>
#include <vector>

#include "pages/binarise.h"
#include "pages/image_file.h"
#include "pages/pix_page.h"
#include "host/page_image.h"

namespace {

using namespace engblock::pages;

struct Bar {
    int x, y, w, h;
};

// 1 bpp, 1 = ink: the bars.
PixPtr Drawn(int width, int height, const std::vector<Bar> &bars) {
    PixPtr pix(pixCreate(width, height, 1));
    for (const Bar &b : bars) pixRasterop(pix.get(), b.x, b.y, b.w, b.h, PIX_SET, nullptr, 0, 0);
    return pix;
}

int InkOf(Pix *binary) {
    l_int32 n = 0;
    pixCountPixels(binary, &n, nullptr);
    return n;
}

/*
 * Scanned: the drawn page as grey, ink at `ink` on paper that falls from
 * `paper` at the left edge to 0.6 of it at the right, blurred over 5 x 5
 * pixels twice (a blur of about 1.6 pixels), with noise of +-noise levels
 * from a fixed sequence.
 */
PixPtr Scanned(Pix *drawn, int paper, int ink, int noise) {
    const int width = pixGetWidth(drawn), height = pixGetHeight(drawn);
    PixPtr grey(pixCreate(width, height, 8));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            l_uint32 v = 0;
            pixGetPixel(drawn, x, y, &v);
            pixSetPixel(grey.get(), x, y, v ? ink : paper);
        }
    PixPtr blurred(pixBlockconv(grey.get(), 2, 2));
    PixPtr twice(pixBlockconv(blurred.get(), 2, 2));
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            l_uint32 v = 0;
            pixGetPixel(twice.get(), x, y, &v);
            state = state * 1664525u + 1013904223u;
            const int jitter = noise == 0 ? 0 : static_cast<int>((state >> 16) % (2 * noise + 1)) - noise;
            const double shade = 1.0 - 0.4 * x / width;
            const int level = static_cast<int>(v * shade + 0.5) + jitter;
            pixSetPixel(twice.get(), x, y, level < 0 ? 0 : level > 255 ? 255 : level);
        }
    return twice;
}

// Bars of stroke 4 and 7 pixels, upright and across, over the whole width,
// so that they lie on light and on shaded paper.
std::vector<Bar> Strokes() {
    std::vector<Bar> bars;
    for (int x = 20; x < 380; x += 24) bars.push_back({x, 20, x % 48 == 20 ? 4 : 7, 60});
    for (int y = 110; y < 200; y += 20) bars.push_back({20, y, 360, y % 40 == 30 ? 4 : 7});
    return bars;
}

TEST(GreyBinarisation, KeepsTheStrokeWeightOfABlurredShadedNoisyPage) {
    struct Case {
        int width, paper, ink, noise;
    } cases[] = {{400, 240, 30, 0}, {400, 220, 60, 8}, {400, 250, 110, 5},
                 // A width that ends inside a word of pixels, a byte group
                 // and a paper tile.
                 {403, 220, 60, 8}};
    for (const Case &c : cases) {
        PixPtr drawn = Drawn(c.width, 240, Strokes());
        const int want = InkOf(drawn.get());
        PixPtr grey = Scanned(drawn.get(), c.paper, c.ink, c.noise);
        PixPtr binary = BinariseGrey(grey.get(), GreyMethod::Midpoint);
        ASSERT_TRUE(binary) << c.paper << "/" << c.ink;
        const int got = InkOf(binary.get());
        EXPECT_NEAR(static_cast<double>(got) / want, 1.0, 0.1) << "width " << c.width << " paper " << c.paper << " ink " << c.ink;
        // Nothing of the shaded paper below the bars is ink.
        BOX *below = boxCreate(0, 205, c.width, 35);
        PIX *blank = pixClipRectangle(binary.get(), below, nullptr);
        EXPECT_EQ(InkOf(blank), 0) << "paper " << c.paper << " ink " << c.ink;
        pixDestroy(&blank);
        boxDestroy(&below);
        // The raised Otsu level that came before thickens the same strokes.
        if (c.noise == 0) {
            PixPtr raised = BinariseGrey(grey.get(), GreyMethod::RaisedOtsu);
            ASSERT_TRUE(raised);
            EXPECT_GT(InkOf(raised.get()), got * 11 / 10);
        }
    }
}

TEST(GreyBinarisation, AShadedBlankPageHasNoInk) {
    PixPtr drawn = Drawn(300, 200, {});
    PixPtr grey = Scanned(drawn.get(), 235, 0, 10);
    PixPtr binary = BinariseGrey(grey.get(), GreyMethod::Midpoint);
    ASSERT_TRUE(binary);
    EXPECT_EQ(InkOf(binary.get()), 0);
    // Through the page reader's entry, a colour page alike.
    PixPtr colour(pixConvert8To32(grey.get()));
    PixPtr viaEntry = BinarisePix(colour.get(), Binarisation());
    ASSERT_TRUE(viaEntry);
    EXPECT_EQ(InkOf(viaEntry.get()), 0);
}

TEST(GreyBinarisation, SpecksGoDotsNearAGlyphStay) {
    // Stroke 4: a stem with its dot 5 pixels above it, a period 6 pixels to
    // the right of a bar, a 2 x 2 speck touching nothing beside the stem,
    // and far from any ink a 3 x 3 piece and a single pixel.
    const std::vector<Bar> glyphs = {{40, 40, 4, 30}, {40, 31, 4, 4}, {80, 60, 30, 4}, {116, 60, 3, 3}};
    const std::vector<Bar> specks = {{50, 50, 2, 2}, {200, 150, 3, 3}, {250, 30, 1, 1}};
    std::vector<Bar> all = glyphs;
    all.insert(all.end(), specks.begin(), specks.end());
    PixPtr page = Drawn(300, 200, all);
    EXPECT_EQ(RemoveSpecks(page.get(), 4), 3);
    PixPtr want = Drawn(300, 200, glyphs);
    l_int32 same = 0;
    pixEqual(page.get(), want.get(), &same);
    EXPECT_TRUE(same);
    // The same page scanned: the dot and the period come through.
    PixPtr scanned = Scanned(Drawn(300, 200, glyphs).get(), 235, 40, 4);
    PixPtr binary = BinariseGrey(scanned.get(), GreyMethod::Midpoint);
    ASSERT_TRUE(binary);
    BOXA *pieces = pixConnComp(binary.get(), nullptr, 8);
    EXPECT_EQ(boxaGetCount(pieces), 4);  // the stem, its dot, the bar, the period
    boxaDestroy(&pieces);
}

// The stroke width of a binary page is the median of its horizontal ink
// runs, wherever they lie in their bytes; thinning takes pixels off every
// edge and keeps each stroke.
TEST(BinaryStrokes, MedianRunAndThinning) {
    engblock::DrawnPage page(120, 64);
    const int lefts[] = {3, 17, 40, 63, 101};
    const int widths[] = {3, 7, 7, 7, 9};
    for (int i = 0; i < 5; ++i) page.Fill(lefts[i], 8, lefts[i] + widths[i], 56);
    EXPECT_EQ(MedianInkRun(page), 7);
    EXPECT_EQ(MedianInkRun(engblock::DrawnPage(120, 64)), 0);
    engblock::PageImage thin;
    ASSERT_TRUE(ThinInk(page, 1, &thin));
    EXPECT_EQ(MedianInkRun(thin), 5);
    PixPtr pix = PixFromPage(thin);
    BOXA *pieces = pixConnComp(pix.get(), nullptr, 8);
    ASSERT_EQ(boxaGetCount(pieces), 5);
    for (int i = 0; i < 5; ++i) {
        l_int32 x, y, w, h;
        boxaGetBoxGeometry(pieces, i, &x, &y, &w, &h);
        EXPECT_EQ(x, lefts[i] + 1);
        EXPECT_EQ(w, widths[i] - 2);
        EXPECT_EQ(y, 9);
        EXPECT_EQ(h, 46);
    }
    boxaDestroy(&pieces);
    EXPECT_FALSE(ThinInk(page, 0, &thin));
}

// A page photographed with the table showing in a corner: the dark wedge
// along the picture's edge is far larger than any glyph and is not ink;
// the strokes next to it are. A glyph-sized piece at the edge stays.
TEST(GreyBinarisation, TheSurroundAtThePicturesEdgeIsNotInk) {
    std::vector<Bar> bars = Strokes();
    std::vector<Bar> drawn = bars;
    for (int y = 0; y < 240; ++y) drawn.push_back({0, y, std::max(1, 14 - y / 20), 1});  // the wedge
    drawn.push_back({396, 100, 4, 20});  // a stroke cut by the right edge
    PixPtr scanned = Scanned(Drawn(400, 240, drawn).get(), 235, 90, 2);
    PixPtr binary = BinariseGrey(scanned.get(), GreyMethod::Midpoint);
    ASSERT_TRUE(binary);
    l_uint32 v = 0;
    pixGetPixel(binary.get(), 2, 120, &v);
    EXPECT_EQ(v, 0u) << "the wedge";
    pixGetPixel(binary.get(), 398, 110, &v);
    EXPECT_EQ(v, 1u) << "the stroke at the edge";
    PixPtr want = Drawn(400, 240, bars);
    const int ink = InkOf(binary.get()), printed = InkOf(want.get());
    EXPECT_NEAR(ink, printed + 80, printed / 10);
}

// A light face's horizontals: hairlines two pixels thick between heavy
// uprights, which the blur leaves under half the uprights' darkness. They
// stay, at about their width, and are not drawn on past the uprights into
// the paper or across to a period beside them.
TEST(GreyBinarisation, HairlinesBesideHeavyStrokesStay) {
    std::vector<Bar> bars;
    for (int x = 30; x <= 270; x += 80) bars.push_back({x, 20, 7, 60});
    for (int x = 37; x < 270; x += 80) bars.push_back({x, 49, 73, 2});
    bars.push_back({277, 49, 10, 2});  // a hairline ending short of the edge
    PixPtr drawn = Drawn(340, 100, bars);
    PixPtr binary = BinariseGrey(Scanned(drawn.get(), 235, 30, 2).get(), GreyMethod::Midpoint);
    ASSERT_TRUE(binary);
    for (int x = 45; x < 270; x += 8) {
        if ((x - 30) % 80 < 11 || (x - 30) % 80 > 76) continue;  // an upright and its edges
        int rows = 0;
        for (int y = 44; y < 57; ++y) {
            l_uint32 v = 0;
            pixGetPixel(binary.get(), x, y, &v);
            rows += static_cast<int>(v);
        }
        EXPECT_GE(rows, 1) << "hairline at column " << x;
        EXPECT_LE(rows, 4) << "hairline at column " << x;
    }
    // Nothing past the last hairline's end, nor above or below it.
    BOX *beyond = boxCreate(295, 0, 45, 100);
    PIX *blank = pixClipRectangle(binary.get(), beyond, nullptr);
    EXPECT_EQ(InkOf(blank), 0);
    pixDestroy(&blank);
    boxDestroy(&beyond);
}

// The other side's print showing through: a grey blot as large as a glyph,
// darker than the paper's noise but far from the print's darkness, lies
// between two rows of strokes. It is not ink; the strokes are, and the
// blurred period of SpecksGoDotsNearAGlyphStay, as faint, stays.
TEST(GreyBinarisation, ShowThroughIsNotInk) {
    const std::vector<Bar> strokes = {{20, 20, 300, 6}, {20, 90, 300, 6}, {60, 30, 6, 50}, {200, 30, 6, 50}};
    PixPtr drawn = Drawn(360, 120, strokes);
    PixPtr grey = Scanned(drawn.get(), 230, 30, 3);
    // The blot: 30 x 20 pixels, darkness 60 under the paper at its core.
    for (int y = 45; y < 65; ++y)
        for (int x = 110; x < 140; ++x) {
            const int dx = std::min(x - 110, 139 - x), dy = std::min(y - 45, 64 - y);
            const int edge = std::min(4, std::min(dx, dy));
            l_uint32 v = 0;
            pixGetPixel(grey.get(), x, y, &v);
            pixSetPixel(grey.get(), x, y, std::max(0, static_cast<int>(v) - 60 * (edge + 1) / 5));
        }
    PixPtr binary = BinariseGrey(grey.get(), GreyMethod::Midpoint);
    ASSERT_TRUE(binary);
    BOX *blot = boxCreate(100, 40, 50, 30);
    PIX *inside = pixClipRectangle(binary.get(), blot, nullptr);
    EXPECT_EQ(InkOf(inside), 0) << "the blot";
    pixDestroy(&inside);
    boxDestroy(&blot);
    // The strokes come out about as they do on the page without the blot
    // (whose darkness joins the page's histogram).
    PixPtr without = BinariseGrey(Scanned(drawn.get(), 230, 30, 3).get(), GreyMethod::Midpoint);
    ASSERT_TRUE(without);
    EXPECT_NEAR(InkOf(binary.get()), InkOf(without.get()), InkOf(without.get()) / 50);
}

}  // namespace
