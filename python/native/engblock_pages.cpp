/*
 * engblock_pages.cpp - the page library and the page pipeline behind a C interface
 * (engblock_pages.h), for the Python module.
 *
 *     EngBlockPagesBinarise   the pixels as a Leptonica image, BinarisePix, packed
 *     EngBlockPagesPackRows   rows of a byte a pixel packed to bits, PackRow a row
 *     EngBlockPagesPackCovered   the rows a layout's boxes cover, packed into the thread's page
 *     EngBlockPagesCount      CountImagePages
 *     EngBlockPagesRun        RunPage with the tool's --json settings
 *     EngBlockPagesFind       RunPage or RunPageImage with a layout text and a mode
 *     EngBlockPagesList       ListInputs
 *     EngBlockPagesLayout     ParseLayout, and the layout written back
 *     EngBlockPagesLayoutRecords, EngBlockPagesLayoutRecordsFree
 *                             ParseLayout into a LinkedLayout the caller holds
 *     EngBlockPagesLayoutMarshal   MarshalLayout into the same
 *     EngBlockPagesFree       free
 *     EngBlockPagesListValues   a found list's rectangles as values
 *     ReturnText              a std::string as a malloc'd C text
 *     ReturnRecord            a page's run as a record or an error
 *     kBitsReversed, PackAvx2, PackRow   the packing of one row
 *     CoveredRows             the bytes of each row the engine reads for a layout
 *     CoveredPage, ThreadCoveredPage   the page each thread packs them into
 *     MarshalLayout           a plain layout read from Python's marshal data
 *
 * The work of a page is the tool's own (pipeline/page_run.h), so a record
 * from here is the line `engblock FILE --json` prints for the page.
 */
#include "engblock_pages.h"

#include <stdlib.h>
#include <string.h>

#include <leptonica/allheaders.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engblock_native.h"
#include "host/page_layout.h"
#include "engine/entry.h"
#include "engine/recognizer_library.h"
#include "engine/refinements.h"
#include "pipeline/page_run.h"
#include "pages/image_file.h"
#include "pages/pix_page.h"

namespace engblock {
namespace {

// A copy the caller frees with EngBlockPagesFree; null when memory runs out.
char *ReturnText(const std::string &text) {
    char *copy = static_cast<char *>(malloc(text.size() + 1));
    if (copy != nullptr) memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

int Failed(const std::string &why, char **error) {
    if (error != nullptr) *error = ReturnText(why);
    return 1;
}

// A page's run as the caller gets it: its JSON record without the line
// break, or its error.
int ReturnRecord(const pipeline::PageResult &result, char **record, char **error) {
    if (!result.ok) return Failed(result.error, error);
    std::string line = result.out;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    *record = ReturnText(line);
    if (*record == nullptr) return Failed("out of memory", error);
    return 0;
}

/*
 * PixFromPixels: grey, RGB or RGBA rows as the Leptonica image the tool
 * would have read from a file holding them.
 * Notes
 *   1. RGB becomes a 32 bpp image with 3 samples a pixel, RGBA one with 4,
 *      as Leptonica's readers make them; BinarisePix then blends the alpha
 *      over white and takes the luminance, as for a file.
 */
pages::PixPtr PixFromPixels(const uint8_t *pixels, int32_t width, int32_t height, int32_t channels, size_t stride) {
    pages::PixPtr pix(pixCreate(width, height, channels == 1 ? 8 : 32));
    if (!pix) return pix;
    if (channels != 1) pixSetSpp(pix.get(), channels);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t *row = pixels + stride * static_cast<size_t>(y);
        l_uint32 *line = pixGetData(pix.get()) + static_cast<size_t>(pixGetWpl(pix.get())) * static_cast<size_t>(y);
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t *p = row + static_cast<size_t>(x) * static_cast<size_t>(channels);
            if (channels == 1) {
                SET_DATA_BYTE(line, x, p[0]);
            } else {
                l_uint32 value = 0;
                composeRGBAPixel(p[0], p[1], p[2], channels == 4 ? p[3] : 255, &value);
                line[x] = value;
            }
        }
    }
    return pix;
}

// Every byte with its bits in the opposite order.
constexpr std::array<uint8_t, 256> BitsReversed() {
    std::array<uint8_t, 256> table{};
    for (int value = 0; value < 256; ++value) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit)
            if ((value >> bit) & 1) reversed |= 0x80 >> bit;
        table[static_cast<size_t>(value)] = static_cast<uint8_t>(reversed);
    }
    return table;
}
constexpr std::array<uint8_t, 256> kBitsReversed = BitsReversed();

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ENGBLOCK_PACK_AVX2 1
/*
 * PackAvx2: the whole steps of 64 pixels of a row; returns the pixels done.
 * Notes
 *   1. Each 32 bytes compared with zero, their bytes reversed within every
 *      8 (so that the leftmost pixel of a packed byte lands in its top
 *      bit), their top bits gathered into 32 bits: 64 pixels make 8 packed
 *      bytes, stored at once. Three times the pace of the 16-pixel step of
 *      SSE2 on an A4 page (0.17 against 0.52 ms).
 */
__attribute__((target("avx2"))) int32_t PackAvx2(const uint8_t *in, int32_t width, bool zeroIsInk, uint8_t *out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i reverse = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1,
                                             0, 15, 14, 13, 12, 11, 10, 9, 8);
    const uint64_t flip = zeroIsInk ? 0 : ~uint64_t{0};
    int32_t x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + x));
        const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + x + 32));
        const uint32_t low = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_shuffle_epi8(_mm256_cmpeq_epi8(left, zero), reverse)));
        const uint32_t high = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_shuffle_epi8(_mm256_cmpeq_epi8(right, zero), reverse)));
        const uint64_t bits = (low | static_cast<uint64_t>(high) << 32) ^ flip;
        memcpy(out + x / 8, &bits, sizeof bits);  // little-endian: the first packed byte first
    }
    return x;
}
#endif

/*
 * PackRow: width bytes, one a pixel, as a packed row (most significant bit
 * leftmost, 1 = ink, the bits past the last column 0).
 * Notes
 *   1. Steps of 64 pixels with AVX2 where the processor has it (PackAvx2),
 *      then steps of 16 with SSE2: the bytes compared with zero, their top
 *      bits gathered into a 16-bit mask whose lowest bit is the leftmost
 *      pixel, each half of it reversed by a table into one packed byte. The
 *      last pixels (fewer than 16) go one at a time, so no byte past the
 *      row is read.
 *   2. zeroIsInk picks the ink: the zero bytes (black in a mode "1" image)
 *      or the others (True in a mask).
 */
void PackRow(const uint8_t *in, int32_t width, bool zeroIsInk, uint8_t *out) {
    int32_t x = 0;
#if defined(ENGBLOCK_PACK_AVX2)
    static const bool haveAvx2 = __builtin_cpu_supports("avx2");
    if (haveAvx2) x = PackAvx2(in, width, zeroIsInk, out);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const unsigned flip = zeroIsInk ? 0u : 0xFFFFu;
    for (; x + 16 <= width; x += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x));
        const unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(pixels, zero)));
        const unsigned ink = zeros ^ flip;
        out[x / 8] = kBitsReversed[ink & 0xFFu];
        out[x / 8 + 1] = kBitsReversed[ink >> 8];
    }
#endif
    for (; x < width; x += 8) {
        const int32_t end = width - x < 8 ? width - x : 8;
        unsigned byte = 0;
        for (int32_t i = 0; i < end; ++i)
            if ((in[x + i] == 0) == zeroIsInk) byte |= 0x80u >> i;
        out[x / 8] = static_cast<uint8_t>(byte);
    }
}


/*
 * CoveredRows: for every row of the page, the bytes the engine may read in
 * it for a layout: bytes (*first)[y] .. (*end)[y] - 1 of row y (none where
 * end is not past first); returns the rows low .. high - 1 holding any.
 * Notes
 *   1. A line box is columns left .. right - 1 and rows top .. bottom. The
 *      engine projects those rows, and measures each column run of them on
 *      rows that reach H / 10 above top and below bottom (H = bottom - top,
 *      truncated; none below 10 rows), within the run's columns: so rows top
 *      - H / 10 .. bottom + max(H / 10, 1) - 1, cut to the page. The bits it
 *      reads beyond these (whole words, the bytes around a run) are masked
 *      before use. A block skipped, a box with bottom < top, or one with no
 *      column on the page, reads nothing.
 *   2. A row takes the bytes from the first such column to the last, gaps
 *      between boxes included: more of the page's own bits change nothing
 *      the engine finds, and a row read from one end to the other streams
 *      from memory at the pace a row with gaps does (the gaps are fetched
 *      all the same), where reading each column block down the page would
 *      fetch every row once for each block.
 */
std::pair<int32_t, int32_t> CoveredRows(const BlockRecord *blocks, int32_t width, int32_t height,
                                        std::vector<int32_t> *first, std::vector<int32_t> *end) {
    first->assign(static_cast<size_t>(height), INT32_MAX);
    end->assign(static_cast<size_t>(height), 0);
    int32_t *firsts = first->data();
    int32_t *ends = end->data();
    int32_t low = height, high = 0;
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next) {
        if (block->skip != 0) continue;
        const int64_t left = block->left > 0 ? block->left : 0;
        const int64_t right = block->right < width ? block->right : width;
        if (right <= left) continue;
        const int32_t firstByte = static_cast<int32_t>(left / 8);
        const int32_t endByte = static_cast<int32_t>((right + 7) / 8);
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) {
            const int64_t lineHeight = static_cast<int64_t>(line->bottom) - line->top;
            if (lineHeight < 0) continue;
            const int64_t reach = lineHeight / 10;
            const int64_t top = line->top - reach;
            const int64_t bottom = static_cast<int64_t>(line->bottom) + (reach > 1 ? reach : 1);
            const int32_t rowFirst = static_cast<int32_t>(top > 0 ? top : 0);
            const int32_t rowEnd = static_cast<int32_t>(bottom < height ? bottom : height);
            if (rowEnd <= rowFirst) continue;
            if (rowFirst < low) low = rowFirst;
            if (rowEnd > high) high = rowEnd;
            for (int32_t y = rowFirst; y < rowEnd; ++y) {
                if (firstByte < firsts[y]) firsts[y] = firstByte;
                if (endByte > ends[y]) ends[y] = endByte;
            }
        }
    }
    return {low < high ? low : 0, high};
}

// The page a thread's calls of EngBlockPagesPackCovered pack into, kept for
// its next call: its size, and the bytes of each row packed last (all else
// is 0).
struct CoveredPage {
    std::vector<uint8_t> bits;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int32_t> first, end;          // the bytes of each row packed last
    int32_t low = 0, high = 0;                // the rows holding any
    std::vector<int32_t> nextFirst, nextEnd;  // the same for this call
};

CoveredPage &ThreadCoveredPage() {
    static thread_local CoveredPage page;
    return page;
}

/*
 * MarshalLayout: a layout as Python's marshal module writes it (format 4),
 * read into a PageLayout when it is a plain one: a dict of "blocks" alone,
 * a list or tuple of dicts of "left", "right", "lines" and an optional
 * "skip", lines dicts of "top" and "bottom" alone, every value a 32-bit int
 * (skip 0 .. 65535).
 * Notes
 *   1. Anything else, in any place, makes Read false: a type code this
 *      reader does not know, a key twice or missing or another key, a bool,
 *      an int past 32 bits, bytes left over. The caller then reads the
 *      layout as JSON with the tool's reader, so a plain layout is the only
 *      kind read here, and it reads to what the tool's reader makes of it.
 *   2. Marshal's references: an object written with the flag 0x80 takes
 *      the next index when it begins; a later occurrence of the same object
 *      is written as 'r' and that index. Strings and ints are kept for
 *      them; a reference to a container (the same dict or list twice) is
 *      refused.
 *   3. A list's count is trusted only as far as the bytes left could hold
 *      its items at their smallest (a line 22 bytes, a block 29), so the
 *      records made for it before its items are read take at most about
 *      twice the data's size, whatever count a damaged or hostile input
 *      claims; marshal's own data always passes.
 *   4. Nothing here recurses: the reader walks the layout's fixed shape
 *      (dict, list, dict, list, dict) and refuses any other value at once,
 *      so the depth of the data never reaches the stack.
 */
class MarshalLayout {
public:
    MarshalLayout(const uint8_t *data, size_t size) : next_(data), end_(data + size) { refs_.reserve(64); }

    bool Read(PageLayout *layout) {
        int32_t count = 0;
        if (!Container('{', &count)) return false;
        bool blocks = false;
        std::string_view key;
        while (!AtNull()) {
            if (!String(&key) || key != "blocks" || blocks || !Blocks(layout)) return false;
            blocks = true;
        }
        return blocks && next_ == end_;
    }

private:
    enum class Kind { Int, String, Container };
    struct Ref {
        Kind kind;
        int32_t value;
        std::string_view text;  // in the data
    };
    static constexpr uint8_t kFlagRef = 0x80;
    // The fewest bytes of a line and of a block: every key and int takes 5
    // or more (a short string of 3 characters, or a reference), a list 2.
    static constexpr int32_t kMinLineBytes = 1 + 4 * 5 + 1;
    static constexpr int32_t kMinBlockBytes = 1 + 5 * 5 + 2 + 1;

    bool Byte(uint8_t *value) {
        if (next_ == end_) return false;
        *value = *next_++;
        return true;
    }
    bool Int32(int32_t *value) {
        if (end_ - next_ < 4) return false;
        const uint32_t bits = static_cast<uint32_t>(next_[0]) | static_cast<uint32_t>(next_[1]) << 8 |
                              static_cast<uint32_t>(next_[2]) << 16 | static_cast<uint32_t>(next_[3]) << 24;
        next_ += 4;
        *value = static_cast<int32_t>(bits);
        return true;
    }
    // The type code of the next object (the flag taken off, its index kept).
    bool Code(uint8_t *code, size_t *refIndex) {
        if (!Byte(code)) return false;
        *refIndex = SIZE_MAX;
        if ((*code & kFlagRef) != 0) {
            *refIndex = refs_.size();
            refs_.push_back(Ref{Kind::Container, 0, std::string_view()});
            *code = static_cast<uint8_t>(*code & ~kFlagRef);
        }
        return true;
    }
    const Ref *Reference() {
        int32_t index = 0;
        if (!Int32(&index) || index < 0 || static_cast<size_t>(index) >= refs_.size()) return nullptr;
        return &refs_[static_cast<size_t>(index)];
    }
    bool AtNull() {
        if (next_ != end_ && *next_ == '0') {
            ++next_;
            return true;
        }
        return false;
    }
    // A dict ('{') or, for a list, '[', '(' or ')': its count (none for a
    // dict), refused when the bytes left cannot hold that many items of at
    // least itemBytes each (Notes 3).
    bool Container(char kind, int32_t *count, int32_t itemBytes = 1) {
        uint8_t code = 0;
        size_t refIndex = 0;
        if (!Code(&code, &refIndex)) return false;
        if (kind == '{') return code == '{';
        if (code == ')') {
            uint8_t small = 0;
            if (!Byte(&small)) return false;
            *count = small;
        } else if (code != '[' && code != '(') {
            return false;
        } else if (!Int32(count) || *count < 0) {
            return false;
        }
        return static_cast<int64_t>(*count) * itemBytes <= end_ - next_;
    }
    bool String(std::string_view *text) {
        uint8_t code = 0;
        size_t refIndex = 0;
        if (!Code(&code, &refIndex)) return false;
        if (code == 'r') {
            const Ref *ref = Reference();
            if (ref == nullptr || ref->kind != Kind::String) return false;
            *text = ref->text;
            return true;
        }
        int32_t length = 0;
        if (code == 'z' || code == 'Z') {
            uint8_t small = 0;
            if (!Byte(&small)) return false;
            length = small;
        } else if (code == 'u' || code == 't' || code == 'a' || code == 'A') {
            if (!Int32(&length) || length < 0) return false;
        } else {
            return false;
        }
        if (length > end_ - next_) return false;
        *text = std::string_view(reinterpret_cast<const char *>(next_), static_cast<size_t>(length));
        next_ += length;
        if (refIndex != SIZE_MAX) refs_[refIndex] = Ref{Kind::String, 0, *text};
        return true;
    }
    bool Int(int32_t *value) {
        uint8_t code = 0;
        size_t refIndex = 0;
        if (!Code(&code, &refIndex)) return false;
        if (code == 'r') {
            const Ref *ref = Reference();
            if (ref == nullptr || ref->kind != Kind::Int) return false;
            *value = ref->value;
            return true;
        }
        if (code != 'i' || !Int32(value)) return false;
        if (refIndex != SIZE_MAX) refs_[refIndex] = Ref{Kind::Int, *value, std::string_view()};
        return true;
    }
    bool Blocks(PageLayout *layout) {
        int32_t count = 0;
        if (!Container('[', &count, kMinBlockBytes)) return false;
        layout->blocks.resize(static_cast<size_t>(count));
        for (LayoutBlock &block : layout->blocks)
            if (!Block(&block)) return false;
        return true;
    }
    bool Block(LayoutBlock *block) {
        int32_t count = 0;
        if (!Container('{', &count)) return false;
        unsigned seen = 0;
        std::string_view key;
        while (!AtNull()) {
            if (!String(&key)) return false;
            const unsigned bit = key == "left" ? 1u : key == "right" ? 2u : key == "lines" ? 4u : key == "skip" ? 8u : 0u;
            if (bit == 0 || (seen & bit) != 0) return false;
            seen |= bit;
            int32_t value = 0;
            if (bit == 4u) {
                if (!Lines(block)) return false;
            } else {
                if (!Int(&value)) return false;
                if (bit == 1u) block->left = value;
                if (bit == 2u) block->right = value;
                if (bit == 8u) {
                    if (value < 0 || value > UINT16_MAX) return false;
                    block->skip = static_cast<uint16_t>(value);
                }
            }
        }
        return (seen & 7u) == 7u;
    }
    bool Lines(LayoutBlock *block) {
        int32_t count = 0;
        if (!Container('[', &count, kMinLineBytes)) return false;
        block->lines.resize(static_cast<size_t>(count));
        std::string_view key;
        for (LayoutLine &line : block->lines) {
            int32_t unused = 0;
            if (!Container('{', &unused)) return false;
            unsigned seen = 0;
            while (!AtNull()) {
                if (!String(&key)) return false;
                const unsigned bit = key == "top" ? 1u : key == "bottom" ? 2u : 0u;
                if (bit == 0 || (seen & bit) != 0) return false;
                seen |= bit;
                if (!Int(bit == 1u ? &line.top : &line.bottom)) return false;
            }
            if (seen != 3u) return false;
        }
        return true;
    }

    const uint8_t *next_;
    const uint8_t *end_;
    std::vector<Ref> refs_;
};

}  // namespace
}  // namespace engblock

using namespace engblock;
using namespace engblock::pipeline;

extern "C" int EngBlockPagesBinarise(const uint8_t *pixels, int32_t width, int32_t height, int32_t channels,
                                     size_t stride, int32_t threshold, uint8_t *packed, size_t packedBytes,
                                     char **error) {
    if (pixels == nullptr || packed == nullptr || width <= 0 || height <= 0 ||
        (channels != 1 && channels != 3 && channels != 4) || stride < static_cast<size_t>(width) * channels)
        return Failed("bad argument", error);
    if (width > kMaxPageSide || height > kMaxPageSide) return Failed(kPageTooLarge, error);
    const size_t rowBytes = static_cast<size_t>(PageStride(width));
    if (packedBytes < rowBytes * static_cast<size_t>(height)) return Failed("bad argument", error);
    try {
        pages::QuietLeptonica();
        pages::PixPtr pix = PixFromPixels(pixels, width, height, channels, stride);
        if (!pix) return Failed("out of memory", error);
        pages::Binarisation how;
        how.threshold = threshold;
        pages::PixPtr binary = pages::BinarisePix(pix.get(), how);
        PageImage page;
        std::string why;
        if (!binary || !pages::PageFromPix(binary.get(), &page, &why))
            return Failed(why.empty() ? "the image cannot be binarised" : why, error);
        memcpy(packed, page.bits.data(), rowBytes * static_cast<size_t>(height));
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesPackRows(const uint8_t *const *rows, int32_t width, int32_t height, int32_t zeroIsInk,
                                     uint8_t *packed, size_t packedBytes, char **error) {
    // Any size the caller could allocate: the engine, not the packing, refuses a page too large.
    if (rows == nullptr || packed == nullptr || width <= 0 || height <= 0) return Failed("bad argument", error);
    const uint64_t rowBytes = static_cast<uint64_t>(PageStride(width));
    if (rowBytes * static_cast<uint64_t>(height) > packedBytes) return Failed("bad argument", error);
    for (int32_t y = 0; y < height; ++y) {
        if (rows[y] == nullptr) return Failed("bad argument", error);
        PackRow(rows[y], width, zeroIsInk != 0, packed + static_cast<size_t>(rowBytes) * static_cast<size_t>(y));
    }
    return 0;
}

/*
 * EngBlockPagesPackCovered: the rows the layout's boxes cover, packed into
 * the calling thread's page.
 * Notes
 *   1. The engine reads only the parts of the page that CoveredRows
 *      gives, so a page holding those (and 0 everywhere else) finds what
 *      the whole page finds; an A4 page's lines cover half of it or less.
 *   2. The page is kept from call to call (the bytes of a fresh one are
 *      written as they are first touched, a fault every 4 KiB, which would
 *      cost more than the packing): only the bytes the last call packed and
 *      this one does not are cleared. It is the calling thread's, valid
 *      until its next call, and freed when the thread ends. A call that
 *      fails leaves it to be made afresh.
 *   3. A page of another size is made afresh in new storage: a thread that
 *      once packed a page of 65535 x 65535 (512 MiB) would otherwise keep
 *      that much for every smaller page after it, until it ends.
 *   4. A block or line list that links back into itself is refused before
 *      it is walked, as the engine refuses it (LayoutLoops), rather than
 *      walked for ever.
 */
extern "C" int EngBlockPagesPackCovered(const uint8_t *const *rows, int32_t width, int32_t height, int32_t zeroIsInk,
                                        const void *blocks, const uint8_t **packed, size_t *packedBytes,
                                        char **error) {
    if (rows == nullptr || packed == nullptr || packedBytes == nullptr || width <= 0 || height <= 0)
        return Failed("bad argument", error);
    if (width > kMaxPageSide || height > kMaxPageSide) return Failed(kPageTooLarge, error);
    *packed = nullptr;
    *packedBytes = 0;
    if (LayoutLoops(static_cast<const BlockRecord *>(blocks)))
        return Failed(EngBlockStatusMessage(ENGBLOCK_LAYOUT_LOOPS), error);
    const size_t rowBytes = static_cast<size_t>(PageStride(width));
    try {
        CoveredPage &page = ThreadCoveredPage();
        const std::pair<int32_t, int32_t> covered =
            CoveredRows(static_cast<const BlockRecord *>(blocks), width, height, &page.nextFirst, &page.nextEnd);
        if (page.width != width || page.height != height) {
            page.width = 0;  // until the page is whole again
            std::vector<uint8_t>().swap(page.bits);  // a larger page's bytes are not kept (Notes 3)
            page.bits.assign(rowBytes * static_cast<size_t>(height), 0);
            page.first.assign(static_cast<size_t>(height), 0);
            page.end.assign(static_cast<size_t>(height), 0);
            page.low = page.high = 0;
            page.width = width;
            page.height = height;
        }
        uint8_t *const bits = page.bits.data();
        const int32_t *const firsts = page.nextFirst.data();
        const int32_t *const ends = page.nextEnd.data();
        const int32_t *const oldFirsts = page.first.data();
        const int32_t *const oldEnds = page.end.data();
        const int32_t low = covered.first < page.low || page.high == 0 ? covered.first : page.low;
        const int32_t high = covered.second > page.high ? covered.second : page.high;
        for (int32_t y = low; y < high; ++y) {
            uint8_t *row = bits + rowBytes * static_cast<size_t>(y);
            const int32_t first = firsts[y], end = ends[y], oldFirst = oldFirsts[y], oldEnd = oldEnds[y];
            if (end <= first) {
                // Nothing to read here: what the last call packed goes back to 0.
                if (oldEnd > oldFirst) memset(row + oldFirst, 0, static_cast<size_t>(oldEnd - oldFirst));
                continue;
            }
            if (rows[y] == nullptr) {
                page.width = 0;  // the rows packed so far are not recorded: made afresh next time
                return Failed("bad argument", error);
            }
            if (oldEnd > oldFirst && oldFirst < first)
                memset(row + oldFirst, 0, static_cast<size_t>((oldEnd < first ? oldEnd : first) - oldFirst));
            if (oldEnd > oldFirst && oldEnd > end) {
                const int32_t from = oldFirst > end ? oldFirst : end;
                memset(row + from, 0, static_cast<size_t>(oldEnd - from));
            }
            const int32_t x = first * 8;
            const int32_t xEnd = end * 8 < width ? end * 8 : width;
            PackRow(rows[y] + x, xEnd - x, zeroIsInk != 0, row + first);
        }
        page.low = covered.first;
        page.high = covered.second;
        page.first.swap(page.nextFirst);
        page.end.swap(page.nextEnd);
        *packed = bits;
        *packedBytes = page.bits.size();
        return 0;
    } catch (const std::bad_alloc &) {
        ThreadCoveredPage().width = 0;
        return Failed("out of memory", error);
    }
}

/*
 * EngBlockPagesLayoutMarshal: a plain layout, as marshal writes it, into
 * linked records; NULL records for any other (MarshalLayout).
 * Notes
 *   1. Marshal writes a layout of 45 lines in 4 microseconds, the JSON
 *      encoder in 38 and the tool's reader takes 40 more: the plain layouts
 *      of a caller that gives the layout with every page are read this way,
 *      the others as JSON.
 */
extern "C" int EngBlockPagesLayoutMarshal(const uint8_t *data, size_t size, void **records, const void **first,
                                          char **error) {
    if (data == nullptr || records == nullptr || first == nullptr) return Failed("bad argument", error);
    *records = nullptr;
    *first = nullptr;
    try {
        PageLayout layout;
        MarshalLayout reader(data, size);
        if (!reader.Read(&layout)) return 0;
        LinkedLayout *linked = new LinkedLayout(layout);
        *records = linked;
        *first = linked->first();
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesCount(const char *file, int32_t *count, char **error) {
    if (file == nullptr || count == nullptr) return Failed("bad argument", error);
    try {
        int pagesInFile = 0;
        std::string why;
        if (!pages::CountImagePages(file, &pagesInFile, &why)) return Failed(why, error);
        *count = pagesInFile;
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesRun(const char *file, int32_t page, const char *layoutJson, const char *recognizer,
                                char **record, char **error) {
    if (file == nullptr || record == nullptr || page < 0) return Failed("bad argument", error);
    *record = nullptr;
    try {
        Settings settings;
        settings.format = OutputFormat::Json;
        settings.engine.noRecognizer = recognizer != nullptr && recognizer[0] == '\0';
        settings.engine.haveRecognizer = recognizer != nullptr && recognizer[0] != '\0';
        if (settings.engine.haveRecognizer) {
            std::string why;
            if (!CheckRecognizer(recognizer, &why)) return Failed(why, error);
            settings.engine.recognizer = recognizer;
        }
        if (layoutJson != nullptr) {
            std::string why;
            settings.haveLayout = true;
            if (!ParseLayout(layoutJson, &settings.given.json, &why)) return Failed(std::string(file) + ": " + why, error);
        }
        PageTask task;
        task.file = file;
        task.page = page;
        std::string why;
        int count = 1;
        if (!pages::CountImagePages(file, &count, &why)) task.failure = why;
        task.pageCount = count;
        task.label = count > 1 ? task.file + ":" + std::to_string(page) : task.file;
        if (task.failure.empty() && page >= count)
            return Failed(task.file + ": no page " + std::to_string(page) + " (" + std::to_string(count) + " in the file)",
                          error);
        const PageResult result = RunPage(task, settings);
        return ReturnRecord(result, record, error);
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

/*
 * EngBlockPagesFind: one page, from a file or from memory, as the tool runs it.
 * Notes
 *   1. The layout text is told apart as the tool tells a layout file apart
 *      (hOCR when it reads as hOCR, else our JSON); a page in memory is
 *      named "" in the record.
 *   2. The mode is the caller's, never the tool's default: refined is every
 *      refinement, as --refine asks for.
 */
extern "C" int EngBlockPagesFind(const char *file, int32_t page, const uint8_t *packed, int32_t width, int32_t height,
                                 const char *layoutText, const char *recognizer, int32_t refined, char **record,
                                 char **error) {
    if (record == nullptr || page < 0) return Failed("bad argument", error);
    *record = nullptr;
    if (file == nullptr && (packed == nullptr || width <= 0 || height <= 0)) return Failed("bad argument", error);
    if (file == nullptr && (width > kMaxPageSide || height > kMaxPageSide)) return Failed(kPageTooLarge, error);
    try {
        Settings settings;
        settings.format = OutputFormat::Json;
        settings.engine.noRecognizer = recognizer != nullptr && recognizer[0] == '\0';
        settings.engine.haveRecognizer = recognizer != nullptr && recognizer[0] != '\0';
        settings.engine.refinements = refined != 0 ? kAllRefinements : 0;
        if (settings.engine.haveRecognizer) {
            std::string why;
            if (!CheckRecognizer(recognizer, &why)) return Failed(why, error);
            settings.engine.recognizer = recognizer;
        }
        const std::string name = file != nullptr ? file : "";
        if (layoutText != nullptr) {
            std::string why;
            settings.haveLayout = true;
            if (!ParseGivenLayout(layoutText, &settings.given, &why))
                return Failed(name.empty() ? why : name + ": " + why, error);
        }
        PageTask task;
        task.file = name;
        task.page = page;
        task.label = name;
        PageResult result;
        if (file != nullptr) {
            std::string why;
            int count = 1;
            if (!pages::CountImagePages(file, &count, &why)) task.failure = why;
            task.pageCount = count;
            if (count > 1) task.label = task.file + ":" + std::to_string(page);
            if (task.failure.empty() && page >= count)
                return Failed(task.file + ": no page " + std::to_string(page) + " (" + std::to_string(count) +
                                  " in the file)",
                              error);
            result = RunPage(task, settings);
        } else {
            PageImage image;
            image.width = width;
            image.height = height;
            image.bits.assign(packed, packed + static_cast<size_t>(PageStride(width)) * static_cast<size_t>(height));
            result = RunPageImage(task, settings, image);
        }
        return ReturnRecord(result, record, error);
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" void EngBlockPagesFree(char *text) { free(text); }

extern "C" size_t EngBlockPagesListValues(const void *list, int32_t *values, size_t capacity) {
    size_t count = 0;
    for (const EngBlock *block = static_cast<const EngBlock *>(list); block != nullptr; block = block->next, ++count) {
        if (values == nullptr || 4 * count + 4 > capacity) continue;
        values[4 * count] = block->left;
        values[4 * count + 1] = block->top;
        values[4 * count + 2] = block->right;
        values[4 * count + 3] = block->bottom;
    }
    return count;
}

extern "C" int EngBlockPagesList(const char *const *inputs, int32_t count, char **files, size_t *length,
                                 char **error) {
    if (inputs == nullptr || count < 0 || files == nullptr || length == nullptr) return Failed("bad argument", error);
    *files = nullptr;
    *length = 0;
    try {
        std::vector<std::string> given;
        for (int32_t i = 0; i < count; ++i) {
            if (inputs[i] == nullptr) return Failed("bad argument", error);
            given.push_back(inputs[i]);
        }
        std::vector<std::string> listed;
        std::string why;
        if (!ListInputs(given, &listed, &why)) return Failed(why, error);
        std::string joined;
        for (const std::string &file : listed) {
            joined += file;
            joined += '\0';
        }
        char *copy = static_cast<char *>(malloc(joined.size() + 1));
        if (copy == nullptr) return Failed("out of memory", error);
        memcpy(copy, joined.data(), joined.size());
        copy[joined.size()] = '\0';
        *files = copy;
        *length = joined.size();
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesLayout(const char *layoutJson, char **layout, char **error) {
    if (layoutJson == nullptr || layout == nullptr) return Failed("bad argument", error);
    *layout = nullptr;
    try {
        PageLayout read;
        std::string why;
        if (!ParseLayout(layoutJson, &read, &why)) return Failed(why, error);
        *layout = ReturnText(LayoutToJson(read));
        if (*layout == nullptr) return Failed("out of memory", error);
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesLayoutRecords(const char *layoutJson, void **records, const void **first, char **error) {
    if (layoutJson == nullptr || records == nullptr || first == nullptr) return Failed("bad argument", error);
    *records = nullptr;
    *first = nullptr;
    try {
        PageLayout read;
        std::string why;
        if (!ParseLayout(layoutJson, &read, &why)) return Failed(why, error);
        LinkedLayout *linked = new LinkedLayout(read);
        *records = linked;
        *first = linked->first();
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" void EngBlockPagesLayoutRecordsFree(void *records) { delete static_cast<LinkedLayout *>(records); }
