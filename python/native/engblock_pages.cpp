/*
 * engblock_pages.cpp - the page library and the page pipeline behind a C interface
 * (engblock_pages.h), for the Python module.
 *
 *     EngBlockPagesBinarise   the pixels as a Leptonica image, BinarisePix, packed
 *     EngBlockPagesPackRows   rows of a byte a pixel packed to bits, PackRow a row
 *     EngBlockPagesCount      CountImagePages
 *     EngBlockPagesRun        RunPage with the tool's --json settings
 *     EngBlockPagesFind       RunPage or RunPageImage with a layout text and a mode
 *     EngBlockPagesList       ListInputs
 *     EngBlockPagesLayout     ParseLayout, and the layout written back
 *     EngBlockPagesLayoutRecords, EngBlockPagesLayoutRecordsFree
 *                             ParseLayout into a LinkedLayout the caller holds
 *     EngBlockPagesFree       free
 *     ReturnText              a std::string as a malloc'd C text
 *     ReturnRecord            a page's run as a record or an error
 *     kBitsReversed, PackAvx2, PackRow   the packing of one row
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

#include <array>
#include <new>
#include <string>
#include <vector>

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
