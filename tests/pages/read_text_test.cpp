// Reading a rectangle as one line of Latin text: words set in Leptonica's
// bitmap font (compiled into the library, so the same on every machine) are
// read back with their boxes on the page, from grey and from 1 bpp pages;
// an empty or outside box reads as nothing; pieces of one word are read
// together; a build without Tesseract says so.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <string>
#include <vector>

#include "pages/pix_page.h"
#include "pages/read_text.h"

namespace {

using namespace engblock;
using namespace engblock::pages;
using engblock::pages::Box;

// A grey page with `text` set at (x, baseline) in the bitmap font of size
// 10 (at 300 ppi), and ideograph-like blots beside it; the text's box.
PixPtr TextPage(const char *text, int x, int baseline, Box *box) {
    PixPtr page(pixCreate(1400, 300, 8));
    pixSetAll(page.get());
    L_BMF *font = bmfCreate(nullptr, 10);
    EXPECT_NE(font, nullptr);
    l_int32 width = 0;
    pixSetTextline(page.get(), font, text, 0x10, x, baseline, &width, nullptr);
    l_int32 ascent = 0;
    bmfGetBaseline(font, 'A', &ascent);
    *box = Box{x - 2, baseline - ascent - 2, x + width + 2, baseline - ascent + font->lineheight + 2};
    bmfDestroy(&font);
    // Square blots left and right of the box, as the glyphs around a Latin run.
    for (const int left : {x - 90, box->right + 30})
        pixRasterop(page.get(), left, box->top, 60, box->bottom - box->top, PIX_SET, nullptr, 0, 0);
    return page;
}

TEST(ReadText, ALineIsReadWithItsWordsBoxesOnThePage) {
    std::string error;
    std::unique_ptr<LineReader> reader = LineReader::Open(&error);
    if (!kReadTextBuilt) {
        EXPECT_FALSE(reader);
        EXPECT_EQ(error, kNoReaderReason);
        GTEST_SKIP() << "built without Tesseract";
    }
    ASSERT_TRUE(reader) << error;
    Box box;
    PixPtr grey = TextPage("Version 2027", 200, 150, &box);
    PixPtr binary(pixThresholdToBinary(grey.get(), 128));
    for (Pix *page : {grey.get(), binary.get()}) {
        SCOPED_TRACE(pixGetDepth(page));
        ReadLine line;
        ASSERT_TRUE(reader->Read(page, box, 300, &line, &error)) << error;
        EXPECT_EQ(line.text, "Version 2027");
        EXPECT_GT(line.conf, 60);
        ASSERT_EQ(line.words.size(), 2u);
        EXPECT_EQ(line.words[0].text, "Version");
        EXPECT_EQ(line.words[1].text, "2027");
        for (const ReadWord &w : line.words) {
            // On the page, inside the box asked for.
            EXPECT_GE(w.box.left, box.left);
            EXPECT_LE(w.box.right, box.right);
            EXPECT_GE(w.box.top, box.top);
            EXPECT_LE(w.box.bottom, box.bottom);
            EXPECT_GT(w.conf, 50);
        }
        EXPECT_LT(line.words[0].box.right, line.words[1].box.left);
    }
}

TEST(ReadText, AnEmptyOrOutsideBoxReadsAsNothing) {
    std::string error;
    std::unique_ptr<LineReader> reader = LineReader::Open(&error);
    if (!reader) GTEST_SKIP() << error;
    Box box;
    PixPtr page = TextPage("AI", 200, 150, &box);
    for (const Box &b : {Box{10, 10, 10, 50}, Box{2000, 10, 2100, 50}, Box{-50, -50, -1, -1}}) {
        ReadLine line;
        line.text = "left over";
        ASSERT_TRUE(reader->Read(page.get(), b, 300, &line, &error)) << error;
        EXPECT_EQ(line.text, "");
        EXPECT_EQ(line.conf, 0);
        EXPECT_TRUE(line.words.empty());
    }
    // Paper only: no word.
    ReadLine line;
    ASSERT_TRUE(reader->Read(page.get(), Box{600, 200, 900, 260}, 300, &line, &error)) << error;
    EXPECT_EQ(line.text, "");
}

TEST(ReadText, PiecesOfOneWordAreReadTogetherAndFarRectanglesApart) {
    std::string error;
    std::unique_ptr<LineReader> reader = LineReader::Open(&error);
    if (!reader) GTEST_SKIP() << error;
    Box word, number;
    PixPtr page = TextPage("Version", 200, 150, &word);
    {
        // "2027" far to the right on the same line, past the blot.
        L_BMF *font = bmfCreate(nullptr, 10);
        l_int32 width = 0;
        pixSetTextline(page.get(), font, "2027", 0x10, 900, 150, &width, nullptr);
        number = Box{898, word.top, 900 + width + 2, word.bottom};
        bmfDestroy(&font);
    }
    // The word cut in two with a gap of four columns, as the engine may cut it.
    const int32_t mid = (word.left + word.right) / 2;
    const std::vector<Box> boxes = {Box{word.left, word.top, mid - 2, word.bottom},
                                    Box{mid + 2, word.top, word.right, word.bottom}, number};
    std::vector<ReadLine> lines;
    ASSERT_TRUE(ReadRectangles(reader.get(), page.get(), boxes, 300, &lines, &error)) << error;
    ASSERT_EQ(lines.size(), 3u);
    // The whole word goes to the piece it overlaps most; the other holds none.
    EXPECT_EQ(lines[0].text + "|" + lines[1].text == "Version|" || lines[0].text + "|" + lines[1].text == "|Version",
              true)
        << lines[0].text << "|" << lines[1].text;
    EXPECT_EQ(lines[2].text, "2027");
    EXPECT_GT(lines[2].conf, 50);
    for (const ReadLine &line : lines) EXPECT_EQ(line.conf == 0, line.words.empty());
}

}  // namespace
