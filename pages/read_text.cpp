/*
 * read_text.cpp - one rectangle read as a line of Latin text.
 *
 *     TesseractReader   the engine over Tesseract's C interface
 *       Cut             the rectangle with a margin of paper, as Tesseract wants it
 *       HasInk          whether there is anything to read
 *       Read            page segmentation mode 7, then the words and the line
 *     LineReader::Open  the reader, or why this build has none
 *     ReadRectangles    rectangles gathered into the lines read, words given back
 *       SameLine, Gather, Owner
 *
 * Built with ENGBLOCK_HAVE_TESSERACT when CMake found Tesseract through
 * pkg-config; without it Open says so and nothing else is compiled.
 */
#include "pages/read_text.h"

#if ENGBLOCK_HAVE_TESSERACT
#include <tesseract/capi.h>
#endif
#include <leptonica/allheaders.h>

#include <stdint.h>

#include <algorithm>

#include "pages/crop.h"
#include "pages/pix_page.h"

namespace engblock {
namespace pages {

#if ENGBLOCK_HAVE_TESSERACT
const bool kReadTextBuilt = true;
#else
const bool kReadTextBuilt = false;
#endif
const char kNoReaderReason[] =
    "this build cannot read text: it was made without Tesseract (Debian's libtesseract-dev and tesseract-ocr-eng)";

#if ENGBLOCK_HAVE_TESSERACT
namespace {

std::string Trimmed(const char *text) {
    std::string s = text == nullptr ? "" : text;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return s.substr(b);
}

class TesseractReader : public LineReader {
public:
    TesseractReader() : api_(TessBaseAPICreate()) {}
    ~TesseractReader() override {
        if (api_ != nullptr) {
            TessBaseAPIEnd(api_);
            TessBaseAPIDelete(api_);
        }
    }

    bool Init(std::string *error) {
        if (api_ == nullptr) {
            *error = "cannot start Tesseract (out of memory)";
            return false;
        }
        // Tesseract's warnings (an estimated resolution, an empty page) would
        // go to standard error; the tool reports its own.
        TessBaseAPISetVariable(api_, "debug_file", "/dev/null");
        if (TessBaseAPIInit3(api_, nullptr, "eng") != 0) {
            *error = "cannot load Tesseract's eng model (Debian package tesseract-ocr-eng)";
            return false;
        }
        TessBaseAPISetPageSegMode(api_, tesseract::PSM_SINGLE_LINE);
        return true;
    }

    /*
     * Read: the cut rectangle, recognised.
     * Notes
     *   1. Word boxes come back in the cut's coordinates and are moved by
     *      the cut's corner on the page.
     *   2. A rectangle in which Tesseract finds no word reads as "" with
     *      confidence 0.
     */
    bool Read(Pix *page, const Box &box, int dpi, ReadLine *line, std::string *error) override {
        *line = ReadLine();
        const Box b{std::max(0, box.left), std::max(0, box.top), std::min<int32_t>(pixGetWidth(page), box.right),
                    std::min<int32_t>(pixGetHeight(page), box.bottom)};
        if (b.right <= b.left || b.bottom <= b.top) return true;
        int32_t cutLeft = 0, cutTop = 0;
        PixPtr cut = Cut(page, b, &cutLeft, &cutTop);
        if (!cut) {
            *error = "cannot cut the rectangle from the page (out of memory)";
            return false;
        }
        if (!HasInk(cut.get())) return true;
        TessBaseAPISetImage2(api_, cut.get());
        TessBaseAPISetSourceResolution(api_, dpi > 0 ? dpi : 300);
        if (TessBaseAPIRecognize(api_, nullptr) != 0) {
            TessBaseAPIClear(api_);
            *error = "Tesseract could not read the rectangle";
            return false;
        }
        TessResultIterator *it = TessBaseAPIGetIterator(api_);
        if (it != nullptr) {
            const TessPageIterator *pit = TessResultIteratorGetPageIteratorConst(it);
            do {
                char *text = TessResultIteratorGetUTF8Text(it, tesseract::RIL_WORD);
                int l = 0, t = 0, r = 0, bo = 0;
                if (text != nullptr && TessPageIteratorBoundingBox(pit, tesseract::RIL_WORD, &l, &t, &r, &bo)) {
                    ReadWord w;
                    w.text = Trimmed(text);
                    w.conf = TessResultIteratorConfidence(it, tesseract::RIL_WORD);
                    w.box = Box{l + cutLeft, t + cutTop, r + cutLeft, bo + cutTop};
                    if (!w.text.empty()) line->words.push_back(w);
                }
                if (text != nullptr) TessDeleteText(text);
            } while (TessResultIteratorNext(it, tesseract::RIL_WORD));
            TessResultIteratorDelete(it);
        }
        for (size_t i = 0; i < line->words.size(); ++i) line->text += (i == 0 ? "" : " ") + line->words[i].text;
        line->conf = line->words.empty() ? 0.0f : static_cast<float>(TessBaseAPIMeanTextConf(api_));
        TessBaseAPIClear(api_);
        return true;
    }

private:
    /*
     * HasInk: some pixel of the cut is ink: set in 1 bpp, darker than mid
     * grey otherwise.
     * Notes
     *   1. Tesseract given paper alone in single-line mode may still answer
     *      a word or two; a rectangle with no ink reads as nothing instead.
     */
    static bool HasInk(Pix *cut) {
        if (pixGetDepth(cut) == 1) {
            l_int32 empty = 1;
            return pixZero(cut, &empty) == 0 && empty == 0;
        }
        PixPtr grey(pixConvertTo8(cut, 0));
        l_int32 darkest = 255;
        return grey && pixGetExtremeValue(grey.get(), 1, L_SELECT_MIN, nullptr, nullptr, nullptr, &darkest) == 0 &&
               darkest < 128;
    }

    /*
     * Cut: the box with a margin of paper a quarter of its height wide on
     * every side (at least 4 pixels), in the page's own depth.
     * Notes
     *   1. Tesseract finds a line's baseline and x-height from the ink and
     *      the paper around it: ink touching the cut's edge reads worse. The
     *      margin is new paper (CutRectangle), so the neighbouring ideographs
     *      stay out of it.
     *   2. A 1 bpp page (1 = ink) is given to Tesseract as is: Leptonica's
     *      1 is black, which is what Tesseract takes too.
     */
    static PixPtr Cut(Pix *page, const Box &b, int32_t *left, int32_t *top) {
        return CutRectangle(page, b, std::max<int32_t>(4, (b.bottom - b.top) / 4), left, top);
    }

    TessBaseAPI *api_;
};

}  // namespace

std::unique_ptr<LineReader> LineReader::Open(std::string *error) {
    QuietLeptonica();
    std::unique_ptr<TesseractReader> reader(new TesseractReader());
    if (!reader->Init(error)) return nullptr;
    return reader;
}

#else

std::unique_ptr<LineReader> LineReader::Open(std::string *error) {
    *error = kNoReaderReason;
    return nullptr;
}

#endif

namespace {

int32_t Height(const Box &b) { return b.bottom - b.top; }

// Their rows overlap by half the lower one's height, and the gap between
// them is under half the taller one's height.
bool Close(const Box &a, const Box &b) {
    const int32_t rows = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    if (2 * rows < std::min(Height(a), Height(b))) return false;
    const int32_t gap = std::max(a.left, b.left) - std::min(a.right, b.right);
    return 2 * gap < std::max(Height(a), Height(b));
}

Box Union(const Box &a, const Box &b) {
    return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Groups of rectangle indexes read as one line: runs of close rectangles
// in left-to-right order, found by joining each to every close one.
std::vector<std::vector<size_t>> Gather(const std::vector<Box> &boxes) {
    std::vector<size_t> group(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) group[i] = i;
    const auto root = [&group](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (Close(boxes[i], boxes[j])) group[root(j)] = root(i);
    std::vector<std::vector<size_t>> groups;
    std::vector<long> at(boxes.size(), -1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const size_t r = root(i);
        if (at[r] < 0) {
            at[r] = static_cast<long>(groups.size());
            groups.emplace_back();
        }
        groups[static_cast<size_t>(at[r])].push_back(i);
    }
    return groups;
}

int64_t Overlap(const Box &a, const Box &b) {
    const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The member of the group the word overlaps most, else the nearest by
// columns.
size_t Owner(const std::vector<Box> &boxes, const std::vector<size_t> &members, const Box &word) {
    size_t best = members[0];
    int64_t bestOverlap = -1, bestGap = INT64_MAX;
    for (const size_t i : members) {
        const int64_t overlap = Overlap(boxes[i], word);
        const int64_t gap = std::max<int64_t>(0, std::max(boxes[i].left, word.left) - std::min(boxes[i].right, word.right));
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
            bestOverlap = overlap;
            bestGap = gap;
            best = i;
        }
    }
    return best;
}

}  // namespace

bool ReadRectangles(LineReader *reader, Pix *page, const std::vector<Box> &boxes, int dpi,
                    std::vector<ReadLine> *lines, std::string *error) {
    lines->assign(boxes.size(), ReadLine());
    for (const std::vector<size_t> &members : Gather(boxes)) {
        Box span = boxes[members[0]];
        for (const size_t i : members) span = Union(span, boxes[i]);
        ReadLine read;
        if (!reader->Read(page, span, dpi, &read, error)) return false;
        for (const ReadWord &w : read.words) (*lines)[Owner(boxes, members, w.box)].words.push_back(w);
    }
    for (ReadLine &line : *lines) {
        double sum = 0;
        for (size_t i = 0; i < line.words.size(); ++i) {
            line.text += (i == 0 ? "" : " ") + line.words[i].text;
            sum += line.words[i].conf;
        }
        line.conf = line.words.empty() ? 0.0f : static_cast<float>(sum / line.words.size());
    }
    return true;
}

}  // namespace pages
}  // namespace engblock
