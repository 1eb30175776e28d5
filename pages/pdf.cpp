/*
 * pdf.cpp - reading the pages of a PDF with Poppler.
 *
 *     Poppler           the library's global state made once, its messages silenced
 *     OpenDocument      the document from bytes, or the one-line reason it cannot be
 *     ScanProbe         an output device that draws nothing: it watches what a
 *                       page draws and keeps the page's one scan, decoded
 *       TakeBilevel, TakeGrey   1-bit and 8-bit one-component images as a Pix
 *       TakeGroup4      a Group 4 image through Leptonica's decoder
 *     DecodeGroup4      Group 4 data wrapped in a TIFF of one strip, decoded
 *     DrawPage          the page at a resolution, in grey, band by band
 *     ReadPdfPageInMemory    the scan when the page is one, else the drawing
 *
 * The page is first run through ScanProbe (content only: nothing is drawn,
 * no image but the first is decoded); only when it is not a scan taken as it
 * is does the page get drawn. Poppler's own document classes are used for
 * both, because its public interfaces say nothing of a page's images.
 */
#include "pages/pdf.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <leptonica/allheaders.h>

#include <poppler/GfxState.h>
#include <poppler/GlobalParams.h>
#include <poppler/OutputDev.h>
#include <poppler/Page.h>
#include <poppler/PDFDoc.h>
#include <poppler/SplashOutputDev.h>
#include <poppler/Stream.h>
#include <poppler/splash/SplashBitmap.h>

#include "engine/entry.h"

namespace engblock {
namespace pages {
namespace {

void SilentPoppler(ErrorCategory, Goffset, const char *) {}

/*
 * Poppler: its global parameters (font lookup, character maps) made once per
 * process, with its messages to standard error switched off.
 * Notes
 *   1. The initialiser is a function-local static, so the first readers on
 *      several threads wait for one another; Poppler guards its global state
 *      itself after that.
 *   2. Kept as is: the initialiser is never destroyed before exit, so a
 *      reader still running on another thread at exit keeps its state.
 *   3. The first graphics state Poppler makes also makes the colour profiles
 *      every later one shares, without a lock: two pages drawn at once on
 *      a fresh process could both make them and free one twice. One graphics
 *      state is made here, inside the initialiser, so they exist before any
 *      page is read.
 */
void Poppler() {
    static GlobalParamsIniter *initer = [] {
        auto *made = new GlobalParamsIniter(SilentPoppler);
        PDFRectangle box(0, 0, 1, 1);
        GfxState first(72, 72, &box, 0, true);
        return made;
    }();
    (void)initer;
}

/*
 * OpenDocument: the document over bytes (which must outlive it), or null
 * with *why set.
 * Notes
 *   1. A file with a broken cross-reference table is rebuilt by Poppler from
 *      its objects; that it was rebuilt is remembered, so that a document of
 *      no pages can be told from one whose pages were lost.
 */
std::unique_ptr<PDFDoc> OpenDocument(const std::string &bytes, std::string *why) {
    Poppler();
    // Shared with the document, which may rebuild its table later, while a
    // page is read.
    auto rebuilt = std::make_shared<bool>(false);
    auto *stream = new MemStream(bytes.data(), 0, static_cast<Goffset>(bytes.size()), Object(objNull));
    std::unique_ptr<PDFDoc> doc(new PDFDoc(stream, std::optional<GooString>(), std::optional<GooString>(), nullptr,
                                           [rebuilt] { *rebuilt = true; }));
    if (!doc->isOk()) {
        switch (doc->getErrorCode()) {
            case errEncrypted: *why = "encrypted PDF (it needs a password to open)"; break;
            default: *why = "damaged PDF (its cross-reference table or catalog cannot be read)"; break;
        }
        return nullptr;
    }
    if (doc->getNumPages() < 1) {
        *why = *rebuilt ? "damaged PDF (no page can be read)" : "PDF with no pages";
        return nullptr;
    }
    return doc;
}

bool Dark(GfxGray gray) { return colToDbl(gray) < 0.5; }

constexpr double kHalfPoint = 0.5;

void Put16(std::string *out, uint16_t v) {
    out->push_back(static_cast<char>(v & 0xFF));
    out->push_back(static_cast<char>(v >> 8));
}
void Put32(std::string *out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

/*
 * DecodeGroup4: the Group 4 data of an image of width x height as a 1 bpp
 * Pix whose 1 bits are the black runs; null when it cannot be decoded.
 * Notes
 *   1. The data is wrapped in a one-strip little-endian TIFF (white is 0)
 *      and read by Leptonica, whose decoder takes a third of the time of
 *      Poppler's: a scanned PDF then costs about what its pages as TIFF
 *      files cost.
 */
PixPtr DecodeGroup4(const std::vector<unsigned char> &data, int width, int height) {
    struct Tag {
        uint16_t tag, type;
        uint32_t value;
    };
    const uint16_t kShort = 3, kLong = 4;
    const uint32_t dataAt = 8;
    const Tag tags[] = {{256, kLong, static_cast<uint32_t>(width)},   // ImageWidth
                        {257, kLong, static_cast<uint32_t>(height)},  // ImageLength
                        {258, kShort, 1},                             // BitsPerSample
                        {259, kShort, 4},                             // Compression: CCITT T.6
                        {262, kShort, 0},                             // Photometric: white is 0
                        {273, kLong, dataAt},                         // StripOffsets
                        {277, kShort, 1},                             // SamplesPerPixel
                        {278, kLong, static_cast<uint32_t>(height)},  // RowsPerStrip
                        {279, kLong, static_cast<uint32_t>(data.size())}};  // StripByteCounts
    std::string tiff = "II";
    Put16(&tiff, 42);
    Put32(&tiff, static_cast<uint32_t>(dataAt + data.size() + (data.size() & 1)));
    tiff.append(reinterpret_cast<const char *>(data.data()), data.size());
    if (data.size() & 1) tiff.push_back('\0');  // the directory on a word boundary
    Put16(&tiff, static_cast<uint16_t>(sizeof tags / sizeof tags[0]));
    for (const Tag &t : tags) {
        Put16(&tiff, t.tag);
        Put16(&tiff, t.type);
        Put32(&tiff, 1);
        if (t.type == kShort) {
            Put16(&tiff, static_cast<uint16_t>(t.value));
            Put16(&tiff, 0);
        } else {
            Put32(&tiff, t.value);
        }
    }
    Put32(&tiff, 0);
    PixPtr pix(pixReadMemTiff(reinterpret_cast<const l_uint8 *>(tiff.data()), tiff.size(), 0));
    if (pix && (pixGetWidth(pix.get()) != width || pixGetHeight(pix.get()) != height || pixGetDepth(pix.get()) != 1))
        pix.reset();
    return pix;
}

/*
 * ScanProbe: watches one page being interpreted. It keeps the first image
 * drawn when that image lies upright over the whole page, and counts
 * whatever else is made visible.
 * Notes
 *   1. The page is interpreted at 72 dpi with y running down: the device
 *      space is the crop box, turned by the page's /Rotate, in points. An
 *      image fills the unit square, its first row at y = 1, so it is upright
 *      when its matrix is [a 0 0 d e f] with a > 0 and d < 0, and covers the
 *      page when its corners are the page's (FirstImage, note 2).
 *   2. Fills in white before the first image (a page's paper drawn under its
 *      scan) change nothing visible; any other fill, stroke, visible glyph,
 *      second image or masked image does, and the page is then drawn.
 *   3. The image is decoded while Poppler holds its stream (the call is its
 *      only chance): 1-bit and 8-bit images of one component here; another
 *      kind keeps only its resolution, at which the page is then drawn.
 */
class ScanProbe : public OutputDev {
public:
    bool upsideDown() override { return true; }
    bool useDrawChar() override { return true; }
    bool interpretType3Chars() override { return false; }
    bool needNonText() override { return true; }

    void startPage(int, GfxState *state, XRef *) override {
        pageWidth_ = state->getPageWidth();
        pageHeight_ = state->getPageHeight();
    }
    void stroke(GfxState *) override { ++marks_; }
    void fill(GfxState *state) override { FillMark(state); }
    void eoFill(GfxState *state) override { FillMark(state); }
    void drawChar(GfxState *state, double, double, double, double, double, double, CharCode, int, const Unicode *,
                  int) override {
        if ((state->getRender() & 3) != 3) ++marks_;  // 3 and 7: invisible, or a clip only
    }
    void drawImageMask(GfxState *state, Object *, Stream *str, int width, int height, bool invert, bool,
                       bool) override {
        if (!FirstImage(state, width, height)) return;
        GfxGray fill = 0;
        state->getFillGray(&fill);
        if (!Dark(fill)) {
            ++marks_;  // a light mask over white: drawn, not taken
            return;
        }
        // The mask paints where its sample is 0, or 1 when its decoding is inverted.
        TakeBilevel(str, width, height, invert ? 1 : 0);
    }
    void drawImage(GfxState *state, Object *, Stream *str, int width, int height, GfxImageColorMap *colorMap, bool,
                   const int *maskColors, bool) override {
        if (!FirstImage(state, width, height)) return;
        if (maskColors != nullptr) return;  // colour-keyed: drawn at the scan's resolution
        if (colorMap->getNumPixelComps() != 1) return;
        if (colorMap->getBits() == 1) {
            unsigned char zero = 0, one = 1;
            GfxGray g0 = 0, g1 = 0;
            colorMap->getGray(&zero, &g0);
            colorMap->getGray(&one, &g1);
            if (Dark(g0) != Dark(g1)) TakeBilevel(str, width, height, Dark(g0) ? 0 : 1);
        } else if (colorMap->getBits() == 8) {
            TakeGrey(str, width, height, colorMap);
        }
    }
    void drawMaskedImage(GfxState *, Object *, Stream *, int, int, GfxImageColorMap *, bool, Stream *, int, int, bool,
                         bool) override {
        ++marks_;
    }
    void drawSoftMaskedImage(GfxState *, Object *, Stream *, int, int, GfxImageColorMap *, bool, Stream *, int, int,
                             GfxImageColorMap *, bool) override {
        ++marks_;
    }

    // The first image drawn covers the page, in some orientation.
    bool Covered() const { return covers_; }
    // The page is one scan and nothing else visible.
    bool IsScan() const { return images_ == 1 && covers_ && marks_ == 0; }
    bool Decoded() const { return pix_ != nullptr; }
    PixPtr TakePix() { return std::move(pix_); }
    double dpiX() const { return dpiX_; }
    double dpiY() const { return dpiY_; }

private:
    void FillMark(GfxState *state) {
        GfxGray gray = 0;
        state->getFillGray(&gray);
        if (images_ == 0 && colToByte(gray) == 255) return;
        ++marks_;
    }

    /*
     * FirstImage: counts the image; true when it is the first and lies
     * upright over the whole page, to be decoded.
     * Notes
     *   1. A first image over the whole page turned by a multiple of 90° or
     *      flipped still gives the page its resolution: image x runs along
     *      (a, b), image y along (c, d).
     *   2. The image covers the page when each edge is the page's to within
     *      one image pixel or half a point, whichever is more: writers that
     *      give the page's box in whole points (Leptonica's among them) make
     *      it up to half a point larger or smaller than the scan.
     */
    bool FirstImage(GfxState *state, int width, int height) {
        if (++images_ != 1 || width <= 0 || height <= 0) return false;
        const double *m = state->getCTM();
        const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5];
        const double tiny = 1e-6 * (fabs(a) + fabs(b) + fabs(c) + fabs(d));
        const bool straight = fabs(b) <= tiny && fabs(c) <= tiny && fabs(a) > tiny && fabs(d) > tiny;
        const bool quarter = fabs(a) <= tiny && fabs(d) <= tiny && fabs(b) > tiny && fabs(c) > tiny;
        if (!straight && !quarter) return false;
        // The image's extent on the page and its pixel there.
        const double left = std::min({e, e + a, e + c, e + a + c}), right = std::max({e, e + a, e + c, e + a + c});
        const double top = std::min({f, f + b, f + d, f + b + d}), bottom = std::max({f, f + b, f + d, f + b + d});
        const double across = straight ? fabs(a) / width : fabs(c) / height;
        const double down = straight ? fabs(d) / height : fabs(b) / width;
        const double slackX = std::max(across, kHalfPoint) + 1e-3, slackY = std::max(down, kHalfPoint) + 1e-3;
        if (fabs(left) > slackX || fabs(right - pageWidth_) > slackX || fabs(top) > slackY ||
            fabs(bottom - pageHeight_) > slackY)
            return false;
        covers_ = true;
        dpiX_ = 72.0 / across;
        dpiY_ = 72.0 / down;
        return straight && a > 0 && d < 0;
    }

    /*
     * TakeBilevel: a 1-bit image as a 1 bpp Pix, ink where the sample is
     * inkBit.
     * Notes
     *   1. Rows are packed, most significant bit first, each from a whole
     *      byte, as PBM rows are: they are read straight into a page. A
     *      stream that ends early leaves its last rows paper, as a drawing
     *      of it would.
     */
    void TakeBilevel(Stream *str, int width, int height, int inkBit) {
        if (width > kMaxPageSide || height > kMaxPageSide) return;
        if (TakeGroup4(str, width, height, inkBit)) return;
        PageImage page = BlankPage(width, height);
        const int64_t stride = PageStride(width);
        str->reset();
        for (int y = 0; y < height; ++y) {
            uint8_t *row = page.bits.data() + y * stride;
            const int got = str->doGetChars(static_cast<int>(stride), row);
            if (got < stride) {
                memset(row + got, inkBit == 1 ? 0 : 0xFF, static_cast<size_t>(stride - got));
                for (int rest = y + 1; rest < height; ++rest)
                    memset(page.bits.data() + rest * stride, inkBit == 1 ? 0 : 0xFF, static_cast<size_t>(stride));
                break;
            }
        }
        str->close();
        if (inkBit == 0)
            for (uint8_t &byte : page.bits) byte = static_cast<uint8_t>(~byte);
        // The pad bits past the last column are no ink.
        if (width % 8 != 0) {
            const uint8_t keep = static_cast<uint8_t>(0xFF << (8 - width % 8));
            for (int y = 0; y < height; ++y) page.bits[static_cast<size_t>(y * stride + stride - 1)] &= keep;
        }
        pix_ = PixFromPage(page);
    }

    /*
     * TakeGroup4: a Group 4 image (the scanner's and the fax's) decoded by
     * Leptonica; false, the stream untouched, for any other.
     * Notes
     *   1. The parameters are read from the image's own dictionary (full or
     *      inline names), not from Poppler's decoder, whose class it does not
     *      export; CCITTFaxDecode must be the last (or the only) filter.
     *   2. A black run decodes to sample 0, or to 1 under BlackIs1; the
     *      image is ink where its sample is inkBit, so black runs are ink
     *      when the two agree and paper otherwise.
     *   3. Byte-aligned rows and a width other than the image's are left to
     *      Poppler's own decoder, as is data Leptonica cannot decode.
     */
    bool TakeGroup4(Stream *str, int width, int height, int inkBit) {
        if (str->getKind() != strCCITTFax) return false;
        Dict *dict = str->getDict();
        if (dict == nullptr) return false;
        // The last filter decodes last: its input is the stream before it.
        Object filter = dict->lookup("Filter");
        if (filter.isNull()) filter = dict->lookup("F");
        Object parms = dict->lookup("DecodeParms");
        if (parms.isNull()) parms = dict->lookup("DP");
        if (filter.isArray() && filter.arrayGetLength() > 0) {
            const int last = filter.arrayGetLength() - 1;
            parms = parms.isArray() && parms.arrayGetLength() == last + 1 ? parms.arrayGet(last) : Object(objNull);
            filter = filter.arrayGet(last);
        }
        if (!filter.isName("CCITTFaxDecode") && !filter.isName("CCF")) return false;
        int k = 0, columns = 1728;
        bool blackIs1 = false, byteAlign = false;
        if (parms.isDict()) {
            Object v = parms.dictLookup("K");
            if (v.isInt()) k = v.getInt();
            v = parms.dictLookup("Columns");
            if (v.isInt()) columns = v.getInt();
            v = parms.dictLookup("BlackIs1");
            if (v.isBool()) blackIs1 = v.getBool();
            v = parms.dictLookup("EncodedByteAlign");
            if (v.isBool()) byteAlign = v.getBool();
        } else if (!parms.isNull()) {
            return false;
        }
        if (k >= 0 || byteAlign || columns != width) return false;
        Stream *raw = str->getNextStream();
        if (raw == nullptr) return false;
        const std::vector<unsigned char> data = raw->toUnsignedChars();
        raw->close();
        PixPtr pix = DecodeGroup4(data, width, height);
        if (!pix) return false;
        const int blackSample = blackIs1 ? 1 : 0;
        if (blackSample != inkBit) pixInvert(pix.get(), pix.get());
        pix_ = std::move(pix);
        return true;
    }

    // An 8-bit image of one component (grey, an indexed palette, a calibrated
    // grey) as 8 bpp grey, through the image's own colour mapping.
    void TakeGrey(Stream *str, int width, int height, GfxImageColorMap *colorMap) {
        if (width > kMaxPageSide || height > kMaxPageSide) return;
        uint8_t level[256];
        for (int v = 0; v < 256; ++v) {
            unsigned char sample = static_cast<unsigned char>(v);
            GfxGray gray = 0;
            colorMap->getGray(&sample, &gray);
            level[v] = colToByte(gray);
        }
        PixPtr pix(pixCreate(width, height, 8));
        if (!pix) return;
        std::vector<uint8_t> row(static_cast<size_t>(width));
        l_uint32 *data = pixGetData(pix.get());
        const l_int32 wpl = pixGetWpl(pix.get());
        str->reset();
        for (int y = 0; y < height; ++y) {
            // A stream that ends early leaves the rest paper.
            const int got = std::max(0, str->doGetChars(width, row.data()));
            l_uint32 *line = data + static_cast<int64_t>(y) * wpl;
            for (int x = 0; x < width; ++x) SET_DATA_BYTE(line, x, x < got ? level[row[static_cast<size_t>(x)]] : 255);
        }
        str->close();
        pix_ = std::move(pix);
    }

    double pageWidth_ = 0, pageHeight_ = 0;
    int images_ = 0;
    int marks_ = 0;
    bool covers_ = false;
    double dpiX_ = 0, dpiY_ = 0;
    PixPtr pix_;
};

// The side of a page of `points` at dpi, in whole pixels, as Poppler sizes it.
int64_t PixelsAt(double points, double dpi) { return static_cast<int64_t>(points * dpi / 72.0 + 0.5); }

// Grey bytes drawn at once: a taller page is drawn in bands of this size.
constexpr int64_t kBandBytes = 64 << 20;

/*
 * DrawPage: page `number` (from 1) drawn at dpiX x dpiY into an 8 bpp Pix,
 * 255 paper.
 * Notes
 *   1. Text and shapes are antialiased, as a scanner's grey page is.
 *   2. Each band is drawn as a slice of the page, which interprets the page
 *      again: a page of one band (A4 up to 1200 dpi) is interpreted once.
 */
PixPtr DrawPage(PDFDoc *doc, int number, double dpiX, double dpiY, int64_t width, int64_t height, std::string *why) {
    PixPtr pix(pixCreate(static_cast<l_int32>(width), static_cast<l_int32>(height), 8));
    if (!pix) {
        *why = "out of memory for the page";
        return pix;
    }
    SplashColor paper;
    paper[0] = 255;
    SplashOutputDev out(splashModeMono8, 4, false, paper);
    out.setFontAntialias(true);
    out.setVectorAntialias(true);
    out.startDoc(doc);
    const int64_t bandRows = std::max<int64_t>(1, kBandBytes / width);
    l_uint32 *data = pixGetData(pix.get());
    const l_int32 wpl = pixGetWpl(pix.get());
    for (int64_t top = 0; top < height; top += bandRows) {
        const int64_t rows = std::min(bandRows, height - top);
        doc->displayPageSlice(&out, number, dpiX, dpiY, 0, false, true, false, 0, static_cast<int>(top),
                              static_cast<int>(width), static_cast<int>(rows));
        SplashBitmap *bitmap = out.getBitmap();
        if (bitmap == nullptr || bitmap->getWidth() < 1 || bitmap->getHeight() < 1) {
            *why = "cannot draw page " + std::to_string(number - 1);
            return PixPtr();
        }
        const int64_t w = std::min<int64_t>(width, bitmap->getWidth());
        const int64_t h = std::min<int64_t>(rows, bitmap->getHeight());
        const uint8_t *src = bitmap->getDataPtr();
        for (int64_t y = 0; y < h; ++y) {
            l_uint32 *line = data + (top + y) * wpl;
            const uint8_t *from = src + y * bitmap->getRowSize();
            for (int64_t x = 0; x < w; ++x) SET_DATA_BYTE(line, x, from[x]);
        }
    }
    return pix;
}

}  // namespace

bool LooksLikePdf(const void *data, size_t size) { return size >= 5 && memcmp(data, "%PDF-", 5) == 0; }

bool CountPdfPagesInMemory(const std::string &bytes, const std::string &name, int *count, std::string *error) {
    std::string why;
    std::unique_ptr<PDFDoc> doc = OpenDocument(bytes, &why);
    if (!doc) {
        *error = name + ": " + why;
        return false;
    }
    *count = doc->getNumPages();
    return true;
}

bool CountPdfPages(const std::string &path, int *count, std::string *error) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes, error)) return false;
    return CountPdfPagesInMemory(bytes, path, count, error);
}

/*
 * ReadPdfPageInMemory: the page's scan, or the page drawn.
 * Notes
 *   1. The resolution is checked before anything is drawn; the size limit
 *      is checked on the size the page would have, so a huge crop box is
 *      refused without its pixels being made.
 *   2. A scan whose image could not be decoded here (several components,
 *      2, 4 or 16 bits, a colour key) is drawn at its own resolution, where
 *      one image pixel is one page pixel.
 */
bool ReadPdfPageInMemory(const std::string &bytes, const std::string &name, int index, const PdfOptions &how,
                         PdfPage *page, std::string *error) {
    QuietLeptonica();
    if (how.dpi < kMinPdfDpi || how.dpi > kMaxPdfDpi) {
        *error = name + ": resolution " + std::to_string(how.dpi) + " dpi out of range (" +
                 std::to_string(kMinPdfDpi) + " to " + std::to_string(kMaxPdfDpi) + ")";
        return false;
    }
    std::string why;
    std::unique_ptr<PDFDoc> doc = OpenDocument(bytes, &why);
    if (!doc) {
        *error = name + ": " + why;
        return false;
    }
    const int pages = doc->getNumPages();
    if (index < 0 || index >= pages) {
        *error = name + ": has only " + std::to_string(pages) + (pages == 1 ? " page" : " pages");
        return false;
    }
    const int number = index + 1;
    if (doc->getPage(number) == nullptr) {
        *error = name + ": damaged PDF (page " + std::to_string(index) + " cannot be read)";
        return false;
    }
    double dpiX = how.dpi, dpiY = how.dpi;
    if (how.embeddedImages) {
        ScanProbe probe;
        doc->displayPage(&probe, number, 72, 72, 0, false, true, false);
        if (probe.Covered()) {
            dpiX = probe.dpiX();
            dpiY = probe.dpiY();
        }
        if (probe.IsScan() && probe.Decoded()) {
            page->pix = probe.TakePix();
            page->dpiX = dpiX;
            page->dpiY = dpiY;
            page->embedded = true;
            return true;
        }
    }
    double widthPoints = doc->getPageCropWidth(number), heightPoints = doc->getPageCropHeight(number);
    if (doc->getPageRotate(number) % 180 != 0) std::swap(widthPoints, heightPoints);
    const int64_t width = PixelsAt(widthPoints, dpiX), height = PixelsAt(heightPoints, dpiY);
    if (width > kMaxPageSide || height > kMaxPageSide) {
        *error = name + ": " + kPageTooLarge + " at " + std::to_string(static_cast<int>(dpiX + 0.5)) + " dpi";
        return false;
    }
    if (width < 1 || height < 1) {
        *error = name + ": damaged PDF (page " + std::to_string(index) + " has no area)";
        return false;
    }
    PixPtr pix = DrawPage(doc.get(), number, dpiX, dpiY, width, height, &why);
    if (!pix) {
        *error = name + ": " + why;
        return false;
    }
    page->pix = std::move(pix);
    page->dpiX = dpiX;
    page->dpiY = dpiY;
    page->embedded = false;
    return true;
}

bool ReadPdfPage(const std::string &path, int index, const PdfOptions &how, PdfPage *page, std::string *error) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes, error)) return false;
    return ReadPdfPageInMemory(bytes, path, index, how, page, error);
}

bool ReadPdfPageBinarised(const std::string &path, int index, const PdfOptions &how, const Binarisation &binarise,
                          PageImage *page, double *dpiX, double *dpiY, std::string *error) {
    PdfPage read;
    if (!ReadPdfPage(path, index, how, &read, error)) return false;
    PixPtr binary = BinarisePix(read.pix.get(), binarise);
    std::string why;
    if (!binary || !PageFromPix(binary.get(), page, &why)) {
        *error = path + ":" + std::to_string(index) + ": cannot binarise the page";
        return false;
    }
    if (dpiX != nullptr) *dpiX = read.dpiX;
    if (dpiY != nullptr) *dpiY = read.dpiY;
    return true;
}

}  // namespace pages
}  // namespace engblock
