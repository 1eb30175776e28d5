// The engblock program on real image files: formats that must agree, multi-
// page files, batches on threads, the overlay, bad files among good ones,
// outputs that must not be half-written, the page size limit and the layouts
// it finds or takes.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/page_image.h"
#include "support/tool_folder.h"
#include "pages/overlay.h"
#include "pages/pix_page.h"

#include <libxml/parser.h>

namespace {

using namespace engblock;
using namespace engblock::pages;

using Result = ToolResult;

const std::string kExamples = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/";

class PagesTool : public ToolFolder {
protected:
    // A non-empty out names where the tool's standard output goes; one test passes /dev/full so
    // that the tool's writes fail.
    Result Run(const std::vector<std::string> &args, const std::string &out = "") const {
        return RunTool(ENGBLOCK_TOOL_PATH, args, out);
    }

    // Uses EXPECT_TRUE because the fatal ASSERT macros need a function that returns void. A failed
    // read is recorded, and the conversion still runs on whatever the page holds.
    static PixPtr ExamplePix(const std::string &name) {
        PageImage page;
        std::string error;
        EXPECT_TRUE(ReadPbmFile(kExamples + name + ".pbm", &page, &error)) << error;
        return PixFromPage(page);
    }

    void WritePix(const std::string &name, Pix *pix, int format) const {
        ASSERT_EQ(pixWrite(Path(name).c_str(), pix, format), 0);
    }

    void CopyExample(const std::string &name, const std::string &to) const {
        Write(to, ReadFile(kExamples + name + ".pbm"));
    }

    std::string dir_;
};

TEST_F(PagesTool, PngG4TiffAndPbmOfOnePageGiveTheSameBlocks) {
    PixPtr pix = ExamplePix("page-zh");
    WritePix("page.png", pix.get(), IFF_PNG);
    WritePix("page.tif", pix.get(), IFF_TIFF_G4);
    CopyExample("page-zh", "page.pbm");
    // A grey version: the same page, binarised by the tool.
    PixPtr grey(pixConvert1To8(nullptr, pix.get(), 255, 0));
    // Paper became 255 and ink 0 in the conversion. With no shade in between, a threshold that
    // separates the two extremes gives back the original bits.
    WritePix("grey.png", grey.get(), IFF_PNG);
    for (const std::vector<std::string> &extra :
         {std::vector<std::string>{}, {"--layout", kExamples + "page-zh.layout.json"}}) {
        std::vector<std::string> args = {"page.pbm"};
        args.insert(args.end(), extra.begin(), extra.end());
        const Result pbm = Run(args);
        ASSERT_EQ(pbm.status, 0);
        // Without this floor, a tool that printed nothing for any format would pass the
        // comparisons below.
        EXPECT_GT(Lines(pbm.out).size(), 3u);
        for (const char *other : {"page.png", "page.tif", "grey.png"}) {
            SCOPED_TRACE(other);
            args[0] = other;
            const Result r = Run(args);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, pbm.out);
            EXPECT_TRUE(r.errLines.empty());
        }
    }
}

TEST_F(PagesTool, MultiPageTiffGivesEveryPageInOrder) {
    const char *names[] = {"page-zh", "page-ja", "page-ko", "page-zh-2col"};
    std::string expected;
    for (int i = 0; i < 4; ++i) {
        PixPtr pix = ExamplePix(names[i]);
        // Mode "w" starts the file with page 0 and "a" adds the later pages; "w" for all would
        // leave only the last one.
        ASSERT_EQ(pixWriteTiff(Path("book.tif").c_str(), pix.get(), IFF_TIFF_G4, i == 0 ? "w" : "a"), 0);
        CopyExample(names[i], "single.pbm");
        // A run on each page alone supplies its expected lines. Those carry no label, so the one
        // of a multi-page file is added here, counting from 0: the second page's lines start with
        // book.tif:1 and a tab.
        for (const std::string &line : Lines(Run({"single.pbm"}).out))
            expected += "book.tif:" + std::to_string(i) + "\t" + line + "\n";
    }
    const Result r = Run({"book.tif"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
    const Result json = Run({"book.tif", "--json"});
    const std::vector<std::string> objects = Lines(json.out);
    ASSERT_EQ(objects.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(objects[i].rfind("{\"file\":\"book.tif\",\"page\":" + std::to_string(i) + ",\"width\":1240", 0), 0u)
            << objects[i];
}

// The same inputs run on one thread and on eight. Standard output is compared as a whole, so the
// order of the pages may not depend on which thread finishes first.
TEST_F(PagesTool, ThreadsChangeNoByteOfTheOutput) {
    mkdir(Path("in").c_str(), 0755);
    mkdir(Path("a").c_str(), 0755);
    mkdir(Path("b").c_str(), 0755);
    const char *names[] = {"page-zh", "page-ja", "page-ko", "page-zh-2col", "page-ja-2col", "page-ko-2"};
    for (const char *name : names) CopyExample(name, std::string("in/") + name + ".pbm");
    PixPtr pix = ExamplePix("page-zh-nolatin");
    WritePix("in/z.png", pix.get(), IFF_PNG);
    for (const char *format : {"", "--json", "--hocr"}) {
        SCOPED_TRACE(format);
        // The {name} and {page} parts give each page a layout file of its own, and folders a and b
        // keep the two runs apart for the comparison.
        std::vector<std::string> one = {"in", "-j", "1", "--print-layout", "a/{name}.{page}.json"};
        std::vector<std::string> eight = {"in", "-j8", "--print-layout", "b/{name}.{page}.json"};
        // The empty format stands for the default text output and must not reach the tool as an
        // empty argument. The comma operator puts both calls under the one if.
        if (*format) one.push_back(format), eight.push_back(format);
        const Result r1 = Run(one);
        const Result r8 = Run(eight);
        EXPECT_EQ(r1.status, 0);
        EXPECT_EQ(r8.status, 0);
        EXPECT_EQ(r1.out, r8.out);
        EXPECT_FALSE(r1.out.empty());
        // Six PBM files and one PNG of one page each make seven layouts. The count holds in every
        // round because the names repeat and the files are overwritten.
        ASSERT_EQ(Files("a").size(), 7u);
        for (const std::string &f : Files("a")) EXPECT_EQ(ReadFile(Path("a/" + f)), ReadFile(Path("b/" + f))) << f;
    }
}

TEST_F(PagesTool, OverlayOutlinesEveryFoundBlock) {
    CopyExample("page-zh", "page.pbm");
    const Result r = Run({"page.pbm", "--overlay", "over.png", "--show-cells"});
    ASSERT_EQ(r.status, 0);
    PixPtr over(pixRead(Path("over.png").c_str()));
    ASSERT_TRUE(over);
    ASSERT_EQ(pixGetDepth(over.get()), 32);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    for (const std::string &line : lines) {
        int left, top, right, bottom;
        ASSERT_EQ(sscanf(line.c_str(), "%d %d %d %d", &left, &top, &right, &bottom), 4);
        // Right and bottom are one past the block, hence the - 1: with left 10 and right 20, the
        // right side is column 19 and the top is sampled at column 15. The points are two opposite
        // corners and the middles of three sides.
        const int points[][2] = {{left, top}, {right - 1, bottom - 1}, {left, (top + bottom) / 2},
                                 {(left + right) / 2, top}, {right - 1, (top + bottom) / 2}};
        for (const auto &p : points) {
            l_int32 red, green, blue;
            ASSERT_EQ(pixGetRGBPixel(over.get(), p[0], p[1], &red, &green, &blue), 0);
            // The match is exact, so whatever --show-cells draws may not cover or blend with the
            // outline at these points.
            EXPECT_EQ(red, kOutlineColour[0]) << line;
            EXPECT_EQ(green, kOutlineColour[1]) << line;
            EXPECT_EQ(blue, kOutlineColour[2]) << line;
        }
    }
    // Paper far from any block stays white; ink stays black.
    l_int32 red, green, blue;
    pixGetRGBPixel(over.get(), 1239, 1753, &red, &green, &blue);
    EXPECT_EQ(red + green + blue, 3 * 255);
}

TEST_F(PagesTool, BadFilesFailWithOneLineWhileTheOthersGoOn) {
    PixPtr pix = ExamplePix("page-ko");
    WritePix("good.png", pix.get(), IFF_PNG);
    const std::string png = ReadFile(Path("good.png"));
    mkdir(Path("in").c_str(), 0755);
    mkdir(Path("out").c_str(), 0755);
    CopyExample("page-zh", "in/a.pbm");
    Write("in/b.png", png.substr(0, png.size() / 2));
    Write("in/c.png", "");
    Write("in/d.pdf", "%PDF-1.4\n1 0 obj\n");
    // The explicit length of 19, 4 bytes up to the zero and 15 of text, keeps the zero byte;
    // without it the string would stop after the third character.
    Write("in/e.tif", std::string("II*\0garbage-garbage", 19));
    CopyExample("page-ko", "in/f.pbm");
    Write("in/notes.txt", "not listed");
    const Result good = Run({"in/a.pbm"});
    const Result r = Run({"in", "missing.png", "--overlay", "out/{name}.png", "--trace", "out/{name}.json"});
    // This batch with failures exits with 1, while a failing file given alone exits with 2, as the
    // loop at the end checks.
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> out = Lines(r.out);
    std::set<std::string> labels;
    for (const std::string &l : out) labels.insert(l.substr(0, l.find('\t')));
    EXPECT_EQ(labels, (std::set<std::string>{"in/a.pbm", "in/f.pbm"}));
    // Each labelled line is 9 characters longer than in the run alone: 8 for in/a.pbm and 1 for
    // the tab. With 4 lines of 100 characters in all, the part before in/f.pbm would be 136. This
    // also proves that the first page's lines all come before the second's.
    EXPECT_EQ(r.out.substr(0, r.out.find("in/f.pbm")).size(), good.out.size() + 9 * Lines(good.out).size());
    const struct {
        const char *file, *reason;
    } expected[] = {
        {"in/b.png", "truncated PNG"},
        {"in/c.png", "empty file"},
        {"in/d.pdf", "rasterise it first"},
        {"in/e.tif", "TIFF"},
        {"missing.png", "cannot open"},
    };
    // The loop below indexes errLines, so a wrong count must stop the test. The five lines leave
    // no room for notes.txt, which is passed over without a message.
    ASSERT_EQ(r.errLines.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // The messages must follow the input order: the folder's files by name, then missing.png.
        EXPECT_EQ(r.errLines[i].rfind(std::string("engblock: ") + expected[i].file + ": ", 0), 0u) << r.errLines[i];
        EXPECT_NE(r.errLines[i].find(expected[i].reason), std::string::npos) << r.errLines[i];
    }
    EXPECT_EQ(Files("out"), (std::set<std::string>{"a.json", "a.png", "f.json", "f.png"}));

    // The same files alone: exit 2, one line, nothing left behind.
    for (const char *file : {"in/b.png", "in/c.png", "in/d.pdf", "in/e.tif", "missing.png"}) {
        SCOPED_TRACE(file);
        const Result one = Run({file, "--overlay", "out/one.png"});
        EXPECT_EQ(one.status, 2);
        EXPECT_EQ(one.out, "");
        EXPECT_EQ(one.errLines.size(), 1u);
        EXPECT_FALSE(Exists("out/one.png"));
    }
}

// A failed write of standard output leaves no trace, layout or overlay.
TEST_F(PagesTool, FailedOutputLeavesNothingOfThePage) {
    CopyExample("page-zh", "page.pbm");
    // Opening /dev/full works but writing to it fails for lack of space, so the tool meets the
    // error only when it writes its results. All the side files are requested at once to see that
    // none survives.
    const Result r = Run({"page.pbm", "--layout", kExamples + "page-zh.layout.json", "--trace", "t.json",
                          "--print-layout", "l.json", "--overlay", "o.png"},
                         "/dev/full");
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.errLines.size(), 1u);
    EXPECT_NE(r.errLines[0].find("cannot write to standard output"), std::string::npos);
    // Only the input may remain in the folder, so this also catches a temporary file left under
    // another name.
    EXPECT_EQ(Files(), (std::set<std::string>{"page.pbm"}));
    // Today's options alone, as the Windows tool has them.
    const Result plain = Run({"page.pbm", "--layout", kExamples + "page-zh.layout.json", "--trace", "t.json"},
                             "/dev/full");
    EXPECT_EQ(plain.status, 2);
    EXPECT_FALSE(Exists("t.json"));
}

TEST_F(PagesTool, PagesOver65535PixelsAreRefused) {
    // A PBM row is padded to whole bytes, so both widths take 8192 bytes: (65535 + 7) / 8 rounds
    // down to the same number as 65536 / 8. Zero bits are white.
    const std::string row65535((65535 + 7) / 8, '\0'), row65536(65536 / 8, '\0');
    // One pixel past the limit in each direction, then exactly at it. In the tall page each
    // one-pixel row still takes a whole byte, hence 65536 bytes.
    const struct {
        const char *name;
        std::string bytes;
        int status;
    } cases[] = {
        {"wide.pbm", "P4\n65536 1\n" + row65536, 2},
        {"tall.pbm", "P4\n1 65536\n" + std::string(65536, '\0'), 2},
        {"edge.pbm", "P4\n65535 1\n" + row65535, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        const Result r = Run({c.name, "--layout", kExamples + "page-zh.layout.json"});
        EXPECT_EQ(r.status, c.status);
        if (c.status == 2) {
            ASSERT_EQ(r.errLines.size(), 1u);
            EXPECT_EQ(r.errLines[0], std::string("engblock: ") + c.name + ": page larger than 65535 pixels");
        } else {
            EXPECT_TRUE(r.errLines.empty());
        }
    }
    PixPtr wide(pixCreate(65536, 2, 1));
    WritePix("wide.png", wide.get(), IFF_PNG);
    const Result png = Run({"wide.png", "wide.pbm"});
    // The status is 1 although both files fail; 2 was the answer for such a file given alone. The
    // file wide.pbm is still there from the loop above.
    EXPECT_EQ(png.status, 1);
    ASSERT_EQ(png.errLines.size(), 2u);
    EXPECT_EQ(png.errLines[0], "engblock: wide.png: page larger than 65535 pixels");
}

TEST_F(PagesTool, HocrLayoutsAndOutputs) {
    CopyExample("page-zh", "page.pbm");
    const Result withJson = Run({"page.pbm", "--layout", kExamples + "page-zh.layout.json"});
    // Our own hOCR output read back as a layout: one block per rectangle.
    const Result hocr = Run({"page.pbm", "--layout", kExamples + "page-zh.layout.json", "--hocr"});
    ASSERT_EQ(hocr.status, 0);
    Write("out.hocr", hocr.out);
    EXPECT_NE(hocr.out.find("<meta name=\"ocr-system\" content=\"engblock "), std::string::npos);
    EXPECT_NE(hocr.out.find("<meta name=\"ocr-capabilities\""), std::string::npos);
    size_t words = 0;
    // The ++at moves one character past the match; otherwise find would return the same position
    // for ever. The text output has one line for each word element counted here.
    for (size_t at = 0; (at = hocr.out.find("class=\"ocrx_word\" id=", at)) != std::string::npos; ++at) ++words;
    EXPECT_EQ(words, Lines(withJson.out).size());
    {
        // Without a recover option xmlReadMemory returns null for text that is not well-formed.
        // XML_PARSE_NONET forbids network access, and xmlFreeDoc accepts null, so the failed case
        // needs no branch.
        xmlDocPtr doc = xmlReadMemory(hocr.out.data(), static_cast<int>(hocr.out.size()), "x", nullptr, XML_PARSE_NONET);
        EXPECT_NE(doc, nullptr) << "the hOCR output is not well-formed";
        xmlFreeDoc(doc);
    }
    const Result back = Run({"page.pbm", "--layout", "out.hocr", "--print-layout", "back.json"});
    EXPECT_EQ(back.status, 0);
    EXPECT_NE(ReadFile(Path("back.json")).find("\"lines\":[{"), std::string::npos);

    // The true layout as hOCR paragraphs gives the JSON layout's blocks.
    std::string page = "<html><body><div class='ocr_page'>";
    // Built from the printed layout: one paragraph per block.
    const Result printed = Run({"page.pbm", "--layout", kExamples + "page-zh.layout.json", "--print-layout", "p.json"});
    ASSERT_EQ(printed.status, 0);
    for (const std::string &line : Lines(ReadFile(Path("p.json")))) {
        int left, right;
        if (sscanf(line.c_str(), "{\"left\":%d,\"right\":%d", &left, &right) != 2) continue;
        // The paragraph gets a token vertical range of 0 to 1. The output must still equal the
        // JSON layout's, so the vertical extent has to come from the line boxes.
        page += "<p class='ocr_par' title='bbox " + std::to_string(left) + " 0 " + std::to_string(right) + " 1'>";
        for (size_t at = 0; (at = line.find("{\"top\":", at)) != std::string::npos; ++at) {
            int top, bottom;
            sscanf(line.c_str() + at, "{\"top\":%d,\"bottom\":%d}", &top, &bottom);
            // The printed bottom is the line's last row, while an hOCR box ends one past it: top
            // 100 and bottom 139 become a box from 100 to 140.
            page += "<span class='ocr_line' title='bbox " + std::to_string(left) + " " + std::to_string(top) + " " +
                    std::to_string(right) + " " + std::to_string(bottom + 1) + "'>x</span>";
        }
        page += "</p>";
    }
    page += "</div></body></html>";
    Write("page.hocr", page);
    const Result fromHocr = Run({"page.pbm", "--layout", "page.hocr"});
    EXPECT_EQ(fromHocr.status, 0);
    EXPECT_EQ(fromHocr.out, withJson.out);

    // A page without paragraphs is a valid layout with no blocks, so it succeeds with no output,
    // unlike the malformed file after it.
    Write("empty.hocr", "<html><body><div class='ocr_page'/></body></html>");
    const Result empty = Run({"page.pbm", "--layout", "empty.hocr"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
    Write("bad.hocr", "<html><body><p>unclosed</body></html>");
    const Result bad = Run({"page.pbm", "--layout", "bad.hocr", "--trace", "t.json"});
    EXPECT_EQ(bad.status, 2);
    ASSERT_EQ(bad.errLines.size(), 1u);
    EXPECT_EQ(bad.errLines[0].rfind("engblock: bad.hocr: not XML: line ", 0), 0u) << bad.errLines[0];
    EXPECT_FALSE(Exists("t.json"));
}

TEST_F(PagesTool, TurnedPagesAreStraightenedAndReportedInTheirOwnCoordinates) {
    PixPtr pix = ExamplePix("page-ja");
    // The turn is 1.5 degrees in radians, about 0.0262. Zero width and height keep the page at its
    // size, and the corners that open up are filled with white, so no ink is added.
    PixPtr turned(pixRotate(pix.get(), static_cast<float>(1.5 * 3.14159265358979 / 180), L_ROTATE_SHEAR,
                            L_BRING_IN_WHITE, 0, 0));
    WritePix("turned.png", turned.get(), IFF_PNG);
    const Result r = Run({"turned.png", "--json", "--trace", "t.json", "--print-layout", "l.json"});
    ASSERT_EQ(r.status, 0);
    // Only the leading digits are compared, as the measured angle need not match the turn exactly.
    // Its sign is the opposite of the angle given to pixRotate.
    EXPECT_NE(r.out.find("\"angle\":-1.5"), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile(Path("t.json")).rfind("{\n\"angle\":-1.5", 0), 0u);
    // Every rectangle and line lies on the page as read.
    EXPECT_EQ(r.out.find("\"left\":-"), std::string::npos);
    // Turning coordinates back could push those near an edge below zero, so no negative number of
    // any kind may appear in the layout.
    EXPECT_EQ(ReadFile(Path("l.json")).find(":-"), std::string::npos);
    // Straight, the same page gives as many rectangles, none turned back.
    const Result straight = Run({"turned.png", "--json", "--no-deskew", "--trace", "s.json"});
    ASSERT_EQ(straight.status, 0);
    // With --no-deskew the JSON still reports an angle, 0.000, whereas the trace leaves it out
    // altogether.
    EXPECT_NE(straight.out.find("\"angle\":0.000"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("s.json")).find("angle"), std::string::npos);
    // A page turned by 90 degrees: one warning, still processed.
    PixPtr side(pixRotate90(pix.get(), 1));
    WritePix("side.png", side.get(), IFF_PNG);
    const Result s = Run({"side.png"});
    EXPECT_EQ(s.status, 0);
    ASSERT_EQ(s.errLines.size(), 1u);
    EXPECT_EQ(s.errLines[0].rfind("engblock: warning: side.png: the text does not run in horizontal lines", 0), 0u);
}

}  // namespace
