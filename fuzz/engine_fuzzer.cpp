/*
 * engine_fuzzer.cpp - any page and any layout through the whole engine.
 *
 *     Reader                  the input as a stream of bytes (zeros past its end)
 *     DecodeSide / DecodeSize the page size: small, thin and very long, or just
 *                             above the widest page the engine takes
 *     DecodeCoordinate        a layout value: near the page, far off, or at an int32 limit
 *     DecodeLayout            blocks with skip flags, lines one by one or in bulk
 *     DrawPage                the page's pixels: raw bits, blank, full, stripes,
 *                             blobs, or typeset glyph rows with lines to match
 *     HoldRecognizer          one reference to the recognizer beside the program
 *     LLVMFuzzerTestOneInput  the page in a moveable handle, FindEngBlocks with no
 *                             recognizer, then GetEngBlock, then the refined mode,
 *                             every promise checked
 *
 * Input: a 7-byte header (surface flags, failure choice, width, height, page
 * mode), the layout, and the rest of the bytes as page data. Most pages are
 * small, so that a call takes well under a millisecond and the fuzzer runs
 * thousands of inputs a second. The checks are
 * those of checked_call.h; a failed one aborts.
 */
#include <dlfcn.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "checked_call.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"

using namespace engblock;

namespace {

constexpr int32_t kSmallSide = 128;   // most pages: at most this each way
constexpr int32_t kThinSide = 8;      // the short side of a very long page
constexpr size_t kMaxLines = 6500;
// The layout's line boxes, clipped to the page, cover at most this many
// pixels in all: a call's cost grows with that area (labelling's shape test
// reads every pixel of every cell; under the sanitizers noise costs about
// 0.4 microseconds a pixel). A long page may have more, for lines that run
// its whole length, and keeps its noise near its start (DrawPage).
constexpr int64_t kMaxLineArea = int64_t{1} << 16;
constexpr int64_t kMaxLongLineArea = int64_t{1} << 20;
constexpr int32_t kLongNoise = 4096;

class Reader {
public:
    Reader(const uint8_t *data, size_t size) : data_(data), size_(size), at_(0) {}
    uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t U16() { return static_cast<uint16_t>(U8() | (U8() << 8)); }
    uint32_t U32() { return static_cast<uint32_t>(U16()) | (static_cast<uint32_t>(U16()) << 16); }
    const uint8_t *Rest() const { return data_ + at_; }
    size_t RestSize() const { return size_ - at_; }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_;
};

/*
 * DecodeCoordinate: one layout value for a page side of `side` pixels.
 * Notes
 *   1. Half of the values land near the page (16 pixels either side of it),
 *      where the cells are; the rest are far beyond it, negative, at either
 *      int32 limit, or any 32-bit value.
 */
int32_t DecodeCoordinate(Reader *in, int32_t side) {
    const uint8_t tag = in->U8();
    const uint16_t v = in->U16();
    switch (tag % 10) {
        case 5: return -static_cast<int32_t>(v);
        case 6: return side + v;
        case 7: return INT32_MAX - (v % 64);
        case 8: return INT32_MIN + (v % 64);
        case 9: return static_cast<int32_t>((static_cast<uint32_t>(v) << 16) | in->U16());
        default: return static_cast<int32_t>(v % (side + 32)) - 16;
    }
}

enum class SideClass { Small, Long, TooLong };

/*
 * DecodeSide: one page side from its 16-bit header field.
 * Notes
 *   1. Values below 0xF000 (nearly all, and every small seed) give 1 to
 *      kSmallSide; 0xF000 to 0xFFBF a long side of 1 to kMaxPageSide (65535),
 *      with the field's low bits spread over the range and its top reached;
 *      0xFFC0 and above a side just beyond kMaxPageSide, which the engine
 *      must refuse (null) without reading the page.
 */
int32_t DecodeSide(uint16_t field, SideClass *kind) {
    if (field < 0xF000) {
        *kind = SideClass::Small;
        return 1 + field % kSmallSide;
    }
    if (field < 0xFFC0) {
        *kind = SideClass::Long;
        const int32_t step = field - 0xF000;  // 0 .. 0x0FBF
        return step == 0x0FBF ? kMaxPageSide : 1 + step * 16 + (step & 15);
    }
    *kind = SideClass::TooLong;
    return kMaxPageSide + 1 + (field - 0xFFC0);
}

/*
 * DecodeSize: the page's width and height.
 * Notes
 *   1. A page with a long side (or one beyond the limit) is thin: its other
 *      side is 1 to kThinSide, so that even at 65535 pixels it is a few
 *      kilobytes and a call stays fast.
 */
void DecodeSize(Reader *in, int32_t *width, int32_t *height) {
    SideClass widthKind, heightKind;
    *width = DecodeSide(in->U16(), &widthKind);
    *height = DecodeSide(in->U16(), &heightKind);
    if (widthKind != SideClass::Small)
        *height = 1 + (*height - 1) % kThinSide;
    else if (heightKind != SideClass::Small)
        *width = 1 + (*width - 1) % kThinSide;
}

int32_t Saturate(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}

// The length of low..high (high exclusive) inside 0..side.
int64_t Overlap(int64_t low, int64_t high, int32_t side) {
    const int64_t from = low < 0 ? 0 : low, to = high > side ? side : high;
    return to > from ? to - from : 0;
}

// The pixels of a line box of block inside the page (the bottom is its last row).
int64_t LineArea(const LayoutBlock &block, const LayoutLine &line, int32_t width, int32_t height) {
    return Overlap(block.left, block.right, width) * Overlap(line.top, static_cast<int64_t>(line.bottom) + 1, height);
}

using BlockSpec = LayoutBlock;

/*
 * DecodeLayout: 1 to 6 blocks, with at most kMaxLines lines in all and at
 * most kMaxLineArea (kMaxLongLineArea on a long page) pixels of line boxes
 * on the page.
 * Notes
 *   1. About one block in eight is skipped, with any non-zero 16-bit flag.
 *   2. A line-count byte of 0xF0 or more asks for 400 to 6400 lines in bulk, at a fixed step (which may be 0 or negative) and of one height
 *      (which may be negative), so that pages with more than 256 and more
 *      than 5000 lines are reached. A bulk line is at most 9 rows, and a
 *      layout at most 6500 lines and kMaxLineArea pixels of line boxes on the
 *      page (a line past either is dropped, with the rest of its block's):
 *      the cost of a call grows with both, and bulk blocks are kept rare (one
 *      count byte in sixteen) for the same reason.
 */
std::vector<BlockSpec> DecodeLayout(Reader *in, int32_t width, int32_t height) {
    std::vector<BlockSpec> blocks(1 + in->U8() % 6);
    size_t lines = 0;
    int64_t area = 0;
    const int64_t maxArea = width > kSmallSide || height > kSmallSide ? kMaxLongLineArea : kMaxLineArea;
    // Adds a line while the layout has room for it; false once it has none.
    const auto add = [&](BlockSpec *block, LayoutLine line) {
        area += LineArea(*block, line, width, height);
        if (lines >= kMaxLines || area > maxArea) return false;
        block->lines.push_back(line);
        ++lines;
        return true;
    };
    for (BlockSpec &block : blocks) {
        const uint8_t skip = in->U8();
        block.skip = skip >= 224 ? static_cast<uint16_t>(skip << 8 | skip) : 0;
        block.left = DecodeCoordinate(in, width);
        block.right = DecodeCoordinate(in, width);
        const uint8_t count = in->U8();
        if (count >= 0xF0) {
            const size_t n = (static_cast<size_t>(count & 0x0F) + 1) * 400;
            const int32_t top = DecodeCoordinate(in, height);
            const int32_t step = in->U8() % 16 - 4;
            const int32_t rows = in->U8() % 12 - 2;
            for (size_t i = 0; i < n; ++i) {
                const int32_t t = Saturate(static_cast<int64_t>(top) + static_cast<int64_t>(i) * step);
                if (!add(&block, {t, Saturate(static_cast<int64_t>(t) + rows)})) break;
            }
        } else {
            for (int i = 0; i < count % 12; ++i) {
                const int32_t top = DecodeCoordinate(in, height);
                if (!add(&block, {top, DecodeCoordinate(in, height)})) break;
            }
        }
    }
    return blocks;
}

using Page = DrawnPage;

/*
 * Typeset: rows of glyphs, one data byte per glyph, and a block of lines on
 * the rows, put first in the layout.
 * Notes
 *   1. A byte below 160 is a square glyph of the row's size (a frame with a
 *      bar), a byte from 160 is a Latin-like letter (n, u, o or c) about a
 *      third as wide and 0.7 as tall on the same baseline, 2 columns apart,
 *      and 250 and above are word spaces. Each line box reaches two rows
 *      above and one below its glyphs. This is what makes the stages after labelling, the
 *      acceptance and the output selection, see pages they act on.
 */
void Typeset(Page *page, Reader *in, int32_t width, int32_t height, std::vector<BlockSpec> *layout) {
    const int32_t size = 8 + in->U8() % 33;
    const int32_t gap = 1 + in->U8() % 6;
    const int32_t pitch = size + 6 + in->U8() % 12;
    BlockSpec block = {0, 0, width, {}};
    for (int32_t top = 3; top + size + 3 <= height; top += pitch) {
        block.lines.push_back({top - 2, top + size + 1});
        int32_t x = 2;
        while (x + size < width && in->RestSize() > 0) {
            const uint8_t g = in->U8();
            const int32_t right = x + size, bottom = top + size;
            if (g >= 250) {
                x += size / 2;
            } else if (g < 160) {
                page->Frame(x, top, right, bottom);
                if (g & 1)
                    page->Fill(x, top + size / 2, right, top + size / 2 + 1);
                else
                    page->Fill(x + size / 2, top, x + size / 2 + 1, bottom);
                x += size + gap;
            } else {
                int32_t w = size * 7 / 20 + g % 3 - 1;
                if (w < 4) w = 4;
                const int32_t y = bottom - size * 7 / 10;
                page->Fill(x, y, x + 1, bottom);                   // left stroke
                if (g % 4 != 3) page->Fill(x + w - 1, y, x + w, bottom);  // right stroke
                if (g % 4 != 1) page->Fill(x, y, x + w, y + 1);    // top bar
                if (g % 4 != 0) page->Fill(x, bottom - 1, x + w, bottom);  // bottom bar
                x += w + 2;
            }
        }
    }
    layout->insert(layout->begin(), block);
}

/*
 * DrawPage: the page's pixels from the page mode and the remaining bytes.
 * Notes
 *   1. Raw data is tiled over the page, padding bits included, so short
 *      inputs still make a full page and the padding bits beyond the width
 *      hold ink that must never be read. On a long page it stops after
 *      kLongNoise pixels along the long side: noise is the costly kind of
 *      page, and the far end is reached by full ink and stripes.
 */
void DrawPage(Page *page, uint8_t mode, Reader *in, int32_t width, int32_t height, std::vector<BlockSpec> *layout) {
    std::vector<uint8_t> &bytes = page->bits;
    switch (mode % 7) {
        case 0: {  // raw bits, tiled (on a long page, over its first kLongNoise pixels)
            const size_t n = in->RestSize();
            const size_t stride = static_cast<size_t>(width + 7) / 8;
            for (size_t i = 0; n != 0 && i < bytes.size(); ++i)
                if ((i % stride) * 8 < kLongNoise && i / stride < static_cast<size_t>(kLongNoise))
                    bytes[i] = in->Rest()[i % n];
            break;
        }
        case 1:  // blank
            break;
        case 2:  // full ink, padding bits too
            memset(bytes.data(), 0xFF, bytes.size());
            break;
        case 3: {  // horizontal stripes
            const int32_t on = 1 + in->U8() % 16, off = 1 + in->U8() % 16;
            for (int32_t y = 0; y < height; ++y)
                if (y % (on + off) < on) page->Fill(0, y, width, y + 1);
            break;
        }
        case 4: {  // vertical stripes
            const int32_t on = 1 + in->U8() % 16, off = 1 + in->U8() % 16;
            for (int32_t x = 0; x < width; ++x)
                if (x % (on + off) < on) page->Fill(x, 0, x + 1, height);
            break;
        }
        case 5:  // blobs of glyph-like sizes
            while (in->RestSize() >= 5) {
                const int32_t x = in->U16() % width, y = in->U16() % height;
                const uint8_t s = in->U8();
                const int32_t w = 1 + s % 40, h = 1 + (s * 7) % 40;
                if (s & 0x80)
                    page->Frame(x, y, x + w, y + h);
                else
                    page->Fill(x, y, x + w, y + h);
            }
            break;
        default:
            Typeset(page, in, width, height, layout);
            break;
    }
}

/*
 * HoldRecognizer: the recognizer library beside the program, opened once and
 * held for the whole run.
 * Notes
 *   1. The engine still loads, looks up and frees the library on every
 *      GetEngBlock call; with this reference held those are reference counts
 *      instead of a map and unmap of the library each time, which took two
 *      thirds of the fuzzer's time under the sanitizers.
 *   2. No library there (none was built beside the fuzzer): nothing is held,
 *      and the call runs the recognizer pass with no recognizer.
 */
void HoldRecognizer() {
    static const bool held = [] {
        char folder[4096];
        if (PlatformModuleDirectory(folder, sizeof folder) == 0) return false;
        const std::string path = std::string(folder) + "/libkaviro.so";
        return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) != nullptr;
    }();
    (void)held;
}

}  // namespace

/*
 * LLVMFuzzerTestOneInput
 * Notes
 *   1. The surface byte's top three bits pick what is wrong with the call
 *      itself: 0-3 nothing, 4 a declared size other than the page's, 5 a
 *      block one or more bytes short of the page, 6 a freed handle, 7 no
 *      layout. From 5 on, and whenever the declared page does not fit the
 *      block, has no pixels or is wider or taller than kMaxPageSide, the
 *      result must be null.
 *   2. With the low three bits all set, one allocation (1 to 40) of the
 *      first call fails.
 *   3. The second call goes through the exported operation and so loads the
 *      recognizer beside the program, when one was built there; the third is
 *      the refined mode with that recognizer, and the same allocation fails.
 */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    HoldRecognizer();
    PlatformCaptureMessages(1);
    Reader in(data, size);
    const uint8_t surface = in.U8();
    const uint8_t choice = in.U8();
    int32_t width = 0, height = 0;
    DecodeSize(&in, &width, &height);
    const uint8_t pageMode = in.U8();

    std::vector<BlockSpec> specs = DecodeLayout(&in, width, height);
    Page page(width, height);
    DrawPage(&page, pageMode, &in, width, height, &specs);
    const LinkedLayout layout(PageLayout{specs});

    const int kind = surface >> 5;
    const size_t pageBytes = page.bits.size();
    size_t blockBytes = pageBytes;
    if (kind == 5) blockBytes = pageBytes - 1 - choice % pageBytes;
    MoveablePage pageBlock(page.bits.data(), page.bits.size(), blockBytes);
    HGLOBAL handle = pageBlock.handle();
    FUZZ_CHECK(handle != nullptr);
    if (kind == 6) FUZZ_CHECK(pageBlock.Free());

    int32_t w = width, h = height;
    if (kind == 4) {
        const int32_t sizes[] = {0, -1, -width, INT32_MIN, INT32_MAX, width + 8, width - 1, width / 2};
        const int32_t declared = sizes[choice % 8];
        if (choice & 8) h = declared; else w = declared;
    }
    const int64_t need = w <= 0 || h <= 0 ? -1 : (static_cast<int64_t>(w) + 7) / 8 * h;
    const bool tooLarge = w > kMaxPageSide || h > kMaxPageSide;
    const bool expectNull = kind >= 5 || need < 0 || need > static_cast<int64_t>(pageBytes) || tooLarge;
    const BlockRecord *blocks = kind == 7 ? nullptr : layout.first();
    const long failAt = (surface & 7) == 7 ? 1 + choice % 40 : 0;

    fuzz::CheckedCall(fuzz::Entry::FindNoRecognizer, handle, w, h, blocks, failAt, expectNull);
    fuzz::CheckedCall(fuzz::Entry::GetEngBlock, handle, w, h, blocks, 0, expectNull);
    fuzz::CheckedCall(fuzz::Entry::FindRefined, handle, w, h, blocks, failAt, expectNull);

    if (kind != 6) FUZZ_CHECK(pageBlock.Free());
    return 0;
}
