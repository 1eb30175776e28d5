// A rectangle cut from a page: its pixels and depth kept (grey and 1 bpp),
// clipped to the page, a margin of new paper around it, and as a PNG that
// reads back to the same pixels; a rectangle off the page is refused.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <string>

#include "host/page_image.h"
#include "pages/crop.h"
#include "pages/pix_page.h"

namespace {

using namespace engblock;
using namespace engblock::pages;
using engblock::pages::Box;

TEST(Crop, TheRectangleKeepsThePagesPixelsAndDepthAndReadsBackFromPng) {
    DrawnPage drawn(200, 100);
    drawn.Fill(40, 20, 60, 30);
    drawn.Frame(45, 22, 120, 60);
    PixPtr binary = PixFromPage(drawn);
    PixPtr grey(pixConvert1To8(nullptr, binary.get(), 255, 0));
    for (Pix *page : {binary.get(), grey.get()}) {
        SCOPED_TRACE(pixGetDepth(page));
        struct Case {
            Box box;
            int32_t width, height, left, top;  // the cut as clipped
        } cases[] = {{Box{30, 10, 130, 70}, 100, 60, 30, 10}, {Box{-20, 50, 60, 150}, 60, 50, 0, 50}};
        for (const Case &c : cases) {
            std::string png, error;
            ASSERT_TRUE(CropPng(page, c.box, &png, &error)) << error;
            PixPtr read(pixReadMem(reinterpret_cast<const l_uint8 *>(png.data()), png.size()));
            ASSERT_TRUE(read);
            EXPECT_EQ(pixGetDepth(read.get()), pixGetDepth(page));
            ASSERT_EQ(pixGetWidth(read.get()), c.width);
            ASSERT_EQ(pixGetHeight(read.get()), c.height);
            for (int32_t y = 0; y < c.height; ++y)
                for (int32_t x = 0; x < c.width; ++x) {
                    l_uint32 a = 0, b = 0;
                    pixGetPixel(read.get(), x, y, &a);
                    pixGetPixel(page, x + c.left, y + c.top, &b);
                    ASSERT_EQ(a, b) << x << "," << y;
                }
        }
        int32_t left = 0, top = 0;
        PixPtr margined = CutRectangle(page, Box{40, 20, 60, 30}, 5, &left, &top);
        ASSERT_TRUE(margined);
        EXPECT_EQ(pixGetWidth(margined.get()), 30);
        EXPECT_EQ(pixGetHeight(margined.get()), 20);
        EXPECT_EQ(left, 35);
        EXPECT_EQ(top, 15);
        l_uint32 corner = 0, inside = 0;
        pixGetPixel(margined.get(), 0, 0, &corner);
        pixGetPixel(margined.get(), 10, 10, &inside);
        EXPECT_EQ(corner, pixGetDepth(page) == 1 ? 0u : 255u);  // paper
        EXPECT_EQ(inside, pixGetDepth(page) == 1 ? 1u : 0u);    // ink
    }
    std::string png, error;
    EXPECT_FALSE(CropPng(binary.get(), Box{300, 10, 400, 20}, &png, &error));
    EXPECT_EQ(error, "the rectangle holds no pixel of the page");
    EXPECT_FALSE(CutRectangle(binary.get(), Box{10, 10, 10, 20}, 3, nullptr, nullptr));
}

}  // namespace
