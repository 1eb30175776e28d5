// PDF pages: scans taken pixel for pixel (Group 4, Flate grey, image masks),
// pages drawn at a resolution (vector shapes, text, a scan turned or flipped
// or with marks over it), encrypted and damaged files, and the --pages
// ranges. The PDFs are made here: scans through Leptonica's PDF writer, the
// rest written by hand with a correct cross-reference table.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <poppler/GfxState.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "host/page_image.h"
#include "pages/page_ranges.h"
#include "pages/pdf.h"
#include "pages/pix_page.h"

namespace {

using namespace engblock;
using namespace engblock::pages;

bool Ink(const PageImage &page, int x, int y) {
    return (page.bits[y * PageStride(page.width) + x / 8] & (0x80 >> (x % 8))) != 0;
}

// A page with marks at its corners and a bar, so that a turn, a flip or a
// shift shows.
DrawnPage ScanPage(int32_t width, int32_t height, int32_t shift) {
    DrawnPage page(width, height);
    page.Fill(3, 5, 40, 9);
    page.Fill(width - 20, height - 12, width - 2, height - 2);
    page.Fill(30 + shift, 60, 200 + shift, 75);
    page.Frame(50, 100, width - 50, height - 100);
    return page;
}

std::string Bytes(l_uint8 *data, size_t size) {
    std::string bytes(reinterpret_cast<const char *>(data), size);
    free(data);
    return bytes;
}

// Leptonica's PDF of the pages, one image per page at res dpi.
std::string ScanPdf(const std::vector<PageImage> &pages, int res, l_int32 encoding, bool grey) {
    PIXA *pixa = pixaCreate(0);
    for (const PageImage &page : pages) {
        PixPtr pix = PixFromPage(page);
        if (grey) pix.reset(pixConvert1To8(nullptr, pix.get(), 255, 0));
        pixaAddPix(pixa, pix.release(), L_INSERT);
    }
    l_uint8 *data = nullptr;
    size_t size = 0;
    EXPECT_EQ(pixaConvertToPdfData(pixa, res, 1.0f, encoding, 0, nullptr, &data, &size), 0);
    pixaDestroy(&pixa);
    return Bytes(data, size);
}

// A PDF written by hand: objects numbered from 1 (1 is the catalog), the
// trailer's further entries, offsets counted.
std::string HandPdf(const std::vector<std::string> &objects, const std::string &trailer = "") {
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t at : offsets) {
        char line[32];
        snprintf(line, sizeof line, "%010zu 00000 n \n", at);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R " + trailer + " >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// One page of width x height points drawing `content`, with Helvetica as /F1.
std::string OnePagePdf(const std::string &content, int width, int height, const std::string &pageExtra = "",
                       const std::string &trailer = "") {
    return HandPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " +
                        std::to_string(height) + "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R " +
                        pageExtra + " >>",
                    "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
                    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"},
                   trailer);
}

// A 32 x 32 inline image mask drawn by matrix `cm`: ink on its top four
// rows and on a stroke down to the right, so that no turn or flip of it is
// itself.
constexpr int kMaskSide = 32;
bool MaskInk(int x, int y) { return y < 4 || (y >= 8 && y < 30 && x - y >= -2 && x - y <= 2); }

std::string MaskContent(const std::string &cm, const std::string &before = "", const std::string &after = "") {
    std::string rows;
    for (int y = 0; y < kMaskSide; ++y)
        for (int byte = 0; byte < kMaskSide / 8; ++byte) {
            unsigned char bits = 0;
            // Sample 0 paints.
            for (int bit = 0; bit < 8; ++bit)
                if (!MaskInk(byte * 8 + bit, y)) bits |= static_cast<unsigned char>(0x80 >> bit);
            rows += static_cast<char>(bits);
        }
    return before + "q " + cm + " cm BI /W 32 /H 32 /IM true /BPC 1 ID " + rows + " EI Q" + after;
}

PdfPage Read(const std::string &pdf, int index, const PdfOptions &how = PdfOptions()) {
    PdfPage page;
    std::string error;
    EXPECT_TRUE(ReadPdfPageInMemory(pdf, "in.pdf", index, how, &page, &error)) << error;
    return page;
}

// A scan's own pixels: its grey is only ever black or white here, so a fixed
// level gives back the page it was made from whatever the default method.
PageImage Binarised(const PdfPage &read) {
    PageImage page;
    std::string error;
    Binarisation level;
    level.threshold = 128;
    PixPtr binary = BinarisePix(read.pix.get(), level);
    EXPECT_TRUE(binary && PageFromPix(binary.get(), &page, &error)) << error;
    return page;
}

TEST(PdfScans, BilevelAndGreyScansAreTakenPixelForPixelAtTheirOwnResolution) {
    const std::vector<PageImage> pages = {ScanPage(413, 290, 0), ScanPage(413, 290, 17), ScanPage(203, 333, 5)};
    struct Case {
        const char *name;
        l_int32 encoding;
        bool grey;
        int depth;
    } cases[] = {{"G4", L_G4_ENCODE, false, 1}, {"Flate grey", L_FLATE_ENCODE, true, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = ScanPdf(pages, 150, c.encoding, c.grey);
        int count = 0;
        std::string error;
        ASSERT_TRUE(CountPdfPagesInMemory(pdf, "in.pdf", &count, &error)) << error;
        EXPECT_EQ(count, 3);
        for (int i = 0; i < count; ++i) {
            const PdfPage read = Read(pdf, i);
            ASSERT_TRUE(read.pix);
            EXPECT_TRUE(read.embedded);
            EXPECT_EQ(pixGetDepth(read.pix.get()), c.depth);
            EXPECT_NEAR(read.dpiX, 150, 0.01);
            EXPECT_NEAR(read.dpiY, 150, 0.01);
            const PageImage page = Binarised(read);
            EXPECT_EQ(page.width, pages[i].width);
            EXPECT_EQ(page.height, pages[i].height);
            EXPECT_TRUE(page.bits == pages[i].bits) << "page " << i;
        }
    }
}

TEST(PdfScans, ScansDrawnAtTheAskedResolutionWhenTold) {
    const PageImage scan = ScanPage(413, 290, 0);
    const std::string pdf = ScanPdf({scan}, 150, L_G4_ENCODE, false);
    PdfOptions how;
    how.embeddedImages = false;
    how.dpi = 300;
    const PdfPage read = Read(pdf, 0, how);
    EXPECT_FALSE(read.embedded);
    EXPECT_EQ(pixGetDepth(read.pix.get()), 8);
    // Leptonica writes the media box in whole points: 413 pixels at 150 dpi
    // are 198.24 points, the box 198, which is 825 pixels at 300 dpi.
    EXPECT_EQ(pixGetWidth(read.pix.get()), 825);
    EXPECT_EQ(pixGetHeight(read.pix.get()), 579);
    EXPECT_EQ(read.dpiX, 300);
    // The bar at rows 60-74, columns 30-199 of the scan, doubled.
    const PageImage page = Binarised(read);
    EXPECT_TRUE(Ink(page, 200, 130));
    EXPECT_FALSE(Ink(page, 200, 110));
    EXPECT_FALSE(Ink(page, 420, 130));
}

TEST(PdfScans, AnImageMaskIsAScanOnlyWhenUprightOverThePageWithNothingElseShown) {
    const std::string upright = "72 0 0 72 0 0";
    enum Orientation { Upright, Flipped, Turned };
    struct Case {
        const char *name;
        std::string content;
        std::string pageExtra;
        bool embedded;
        double dpi;  // 32: the image's own, one image pixel a page pixel
        Orientation orientation;
    } cases[] = {
        {"upright", MaskContent(upright), "", true, 32, Upright},
        {"paper drawn first", MaskContent(upright, "1 g 0 0 72 72 re f 0 g "), "", true, 32, Upright},
        {"invisible text over it", MaskContent(upright, "", " BT 3 Tr /F1 12 Tf 5 5 Td (text) Tj ET"), "", true, 32,
         Upright},
        {"flipped", MaskContent("72 0 0 -72 0 72"), "", false, 32, Flipped},
        {"a turned page", MaskContent(upright), "/Rotate 180", false, 32, Turned},
        {"a mark over it", MaskContent(upright, "", " 0 g 0 0 9 9 re f"), "", false, 32, Upright},
        {"short of the page", MaskContent("63 0 0 63 0 9"), "", false, 300, Upright},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PdfPage read = Read(OnePagePdf(c.content, 72, 72, c.pageExtra), 0);
        ASSERT_TRUE(read.pix);
        EXPECT_EQ(read.embedded, c.embedded);
        EXPECT_NEAR(read.dpiX, c.dpi, 0.01);
        EXPECT_NEAR(read.dpiY, c.dpi, 0.01);
        if (c.dpi != 32) continue;
        const PageImage page = Binarised(read);
        ASSERT_EQ(page.width, kMaskSide);
        ASSERT_EQ(page.height, kMaskSide);
        const int last = kMaskSide - 1;
        const auto ink = [](Orientation o, int x, int y) {
            if (o == Upright) return MaskInk(x, y);
            if (o == Flipped) return MaskInk(x, last - y);
            return MaskInk(last - x, last - y);
        };
        // Mismatches with each orientation, at the best shift of at most one
        // pixel either way (none for a scan taken as it is), the page's edge
        // rows and columns left out.
        int mismatches[3] = {0, 0, 0};
        const int most = c.embedded ? 0 : 1;
        for (const Orientation o : {Upright, Flipped, Turned}) {
            mismatches[o] = kMaskSide * kMaskSide;
            for (int dy = -most; dy <= most; ++dy)
                for (int dx = -most; dx <= most; ++dx) {
                    int n = 0;
                    for (int y = most; y < kMaskSide - most; ++y)
                        for (int x = most; x < kMaskSide - most; ++x)
                            if (!(c.name == std::string("a mark over it") && x < 5 && y > last - 5))
                                n += Ink(page, x, y) != ink(o, x - dx, y - dy);
                    mismatches[o] = std::min(mismatches[o], n);
                }
        }
        if (c.embedded) {
            EXPECT_EQ(mismatches[c.orientation], 0);
            continue;
        }
        // Kept as is: Poppler draws an image turned or flipped a pixel off
        // and antialiases its edges, so a drawing is only its own
        // orientation's picture to within a few pixels.
        EXPECT_LE(mismatches[c.orientation], 2 * kMaskSide);
        for (const Orientation o : {Upright, Flipped, Turned})
            if (o != c.orientation) {
                EXPECT_LT(mismatches[c.orientation] * 3, mismatches[o]) << o;
            }
    }
}

TEST(PdfDrawn, VectorShapesAndTextAreDrawnInGreyAtTheAskedResolution) {
    // A black bar from (72, 72) to (216, 108) points, y up from the bottom of
    // a 288 x 216 page, and a line of text under it.
    const std::string pdf = OnePagePdf("0 g 72 72 144 36 re f BT /F1 24 Tf 72 30 Td (Latin 2027) Tj ET", 288, 216);
    for (const int dpi : {72, 150, 300}) {
        SCOPED_TRACE(dpi);
        PdfOptions how;
        how.dpi = dpi;
        const PdfPage read = Read(pdf, 0, how);
        EXPECT_FALSE(read.embedded);
        EXPECT_EQ(read.dpiX, dpi);
        ASSERT_EQ(pixGetDepth(read.pix.get()), 8);
        EXPECT_EQ(pixGetWidth(read.pix.get()), 4 * dpi);
        EXPECT_EQ(pixGetHeight(read.pix.get()), 3 * dpi);
        const PageImage page = Binarised(read);
        const double s = dpi / 72.0;
        // The bar's rows are 216 - 108 to 216 - 72 points from the top.
        int32_t left = page.width, top = page.height, right = 0, bottom = 0;
        for (int y = 0; y < static_cast<int>(150 * s); ++y)
            for (int x = 0; x < page.width; ++x)
                if (Ink(page, x, y)) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
        EXPECT_NEAR(left, 72 * s, 1.5);
        EXPECT_NEAR(right, 216 * s, 1.5);
        EXPECT_NEAR(top, 108 * s, 1.5);
        EXPECT_NEAR(bottom, 144 * s, 1.5);
        int textInk = 0;
        for (int y = static_cast<int>(150 * s); y < static_cast<int>(190 * s); ++y)
            for (int x = static_cast<int>(70 * s); x < static_cast<int>(250 * s); ++x) textInk += Ink(page, x, y);
        EXPECT_GT(textInk, 100 * s * s) << "the text was not drawn";
    }
}

TEST(PdfErrors, OneReasonNamingTheFile) {
    const std::string good = OnePagePdf("0 g 0 0 10 10 re f", 72, 72);
    // The user password's check value is not the one an empty password
    // gives, so the file cannot be opened without its password.
    const std::string encrypted = HandPdf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] >>",
         "<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + std::string(64, '7') + "> /U <" + std::string(64, '3') + "> >>"},
        "/Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef> <0123456789abcdef0123456789abcdef>]");
    struct Case {
        const char *name;
        std::string bytes;
        int index;
        int dpi;
        const char *reason;
    } cases[] = {
        {"encrypted", encrypted, 0, 300, "in.pdf: encrypted PDF (it needs a password to open)"},
        {"no objects", "%PDF-1.4\nnothing here at all\n", 0, 300, "in.pdf: damaged PDF"},
        {"cut short", good.substr(0, 60), 0, 300, "in.pdf: damaged PDF"},
        {"page past the end", good, 1, 300, "in.pdf: has only 1 page"},
        {"too fine", good, 0, 5000, "in.pdf: resolution 5000 dpi out of range (10 to 2400)"},
        {"too large", OnePagePdf("", 20000, 72), 0, 300, "in.pdf: page larger than 65535 pixels at 300 dpi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PdfOptions how;
        how.dpi = c.dpi;
        PdfPage page;
        std::string error;
        EXPECT_FALSE(ReadPdfPageInMemory(c.bytes, "in.pdf", c.index, how, &page, &error));
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    int count = 0;
    std::string error;
    EXPECT_FALSE(CountPdfPagesInMemory(encrypted, "in.pdf", &count, &error));
    EXPECT_EQ(error, "in.pdf: encrypted PDF (it needs a password to open)");
    EXPECT_FALSE(CountPdfPages("/nonexistent/in.pdf", &count, &error));
    EXPECT_EQ(error.rfind("/nonexistent/in.pdf: cannot open", 0), 0u) << error;
    EXPECT_TRUE(LooksLikePdf(good.data(), good.size()));
    EXPECT_FALSE(LooksLikePdf("%PDF", 4));
}

TEST(PdfFiles, ReadsFromAFileBinarisedWithItsResolution) {
    const PageImage scan = ScanPage(300, 200, 3);
    const std::string path = std::string(ENGBLOCK_BINARY_DIR) + "/tests/pages/pdf_test_scan.pdf";
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string pdf = ScanPdf({scan, scan}, 200, L_G4_ENCODE, false);
    fwrite(pdf.data(), 1, pdf.size(), f);
    fclose(f);
    int count = 0;
    std::string error;
    ASSERT_TRUE(CountPdfPages(path, &count, &error)) << error;
    EXPECT_EQ(count, 2);
    PageImage page;
    double dpiX = 0, dpiY = 0;
    ASSERT_TRUE(ReadPdfPageBinarised(path, 1, PdfOptions(), Binarisation(), &page, &dpiX, &dpiY, &error)) << error;
    EXPECT_TRUE(page.bits == scan.bits);
    EXPECT_NEAR(dpiX, 200, 0.01);
    EXPECT_NEAR(dpiY, 200, 0.01);
    remove(path.c_str());
}

TEST(PdfFiles, TheSamePagesAsPdfAndAsMultiPageTiffAreTheSamePages) {
    const std::vector<PageImage> pages = {ScanPage(640, 480, 0), ScanPage(640, 480, 40), ScanPage(500, 700, 9)};
    const std::string dir = std::string(ENGBLOCK_BINARY_DIR) + "/tests/pages/";
    const std::string tiff = dir + "pdf_test_pages.tif", pdf = dir + "pdf_test_pages.pdf";
    remove(tiff.c_str());
    for (const PageImage &page : pages) {
        PixPtr pix = PixFromPage(page);
        ASSERT_EQ(pixWriteTiff(tiff.c_str(), pix.get(), IFF_TIFF_G4, "a"), 0);
    }
    FILE *f = fopen(pdf.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string bytes = ScanPdf(pages, 300, L_G4_ENCODE, false);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PageImage fromTiff, fromPdf;
        std::string error;
        ASSERT_TRUE(ReadImagePage(tiff, i, Binarisation(), &fromTiff, &error)) << error;
        ASSERT_TRUE(ReadPdfPageBinarised(pdf, i, PdfOptions(), Binarisation(), &fromPdf, nullptr, nullptr, &error))
            << error;
        EXPECT_EQ(fromPdf.width, fromTiff.width);
        EXPECT_EQ(fromPdf.height, fromTiff.height);
        EXPECT_TRUE(fromPdf.bits == fromTiff.bits);
    }
    remove(tiff.c_str());
    remove(pdf.c_str());
}

// Poppler makes the colour profiles every page's graphics state shares when
// it makes its first graphics state, without a lock: two pages drawn at once
// in a fresh process both made them and one was freed twice. They must exist
// once a document is open, before any page is drawn. Checked in a fresh
// process (the death test's own), then with the first pages of another read
// on several threads let go together.
TEST(PdfThreads, SharedStateIsMadeBeforeTheFirstPagesAreReadAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<PageImage> pages = {ScanPage(413, 290, 0), ScanPage(413, 290, 17), ScanPage(203, 333, 5)};
    const std::string pdf = ScanPdf(pages, 150, L_G4_ENCODE, false);
#ifdef USE_CMS
    auto madeOnOpen = [&pdf] {
        int count = 0;
        std::string error;
        const bool opened = CountPdfPagesInMemory(pdf, "in.pdf", &count, &error);
        exit(opened && GfxState::sRGBProfile ? 0 : 1);
    };
    EXPECT_EXIT(madeOnOpen(), ::testing::ExitedWithCode(0), "");
#endif
    auto readAtOnce = [&pdf, &pages] {
        constexpr int kThreads = 8;
        std::atomic<int> waiting{kThreads}, wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                waiting.fetch_sub(1);
                while (waiting.load() > 0) {
                }
                PdfPage page;
                std::string error;
                const int index = t % 3;
                if (!ReadPdfPageInMemory(pdf, "in.pdf", index, PdfOptions(), &page, &error) || !page.pix ||
                    pixGetWidth(page.pix.get()) != pages[static_cast<size_t>(index)].width)
                    wrong.fetch_add(1);
            });
        for (std::thread &t : threads) t.join();
        exit(wrong.load() == 0 ? 0 : 1);
    };
    EXPECT_EXIT(readAtOnce(), ::testing::ExitedWithCode(0), "");
}

TEST(PageRanges, ParsedAsAViewerCountsAndPickedInPageOrder) {
    struct Case {
        const char *text;
        int pageCount;
        std::vector<int> picked;  // indexes from 0
    } cases[] = {
        {"1", 5, {0}},
        {"2-5,9", 12, {1, 2, 3, 4, 8}},
        {"2-5,9", 4, {1, 2, 3}},
        {"9,2-3,3", 10, {1, 2, 8}},
        {" 3 - 4 , 1 ", 10, {0, 2, 3}},
        {"4-", 6, {3, 4, 5}},
        {"7-", 6, {}},
        {"5-5", 5, {4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<PageRange> ranges;
        std::string error;
        ASSERT_TRUE(ParsePageRanges(c.text, &ranges, &error)) << error;
        EXPECT_EQ(SelectPages(ranges, c.pageCount), c.picked);
    }
    struct Bad {
        const char *text;
        const char *error;
    } bad[] = {
        {"", "empty page range in \"\""},
        {"1,,2", "empty page range in \"1,,2\""},
        {"0", "bad page range \"0\" (pages are N, N-M or N-, counted from 1)"},
        {"-3", "bad page range \"-3\" (pages are N, N-M or N-, counted from 1)"},
        {"2-5-7", "bad page range \"2-5-7\" (pages are N, N-M or N-, counted from 1)"},
        {"a", "bad page range \"a\" (pages are N, N-M or N-, counted from 1)"},
        {"3000000000", "bad page range \"3000000000\" (pages are N, N-M or N-, counted from 1)"},
        {"5-2", "page range \"5-2\" runs backwards"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.text);
        std::vector<PageRange> ranges;
        std::string error;
        EXPECT_FALSE(ParsePageRanges(b.text, &ranges, &error));
        EXPECT_EQ(error, b.error);
    }
}

}  // namespace
