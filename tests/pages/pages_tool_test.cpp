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

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "support/tool_folder.h"
#include "pages/overlay.h"
#include "pages/pix_page.h"

#include <libxml/parser.h>
#include <zlib.h>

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
    Write("in/e.tif", std::string("II*\0garbage-garbage", 19));
    CopyExample("page-ko", "in/f.pbm");
    Write("in/notes.txt", "not listed");
    const Result good = Run({"in/a.pbm"});
    const Result r = Run({"in", "missing.png", "--overlay", "out/{name}.png", "--trace", "out/{name}.json"});
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> out = Lines(r.out);
    std::set<std::string> labels;
    for (const std::string &l : out) labels.insert(l.substr(0, l.find('\t')));
    EXPECT_EQ(labels, (std::set<std::string>{"in/a.pbm", "in/f.pbm"}));
    EXPECT_EQ(r.out.substr(0, r.out.find("in/f.pbm")).size(), good.out.size() + 9 * Lines(good.out).size());
    const struct {
        const char *file, *reason;
    } expected[] = {
        {"in/b.png", "truncated PNG"},
        {"in/c.png", "empty file"},
        {"in/d.pdf", "damaged PDF"},
        {"in/e.tif", "TIFF"},
        {"missing.png", "cannot open"},
    };
    ASSERT_EQ(r.errLines.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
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

// A little-endian TIFF of one page: entries (tag, type 3 or 4, value) with
// the strip's offset (tag 273) pointing after the directory, where `data`
// goes; a second page's directory follows when `next` is given.
std::string Le16(uint32_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

struct TiffPage {
    uint32_t width, height, bits, samples, compression, stripBytes;
    std::string data;
};

std::string MakeTiff(const std::vector<TiffPage> &pages) {
    std::string file = "II*" + std::string(1, '\0') + Le32(8);
    for (size_t p = 0; p < pages.size(); ++p) {
        const TiffPage &t = pages[p];
        const uint32_t photometric = t.samples >= 3 ? 2 : 1;
        const std::vector<std::array<uint32_t, 3>> entries = {
            {256, 4, t.width}, {257, 4, t.height}, {258, 3, t.bits}, {259, 3, t.compression},
            {262, 3, photometric}, {273, 4, 0}, {277, 3, t.samples}, {278, 4, t.height}, {279, 4, t.stripBytes}};
        const uint32_t directory = static_cast<uint32_t>(file.size());
        const uint32_t dataAt = directory + 2 + 12 * static_cast<uint32_t>(entries.size()) + 4;
        file += Le16(static_cast<uint32_t>(entries.size()));
        for (const auto &e : entries) {
            const uint32_t value = e[0] == 273 ? dataAt : e[2];
            // Several samples of bits each: the same width for every sample,
            // read by libtiff from one value when the count is 1.
            file += Le16(e[0]) + Le16(e[1]) + Le32(1) + (e[1] == 3 ? Le16(value) + Le16(0) : Le32(value));
        }
        const bool last = p + 1 == pages.size();
        file += Le32(last ? 0 : dataAt + static_cast<uint32_t>(t.data.size()));
        file += t.data;
    }
    return file;
}

uint32_t PngCrc(const std::string &bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string Be32(uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 8 & 0xFF),
                       static_cast<char>(v & 0xFF)};
}

// A PNG with its header's size and bit depth changed and its checksum mended.
std::string WithPngSize(std::string png, uint32_t width, uint32_t height, uint8_t bits) {
    std::string header = "IHDR" + Be32(width) + Be32(height) + static_cast<char>(bits) + png.substr(25, 4);
    png.replace(12, 17, header);
    png.replace(29, 4, Be32(PngCrc(header)));
    return png;
}

// A grey 8-bit PNG of the given rows (each with its filter byte), whose
// IDAT holds `stream` when given, else the rows deflated: chunks whole and
// checksums right whatever the data inside.
std::string Chunk(const std::string &type, const std::string &body) {
    return Be32(static_cast<uint32_t>(body.size())) + type + body + Be32(PngCrc(type + body));
}

std::string MakePng(uint32_t width, uint32_t height, const std::string &rows, const std::string &stream = "") {
    std::string deflated = stream;
    if (deflated.empty()) {
        uLongf size = compressBound(rows.size());
        deflated.resize(size);
        compress(reinterpret_cast<Bytef *>(&deflated[0]), &size, reinterpret_cast<const Bytef *>(rows.data()),
                 rows.size());
        deflated.resize(size);
    }
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", Be32(width) + Be32(height) + std::string("\x08\0\0\0\0", 5)) +
           Chunk("IDAT", deflated) + Chunk("IEND", "");
}

// A JPEG with its frame's height and width changed.
std::string WithJpegSize(std::string jpeg, uint16_t width, uint16_t height) {
    for (size_t at = 2; at + 9 < jpeg.size();) {
        const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            jpeg.replace(at + 5, 4, Be32(static_cast<uint32_t>(height) << 16 | width));
            return jpeg;
        }
        at += 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
    }
    return jpeg;
}

/*
 * Pages too large for the budget, or with too little data to fill them,
 * refused from their headers before anything is decoded, each with one
 * line: the tool runs under a 1 GiB address-space limit (ASan: a 1 GiB
 * resident limit), which any of them decoded would pass.
 */
TEST_F(PagesTool, PagesOverTheBudgetOrShortOfDataAreRefusedBeforeDecoding) {
    PixPtr pix = ExamplePix("page-zh");
    PixPtr grey(pixConvert1To8(nullptr, pix.get(), 255, 0));
    WritePix("grey.png", grey.get(), IFF_PNG);
    WritePix("grey.jpg", grey.get(), IFF_JFIF_JPEG);
    WritePix("page.jp2", grey.get(), IFF_JP2);
    WritePix("page.spix", grey.get(), IFF_SPIX);
    const std::string png = ReadFile(Path("grey.png")), jpeg = ReadFile(Path("grey.jpg"));
    const TiffPage good = {64, 32, 8, 1, 1, 64 * 32, std::string(64 * 32, '\xFF')};
    const TiffPage bomb = {46340, 46340, 8, 1, 1, 46340u * 46340u, std::string(16, '\0')};
    const struct {
        const char *name;
        std::string bytes;
        const char *reason;
    } cases[] = {
        {"bomb.tif", MakeTiff({bomb}), "page of 46340 x 46340 pixels, 8 bits each, would take 2048 MiB decoded; at most 512 MiB"},
        {"bomb.jpg", WithJpegSize(jpeg, 46000, 46000), "would take 2018 MiB decoded"},
        {"grey65535.png", WithPngSize(png, 65535, 65535, 8), "page of 65535 x 65535 pixels, 8 bits each, would take 4096 MiB"},
        {"two-bit.png", WithPngSize(png, 65535, 65535, 2), "2 bits each, would take 1024 MiB"},
        // One bit a pixel at the largest side is within the budget: what
        // refuses this one is its missing data.
        {"one-bit.png", WithPngSize(png, 65535, 65535, 1), "compressed data too short to fill the page"},
        {"short.png", WithPngSize(png, 20000, 20000, 8), "compressed data too short to fill the page"},
        {"short.jpg", WithJpegSize(jpeg, 20000, 20000), "compressed data too short to fill the page"},
        {"past-end.tif", MakeTiff({{20000, 20000, 8, 1, 1, 20000u * 20000u, std::string(64, '\0')}}),
         "truncated TIFF (a strip of page 0 runs past the end of the file)"},
        // libtiff takes a lone uncompressed strip's count as the rows'
        // size, so this one runs past the end of the file.
        {"short-rgba.tif", MakeTiff({{64, 32, 8, 4, 1, 64 * 4 * 20, std::string(64 * 4 * 20, '\x80')}}),
         "truncated TIFF (a strip of page 0 "},
        {"deflate.tif", MakeTiff({{20000, 20000, 8, 1, 8, 100, std::string(100, '\0')}}),
         "compressed data too short to fill the page"},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), "damaged JPEG: Premature end of JPEG file"},
        // The chunks whole and their checksums right, the data inside not.
        {"filter.png", MakePng(8, 2, std::string(9, '\0') + "\x07" + std::string(8, '\0')),
         "damaged PNG (a row has an unknown filter type)"},
        {"inflate.png", MakePng(8, 2, "", std::string("\x78\x9c\xff\xff\xff\xff", 6)),
         "damaged PNG (its image data does not inflate"},
        {"rows.png", MakePng(8, 2, std::string(9, '\0')), "truncated PNG (its image data ends before its last row)"},
        {"j2k.png", ReadFile(Path("page.jp2")), "a JPEG 2000 image is not read here"},
        {"spix.png", ReadFile(Path("page.spix")), "a Leptonica serialised image (spix) is not read here"},
    };
#if ENGBLOCK_TEST_SANITIZED
    const std::vector<std::string> limit = {"env", "ASAN_OPTIONS=hard_rss_limit_mb=1024", ENGBLOCK_TOOL_PATH};
#else
    const std::vector<std::string> limit = {"prlimit", "--as=1073741824", ENGBLOCK_TOOL_PATH};
#endif
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), limit.begin() + 1, limit.end());
        return RunTool(limit[0], args);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        const Result r = run({c.name, "--overlay", "o.png"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(r.errLines.size(), 1u);
        EXPECT_EQ(r.errLines[0].rfind(std::string("engblock: ") + c.name + ": ", 0), 0u) << r.errLines[0];
        EXPECT_NE(r.errLines[0].find(c.reason), std::string::npos) << r.errLines[0];
        EXPECT_FALSE(Exists("o.png"));
    }
    // Every page of a multi-page file is checked on its own: the good
    // pages around a bomb are read.
    Write("book.tif", MakeTiff({good, bomb, good}));
    const Result book = run({"book.tif", "--json"});
    EXPECT_EQ(book.status, 1);
    ASSERT_EQ(book.errLines.size(), 1u);
    EXPECT_NE(book.errLines[0].find("would take 2048 MiB decoded"), std::string::npos) << book.errLines[0];
    const std::vector<std::string> records = Lines(book.out);
    // The page that failed is a record of its own in --json.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].rfind("{\"file\":\"book.tif\",\"page\":0,", 0), 0u) << records[0];
    EXPECT_EQ(records[1].rfind("{\"file\":\"book.tif\",\"page\":1,\"error\":\"", 0), 0u) << records[1];
    EXPECT_NE(records[1].find("would take 2048 MiB decoded"), std::string::npos) << records[1];
    EXPECT_EQ(records[2].rfind("{\"file\":\"book.tif\",\"page\":2,", 0), 0u) << records[2];
    // The whole uncompressed strip is read, and a whole PNG of our making.
    Write("whole.tif", MakeTiff({good}));
    EXPECT_EQ(run({"whole.tif"}).status, 0);
    Write("whole.png", MakePng(8, 2, std::string(18, '\0')));
    EXPECT_EQ(run({"whole.png"}).status, 0);
}

// Ancillary chunks that libpng complains about while it decodes (a colour
// profile too short to be one, a gamma of zero) leave the page as it is
// read without them, and nothing but the tool's own lines on standard error.
TEST_F(PagesTool, PngChunksTheDecoderWarnsAboutAreLeftOut) {
    PixPtr pix = ExamplePix("page-ko");
    PixPtr grey(pixConvert1To8(nullptr, pix.get(), 255, 0));
    WritePix("plain.png", grey.get(), IFF_PNG);
    const std::string png = ReadFile(Path("plain.png"));
    const size_t afterHeader = 8 + 12 + 13;
    const std::string extras[] = {Chunk("iCCP", std::string("bogus\0\0", 7) + "\x78\x9c\x03\x00\x00\x00\x00\x01"),
                                  Chunk("gAMA", Be32(0))};
    const Result plain = Run({"plain.png", "--json"});
    ASSERT_EQ(plain.status, 0);
    for (const std::string &extra : extras) {
        SCOPED_TRACE(extra.substr(4, 4));
        Write("extra.png", png.substr(0, afterHeader) + extra + png.substr(afterHeader));
        const Result r = Run({"extra.png", "--json"});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.errLines.empty()) << r.errLines[0];
        std::string expected = plain.out;
        expected.replace(expected.find("plain.png"), 9, "extra.png");
        EXPECT_EQ(r.out, expected);
    }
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
    PixPtr turned(pixRotate(pix.get(), static_cast<float>(1.5 * 3.14159265358979 / 180), L_ROTATE_SHEAR,
                            L_BRING_IN_WHITE, 0, 0));
    WritePix("turned.png", turned.get(), IFF_PNG);
    const Result r = Run({"turned.png", "--json", "--trace", "t.json", "--print-layout", "l.json"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"angle\":-1.5"), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile(Path("t.json")).rfind("{\n\"angle\":-1.5", 0), 0u);
    // Every rectangle and line lies on the page as read.
    EXPECT_EQ(r.out.find("\"left\":-"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("l.json")).find(":-"), std::string::npos);
    // Straight, the same page gives as many rectangles, none turned back.
    const Result straight = Run({"turned.png", "--json", "--no-deskew", "--trace", "s.json"});
    ASSERT_EQ(straight.status, 0);
    EXPECT_NE(straight.out.find("\"angle\":0.000"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("s.json")).find("angle"), std::string::npos);
    // A page turned by 90 degrees either way is turned back, its rectangles
    // those of the upright page on the page as read; with --no-rotate it is
    // read as it lies with one warning.
    WritePix("upright.png", pix.get(), IFF_PNG);
    const Result up = Run({"upright.png"});
    ASSERT_EQ(up.status, 0);
    const int32_t w = pixGetWidth(pix.get()), h = pixGetHeight(pix.get());
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        PixPtr side(pixRotate90(pix.get(), direction));
        WritePix("side.png", side.get(), IFF_PNG);
        const Result s = Run({"side.png", "--trace", "q.json"});
        EXPECT_EQ(s.status, 0);
        EXPECT_TRUE(s.errLines.empty());
        EXPECT_EQ(ReadFile(Path("q.json")).rfind(direction == 1 ? "{\n\"turn\":270,\n" : "{\n\"turn\":90,\n", 0), 0u);
        std::vector<std::string> expected;
        for (const std::string &line : Lines(up.out)) {
            std::istringstream in(line);
            int32_t l, t, r, b;
            in >> l >> t >> r >> b;
            // Clockwise (x, y) goes to (h - y, x); counter-clockwise to (y, w - x).
            const int32_t box[4] = {direction == 1 ? h - b : t, direction == 1 ? l : w - r,
                                    direction == 1 ? h - t : b, direction == 1 ? r : w - l};
            expected.push_back(std::to_string(box[0]) + " " + std::to_string(box[1]) + " " +
                               std::to_string(box[2]) + " " + std::to_string(box[3]));
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> got = Lines(s.out);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
        const Result kept = Run({"side.png", "--no-rotate"});
        EXPECT_EQ(kept.status, 0);
        ASSERT_EQ(kept.errLines.size(), 1u);
        EXPECT_EQ(kept.errLines[0].rfind("engblock: warning: side.png: the text does not run in horizontal lines", 0),
                  0u);
    }
}

// A layout made on a skewed page (here the tool's own printed layout of it)
// is straightened with the page in the refined mode, and the rectangles come
// back on the page as read; the exact mode, --no-deskew and a binary PBM take
// page and layout as they are. A skew measured too unsurely warns once.
TEST_F(PagesTool, ASkewedPageIsStraightenedWithItsGivenLayout) {
    PixPtr pix = ExamplePix("page-ja");
    PixPtr turned(pixRotate(pix.get(), static_cast<float>(-2.5 * 3.14159265358979 / 180), L_ROTATE_SHEAR,
                            L_BRING_IN_WHITE, 0, 0));
    WritePix("turned.png", turned.get(), IFF_PNG);
    WritePix("turned.pbm", turned.get(), IFF_PNM);
    ASSERT_EQ(ReadFile(Path("turned.pbm")).rfind("P4", 0), 0u);
    const Result found = Run({"turned.png", "--print-layout", "own.json"});
    ASSERT_EQ(found.status, 0);
    const Result taken = Run({"turned.png", "--layout", "own.json", "--trace", "t.json"});
    ASSERT_EQ(taken.status, 0);
    EXPECT_TRUE(taken.errLines.empty());
    EXPECT_EQ(ReadFile(Path("t.json")).rfind("{\n\"angle\":2.5", 0), 0u);
    EXPECT_EQ(taken.out.find('-'), std::string::npos);
    // Its own layout given back, the page gives what it gives with none;
    // as it was, the layout's lines (each the upright box around a slanted
    // line, overlapping its neighbours) gave other rectangles.
    EXPECT_EQ(taken.out, found.out);
    EXPECT_GT(Lines(taken.out).size(), 3u);
    const Result asIs = Run({"turned.png", "--layout", "own.json", "--no-deskew", "--trace", "n.json"});
    ASSERT_EQ(asIs.status, 0);
    EXPECT_EQ(ReadFile(Path("n.json")).find("angle"), std::string::npos);
    EXPECT_NE(asIs.out, taken.out);
    // The same lines as an hOCR's, each its own box.
    PageLayout own;
    std::string why;
    ASSERT_TRUE(ReadLayoutFile(Path("own.json"), &own, &why)) << why;
    std::string hocr = "<html><body><div class='ocr_page'>";
    for (const LayoutBlock &b : own.blocks) {
        hocr += "<p class='ocr_par'>";
        for (const LayoutLine &l : b.lines)
            hocr += "<span class='ocr_line' title='bbox " + std::to_string(b.left) + " " + std::to_string(l.top) +
                    " " + std::to_string(b.right) + " " + std::to_string(l.bottom + 1) + "'/>";
        hocr += "</p>";
    }
    Write("own.hocr", hocr + "</div></body></html>");
    const Result fromHocr = Run({"turned.png", "--layout", "own.hocr"});
    ASSERT_EQ(fromHocr.status, 0);
    EXPECT_EQ(fromHocr.out, taken.out);
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"turned.png", "--exact"}, {"turned.pbm"}, {"turned.pbm", "--exact"}}) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        std::vector<std::string> same = args;
        same.insert(same.end(), {"--layout", "own.json", "--trace", "e.json"});
        std::vector<std::string> off = same;
        off.push_back("--no-deskew");
        const Result r = Run(same);
        ASSERT_EQ(r.status, 0);
        EXPECT_TRUE(r.errLines.empty());
        const std::string trace = ReadFile(Path("e.json"));
        EXPECT_EQ(trace.find("angle"), std::string::npos);
        const Result o = Run(off);
        EXPECT_EQ(o.out, r.out);
        EXPECT_EQ(ReadFile(Path("e.json")), trace);
    }

    // A straight page with its layout: nothing said. One short line turned
    // by a degree: too little to measure surely, one warning naming the file.
    PageImage page;
    std::string error;
    ASSERT_TRUE(ReadPbmFile(kExamples + "page-ja.pbm", &page, &error));
    WritePix("straight.png", pix.get(), IFF_PNG);
    const Result straight = Run({"straight.png", "--layout", kExamples + "page-ja.layout.json"});
    EXPECT_EQ(straight.status, 0);
    EXPECT_TRUE(straight.errLines.empty());
    PixPtr small(pixCreate(400, 300, 1));
    for (int x = 20; x < 60; x += 12) pixRasterop(small.get(), x, 40, 9, 21, PIX_SET, nullptr, 0, 0);
    PixPtr tilted(pixRotate(small.get(), static_cast<float>(1.0 * 3.14159265358979 / 180), L_ROTATE_SAMPLING,
                            L_BRING_IN_WHITE, 0, 0));
    WritePix("short.png", tilted.get(), IFF_PNG);
    Write("short.json", R"({"blocks":[{"left":0,"right":400,"lines":[{"top":30,"bottom":70}]}]})");
    const Result unsure = Run({"short.png", "--layout", "short.json"});
    EXPECT_EQ(unsure.status, 0);
    ASSERT_EQ(unsure.errLines.size(), 1u);
    EXPECT_EQ(unsure.errLines[0].rfind("engblock: warning: short.png: the page may be skewed (a turn of ", 0), 0u)
        << unsure.errLines[0];
    EXPECT_NE(unsure.errLines[0].find(" degrees would straighten it)"), std::string::npos);
}

// The rectangles of a width x height page, each turned by 180°, sorted.
std::vector<std::string> HalfTurned(const std::string &out, int32_t width, int32_t height) {
    std::vector<std::string> turned;
    for (const std::string &line : Lines(out)) {
        std::istringstream in(line);
        int32_t l, t, r, b;
        in >> l >> t >> r >> b;
        turned.push_back(std::to_string(width - r) + " " + std::to_string(height - b) + " " +
                         std::to_string(width - l) + " " + std::to_string(height - t));
    }
    std::sort(turned.begin(), turned.end());
    return turned;
}

std::vector<std::string> Sorted(const std::string &out) {
    std::vector<std::string> lines = Lines(out);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A page upside down is found by its marks and Latin letters and turned
// back, with its given layout; the rectangles come back on the page as read
// (the upright page's, turned). --no-rotate and the exact mode with a layout
// leave it; a page whose votes only lean that way is read as it lies with a
// warning.
TEST_F(PagesTool, AnUpsideDownPageIsTurnedBackWithItsLayout) {
    PixPtr pix = ExamplePix("page-ja-2col");
    const int32_t w = pixGetWidth(pix.get()), h = pixGetHeight(pix.get());
    PixPtr down(pixRotate180(nullptr, pix.get()));
    WritePix("upright.png", pix.get(), IFF_PNG);
    WritePix("down.png", down.get(), IFF_PNG);
    const Result up = Run({"upright.png", "--trace", "u.json"});
    ASSERT_EQ(up.status, 0);
    EXPECT_TRUE(up.errLines.empty());
    EXPECT_EQ(ReadFile(Path("u.json")).find("turn"), std::string::npos);
    ASSERT_GT(Lines(up.out).size(), 5u);
    const Result back = Run({"down.png", "--trace", "d.json"});
    ASSERT_EQ(back.status, 0);
    EXPECT_TRUE(back.errLines.empty());
    EXPECT_EQ(ReadFile(Path("d.json")).rfind("{\n\"turn\":180,\n", 0), 0u);
    EXPECT_EQ(Sorted(back.out), HalfTurned(up.out, w, h));
    const Result kept = Run({"down.png", "--no-rotate", "--trace", "k.json"});
    ASSERT_EQ(kept.status, 0);
    EXPECT_EQ(ReadFile(Path("k.json")).find("turn"), std::string::npos);
    EXPECT_NE(Sorted(kept.out), Sorted(back.out));

    // The example's layout, turned with the page.
    PageLayout layout;
    std::string why;
    ASSERT_TRUE(ReadLayoutFile(kExamples + "page-ja-2col.layout.json", &layout, &why)) << why;
    PageLayout turned;
    for (auto b = layout.blocks.rbegin(); b != layout.blocks.rend(); ++b) {
        LayoutBlock block;
        block.left = w - b->right;
        block.right = w - b->left;
        for (auto l = b->lines.rbegin(); l != b->lines.rend(); ++l) {
            LayoutLine line;
            line.top = h - 1 - l->bottom;
            line.bottom = h - 1 - l->top;
            block.lines.push_back(line);
        }
        turned.blocks.push_back(block);
    }
    Write("down.json", LayoutToJson(turned));
    const Result given = Run({"upright.png", "--layout", kExamples + "page-ja-2col.layout.json"});
    const Result givenBack = Run({"down.png", "--layout", "down.json", "--trace", "g.json"});
    ASSERT_EQ(givenBack.status, 0);
    EXPECT_EQ(ReadFile(Path("g.json")).rfind("{\n\"turn\":180,\n", 0), 0u);
    EXPECT_EQ(Sorted(givenBack.out), HalfTurned(given.out, w, h));
    const Result exact = Run({"down.png", "--layout", "down.json", "--exact", "--trace", "e.json"});
    ASSERT_EQ(exact.status, 0);
    EXPECT_EQ(ReadFile(Path("e.json")).find("turn"), std::string::npos);

    // No Latin at all: the full stops alone turn it back. One line whose few
    // marks and letters lean that way: a warning.
    PixPtr none = ExamplePix("page-zh-nolatin");
    PixPtr noneDown(pixRotate180(nullptr, none.get()));
    WritePix("none.png", noneDown.get(), IFF_PNG);
    const Result marks = Run({"none.png", "--trace", "s.json"});
    ASSERT_EQ(marks.status, 0);
    EXPECT_TRUE(marks.errLines.empty());
    EXPECT_EQ(ReadFile(Path("s.json")).rfind("{\n\"turn\":180,\n", 0), 0u);
    PixPtr ja = ExamplePix("page-ja");
    BOX *second = boxCreate(0, 150, pixGetWidth(ja.get()), 70);  // the page's second line
    PixPtr line(pixClipRectangle(ja.get(), second, nullptr));
    boxDestroy(&second);
    PixPtr lineDown(pixRotate180(nullptr, line.get()));
    WritePix("ja.png", lineDown.get(), IFF_PNG);
    const Result unsure = Run({"ja.png", "--trace", "z.json"});
    ASSERT_EQ(unsure.status, 0);
    EXPECT_EQ(ReadFile(Path("z.json")).find("turn"), std::string::npos);
    ASSERT_EQ(unsure.errLines.size(), 1u);
    EXPECT_EQ(unsure.errLines[0].rfind("engblock: warning: ja.png: the page may be upside down (", 0), 0u)
        << unsure.errLines[0];
}

// A page whose text is far larger than the engine's, with no layout given,
// is scaled down before the engine (both modes) and its rectangles come
// back on the page as read: here the example page drawn twice its size
// gives the example's rectangles, doubled. With a layout given it goes to
// the engine as it is, and a page of ordinary text is never scaled.
TEST_F(PagesTool, LargeTextIsScaledToTheEnginesSizeWhenNoLayoutIsGiven) {
    PixPtr pix = ExamplePix("page-zh");
    PixPtr twice(pixExpandReplicate(pix.get(), 2));
    WritePix("twice.pbm", twice.get(), IFF_PNM);
    WritePix("twice.png", twice.get(), IFF_PNG);
    const Result small = Run({kExamples + "page-zh.pbm", "--trace", "s.json"});
    ASSERT_EQ(small.status, 0);
    EXPECT_EQ(ReadFile(Path("s.json")).find("scale"), std::string::npos);
    std::vector<std::string> doubled;
    for (const std::string &line : Lines(small.out)) {
        std::istringstream in(line);
        int32_t l, t, r, b;
        in >> l >> t >> r >> b;
        doubled.push_back(std::to_string(2 * l) + " " + std::to_string(2 * t) + " " + std::to_string(2 * r) + " " +
                          std::to_string(2 * b));
    }
    ASSERT_GT(doubled.size(), 3u);
    for (const char *file : {"twice.pbm", "twice.png"}) {
        SCOPED_TRACE(file);
        const Result big = Run({file, "--trace", "t.json"});
        ASSERT_EQ(big.status, 0);
        EXPECT_EQ(ReadFile(Path("t.json")).rfind("{\n\"scale\":0.", 0), 0u);
        const std::vector<std::string> got = Lines(big.out);
        ASSERT_EQ(got.size(), doubled.size()) << big.out;
        for (size_t i = 0; i < got.size(); ++i) {
            std::istringstream g(got[i]), w(doubled[i]);
            for (int k = 0; k < 4; ++k) {
                int32_t a = 0, b = 0;
                g >> a;
                w >> b;
                EXPECT_LE(abs(a - b), 4) << got[i] << " against " << doubled[i];
            }
        }
        const Result exact = Run({file, "--exact", "--trace", "e.json"});
        ASSERT_EQ(exact.status, 0);
        EXPECT_EQ(ReadFile(Path("e.json")).rfind("{\n\"scale\":0.", 0), 0u);
    }
    PageLayout layout;
    std::string why;
    ASSERT_TRUE(ReadLayoutFile(kExamples + "page-zh.layout.json", &layout, &why)) << why;
    for (LayoutBlock &b : layout.blocks) {
        b.left *= 2, b.right *= 2;
        for (LayoutLine &l : b.lines) l.top *= 2, l.bottom = 2 * l.bottom + 1;
    }
    Write("twice.json", LayoutToJson(layout));
    for (const char *mode : {"--exact", "--refine"}) {
        SCOPED_TRACE(mode);
        const Result given = Run({"twice.pbm", mode, "--layout", "twice.json", "--trace", "g.json"});
        ASSERT_EQ(given.status, 0);
        EXPECT_EQ(ReadFile(Path("g.json")).find("scale"), std::string::npos);
    }
}

// A grey page printed heavy (the example page's strokes grown by two
// pixels each side) is thinned before the engine when no layout is given,
// and the trace opens with how much; the light grey page, the heavy page
// as 1 bit and the heavy page with a layout are taken as they are.
TEST_F(PagesTool, HeavyGreyPrintIsThinnedWhenNoLayoutIsGiven) {
    PixPtr pix = ExamplePix("page-zh");
    PixPtr heavy(pixDilateBrick(nullptr, pix.get(), 5, 5));
    PixPtr light8(pixConvert1To8(nullptr, pix.get(), 255, 0));
    PixPtr heavy8(pixConvert1To8(nullptr, heavy.get(), 255, 0));
    WritePix("light.png", light8.get(), IFF_PNG);
    WritePix("heavy.png", heavy8.get(), IFF_PNG);
    WritePix("heavy1.png", heavy.get(), IFF_PNG);
    const Result thinned = Run({"heavy.png", "--trace", "t.json"});
    ASSERT_EQ(thinned.status, 0);
    EXPECT_EQ(ReadFile(Path("t.json")).rfind("{\n\"thin\":2,\n", 0), 0u);
    const Result exact = Run({"heavy.png", "--exact", "--trace", "e.json"});
    ASSERT_EQ(exact.status, 0);
    EXPECT_EQ(ReadFile(Path("e.json")).rfind("{\n\"thin\":2,\n", 0), 0u);
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"light.png"}, {"heavy1.png"},
          {"heavy.png", "--layout", kExamples + "page-zh.layout.json"},
          {"heavy.png", "--exact", "--layout", kExamples + "page-zh.layout.json"}}) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        std::vector<std::string> traced = args;
        traced.insert(traced.end(), {"--trace", "n.json"});
        ASSERT_EQ(Run(traced).status, 0);
        EXPECT_EQ(ReadFile(Path("n.json")).find("thin"), std::string::npos);
    }
}

}  // namespace
