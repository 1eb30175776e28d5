/*
 * covered_fuzzer.cpp - the Python module's covered packing
 * (EngBlockPagesPackCovered, python/native/engblock_pages.h) against the
 * whole page packed (EngBlockPagesPackRows), round after round on one
 * thread's kept page, with the engine on both and the found list copied
 * out (EngBlockPagesListValues).
 *
 *     LLVMFuzzerTestOneInput   sizes and layouts from the input, the rounds
 *     Coordinate               a box edge near the page, at an int32 limit, or any
 *     DecodeSide, DecodeLayout the page size and a round's layout
 *     ReadBytes                the bytes of each row the layout reads (the rule
 *                              of engblock_pages.h), computed here on its own
 *     Round                    one packing on the calling thread, its promises
 *     SameLists, CheckValues   the engine's two lists, and their copy as values
 *
 * Input: a page shape (1 to 128 each way; one in eight a thin page up to
 * 4096 long), a flags byte (ink polarity, rounds 1 to 4, the mode), then per
 * round a byte (a new page size, a missing row where a box reads, a round on
 * a thread of its own that then ends, the list copy's capacity) and a layout
 * (up to 4 blocks of up to 6 lines; one in sixteen with a list that loops),
 * then the pixels as bits (tiled).
 * Every round: the covered page is the whole page where the boxes read and
 * 0 elsewhere, whatever the rounds before packed; the engine finds the same
 * list on both; a row missing where a box reads fails with a reason and the
 * next round packs afresh; a layout that loops is refused unwalked; a copy
 * of the list writes only whole rectangles within its capacity and counts
 * them all.
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "checked_call.h"
#include "engblock_native.h"
#include "fuzz_input.h"
#include "python/native/engblock_pages.h"

using namespace engblock;

namespace {

int32_t Coordinate(fuzz::Input &in, int32_t extent) {
    const uint8_t how = in.Byte();
    if ((how & 7) == 7) return in.I32();
    if ((how & 7) == 6) {
        const int32_t odd[] = {INT32_MIN, INT32_MAX, INT32_MIN + 1, INT32_MAX - 1, extent, extent + 1, -1, 0};
        return odd[(how >> 3) & 7];
    }
    return static_cast<int32_t>(in.U16() % static_cast<uint32_t>(extent + 24)) - 8;
}

void DecodeSide(fuzz::Input &in, int32_t *width, int32_t *height) {
    const uint8_t shape = in.Byte();
    *width = 1 + in.Byte() % 128;
    *height = 1 + in.Byte() % 128;
    if ((shape & 7) == 7) {
        const int32_t longSide = 1 + in.U16() % 4096;
        if (shape & 8) *width = longSide, *height = 1 + *height % 4;
        else *height = longSide, *width = 1 + *width % 4;
    }
}

struct Layout {
    std::vector<BlockRecord> blocks;
    std::vector<std::vector<LineRecord>> lines;
    bool loops = false;
    const BlockRecord *first() const { return blocks.empty() ? nullptr : blocks.data(); }
};

// A layout of up to 4 blocks; one in sixteen (a count byte of 0xF0 or more)
// loops (the last block back to the first, or a line list into itself).
void DecodeLayout(fuzz::Input &in, int32_t width, int32_t height, Layout *layout) {
    const uint8_t count = in.Byte();
    const int blockCount = count % 5;
    layout->blocks.assign(static_cast<size_t>(blockCount), BlockRecord());
    layout->lines.assign(static_cast<size_t>(blockCount), {});
    for (int b = 0; b < blockCount; ++b) {
        BlockRecord &r = layout->blocks[static_cast<size_t>(b)];
        const uint8_t skip = in.Byte();
        r.skip = (skip & 7) == 7 ? static_cast<uint16_t>(1 + (skip >> 3)) : 0;
        r.left = Coordinate(in, width);
        r.right = Coordinate(in, width);
        std::vector<LineRecord> &lines = layout->lines[static_cast<size_t>(b)];
        lines.assign(static_cast<size_t>(in.Byte() % 7), LineRecord());
        for (size_t l = 0; l < lines.size(); ++l) {
            lines[l].top = Coordinate(in, height);
            lines[l].bottom = Coordinate(in, height);
            if (l > 0) lines[l - 1].next = &lines[l];
        }
        r.lines = lines.empty() ? nullptr : lines.data();
        if (b > 0) layout->blocks[static_cast<size_t>(b - 1)].next = &r;
    }
    layout->loops = blockCount > 0 && (count & 0xF0) == 0xF0;
    if (!layout->loops) return;
    std::vector<LineRecord> &lines = layout->lines.back();
    if ((count & 8) != 0 && !lines.empty()) lines.back().next = &lines[lines.size() / 2];
    else layout->blocks.back().next = &layout->blocks[(count >> 5) % layout->blocks.size()];
}

/*
 * ReadBytes: bytes first[y] .. end[y] - 1 of each row y, the bytes the
 * engine may read there for the layout (first >= end: none).
 * Notes
 *   1. The rule of EngBlockPagesPackCovered's contract, in 64 bits: a block
 *      not skipped reads its columns on the page, bytes left / 8 to
 *      (right + 7) / 8; each of its lines with bottom >= top the rows top -
 *      H / 10 to bottom + max(H / 10, 1) - 1 (H = bottom - top), on the page.
 */
void ReadBytes(const BlockRecord *blocks, int32_t width, int32_t height, std::vector<int64_t> *first,
               std::vector<int64_t> *end) {
    first->assign(static_cast<size_t>(height), INT64_MAX);
    end->assign(static_cast<size_t>(height), 0);
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next) {
        const int64_t left = block->left < 0 ? 0 : block->left;
        const int64_t right = block->right > width ? width : block->right;
        if (block->skip != 0 || right <= left) continue;
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) {
            const int64_t h = static_cast<int64_t>(line->bottom) - line->top;
            if (h < 0) continue;
            const int64_t reach = h / 10;
            for (int64_t y = line->top - reach; y < static_cast<int64_t>(line->bottom) + (reach > 1 ? reach : 1); ++y) {
                if (y < 0) { y = -1; continue; }
                if (y >= height) break;
                (*first)[static_cast<size_t>(y)] = std::min((*first)[static_cast<size_t>(y)], left / 8);
                (*end)[static_cast<size_t>(y)] = std::max((*end)[static_cast<size_t>(y)], (right + 7) / 8);
            }
        }
    }
}

size_t ListLength(const EngBlock *list) {
    size_t count = 0;
    for (; list != nullptr; list = list->next) FUZZ_CHECK(++count <= 2 * 5000 + 100);
    return count;
}

void SameLists(const EngBlock *a, const EngBlock *b) {
    for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
        FUZZ_CHECK(a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom);
    FUZZ_CHECK(a == nullptr && b == nullptr);
}

// A copy with capacity values (or none, values NULL): whole rectangles only,
// nothing past them, every one counted.
void CheckValues(const EngBlock *list, uint8_t how) {
    const size_t count = ListLength(list);
    const size_t capacities[] = {0, 1, 3, 4, 5, 4 * count, 4 * count + 3, 4 * count > 0 ? 4 * count - 1 : 0};
    const size_t capacity = capacities[how & 7];
    const bool noValues = (how & 8) != 0;
    std::vector<int32_t> values(capacity + 4, 0x5A5A5A5A);
    FUZZ_CHECK(EngBlockPagesListValues(list, noValues ? nullptr : values.data(), capacity) == count);
    const size_t written = noValues ? 0 : std::min(count, capacity / 4);
    size_t i = 0;
    for (const EngBlock *node = list; node != nullptr && i < written; node = node->next, ++i) {
        FUZZ_CHECK(values[4 * i] == node->left && values[4 * i + 1] == node->top);
        FUZZ_CHECK(values[4 * i + 2] == node->right && values[4 * i + 3] == node->bottom);
    }
    for (size_t k = 4 * written; k < values.size(); ++k) FUZZ_CHECK(values[k] == 0x5A5A5A5A);
}

struct Page {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;  // a byte a pixel
    std::vector<uint8_t> whole;   // packed by EngBlockPagesPackRows
};

EngBlockEngine *OpenEngine(int32_t mode) {
    EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
    options.recognizer = ENGBLOCK_RECOGNIZER_NONE;
    options.mode = mode;
    EngBlockEngine *engine = nullptr;
    FUZZ_CHECK(EngBlockEngineOpen(&options, &engine) == ENGBLOCK_FOUND && engine != nullptr);
    return engine;
}

EngBlock *Find(EngBlockEngine *engine, const uint8_t *bits, size_t bytes, const Page &page, const BlockRecord *blocks) {
    EngBlockPage record;
    record.bits = bits;
    record.byteLength = bytes;
    record.width = page.width;
    record.height = page.height;
    record.stride = (static_cast<size_t>(page.width) + 7) / 8;
    EngBlock *list = nullptr;
    const EngBlockStatus status = EngBlockEngineFind(engine, &record, blocks, &list);
    FUZZ_CHECK(status == ENGBLOCK_FOUND || status == ENGBLOCK_NO_LATIN_TEXT);
    FUZZ_CHECK((list != nullptr) == (status == ENGBLOCK_FOUND));
    return list;
}

/*
 * Round: one covered packing on the calling thread, checked.
 * Notes
 *   1. Rows no box reads are handed in as NULL: the packing must not read
 *      them. missingRow makes one row a box reads NULL too: the call then
 *      fails, and the thread's next call must pack its page afresh.
 */
void Round(const Page &page, const Layout &layout, bool zeroIsInk, bool missingRow, EngBlockEngine *engine,
           uint8_t valuesHow) {
    const size_t stride = (static_cast<size_t>(page.width) + 7) / 8;
    if (layout.loops) {
        // Refused before it is walked; the thread's page is kept as it was.
        const uint8_t *packed = nullptr;
        size_t packedBytes = 0;
        char *error = nullptr;
        const std::vector<const uint8_t *> unread(static_cast<size_t>(page.height), nullptr);
        FUZZ_CHECK(EngBlockPagesPackCovered(unread.data(), page.width, page.height, zeroIsInk ? 1 : 0, layout.first(),
                                            &packed, &packedBytes, &error) == 1);
        FUZZ_CHECK(error != nullptr && strstr(error, "loops") != nullptr && packed == nullptr);
        EngBlockPagesFree(error);
        return;
    }
    std::vector<int64_t> first, end;
    ReadBytes(layout.first(), page.width, page.height, &first, &end);
    std::vector<const uint8_t *> rows(static_cast<size_t>(page.height), nullptr);
    int32_t read = -1;
    for (int32_t y = 0; y < page.height; ++y) {
        if (first[static_cast<size_t>(y)] >= end[static_cast<size_t>(y)]) continue;
        rows[static_cast<size_t>(y)] = page.pixels.data() + static_cast<size_t>(page.width) * static_cast<size_t>(y);
        read = y;
    }
    missingRow = missingRow && read >= 0;
    if (missingRow) rows[static_cast<size_t>(read)] = nullptr;

    const uint8_t *packed = reinterpret_cast<const uint8_t *>(&page);
    size_t packedBytes = 1;
    char *error = nullptr;
    const int status = EngBlockPagesPackCovered(rows.data(), page.width, page.height, zeroIsInk ? 1 : 0,
                                                layout.first(), &packed, &packedBytes, &error);
    if (missingRow) {
        FUZZ_CHECK(status == 1 && error != nullptr && error[0] != '\0' && packed == nullptr);
        EngBlockPagesFree(error);
        return;
    }
    FUZZ_CHECK(status == 0 && error == nullptr);
    FUZZ_CHECK(packed != nullptr && packedBytes == stride * static_cast<size_t>(page.height));
    for (int32_t y = 0; y < page.height; ++y)
        for (size_t x = 0; x < stride; ++x) {
            const size_t at = stride * static_cast<size_t>(y) + x;
            const bool kept = static_cast<int64_t>(x) >= first[static_cast<size_t>(y)] &&
                              static_cast<int64_t>(x) < end[static_cast<size_t>(y)];
            FUZZ_CHECK(packed[at] == (kept ? page.whole[at] : 0));
        }
    if (engine == nullptr) return;
    EngBlock *fromCovered = Find(engine, packed, packedBytes, page, layout.first());
    EngBlock *fromWhole = Find(engine, page.whole.data(), page.whole.size(), page, layout.first());
    SameLists(fromCovered, fromWhole);
    CheckValues(fromCovered, valuesHow);
    ReleaseEngBlock(fromCovered);
    ReleaseEngBlock(fromWhole);
}

// The refusals, before any page: sizes of 0 or less or past the engine's, NULL arguments.
bool CheckRefusals() {
    const uint8_t row[8] = {0};
    const uint8_t *rows[1] = {row};
    const uint8_t *packed = nullptr;
    size_t bytes = 0;
    const int32_t sizes[][2] = {{0, 1}, {1, 0}, {-1, 1}, {1, INT32_MIN}, {65536, 1}, {1, 65536}, {INT32_MAX, 1}};
    for (const auto &size : sizes) {
        char *error = nullptr;
        FUZZ_CHECK(EngBlockPagesPackCovered(rows, size[0], size[1], 1, nullptr, &packed, &bytes, &error) == 1);
        FUZZ_CHECK(error != nullptr && error[0] != '\0');
        EngBlockPagesFree(error);
    }
    FUZZ_CHECK(EngBlockPagesPackCovered(nullptr, 1, 1, 1, nullptr, &packed, &bytes, nullptr) == 1);
    FUZZ_CHECK(EngBlockPagesPackCovered(rows, 1, 1, 1, nullptr, nullptr, &bytes, nullptr) == 1);
    FUZZ_CHECK(EngBlockPagesPackCovered(rows, 1, 1, 1, nullptr, &packed, nullptr, nullptr) == 1);
    FUZZ_CHECK(EngBlockPagesListValues(nullptr, nullptr, 0) == 0);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool refused = CheckRefusals();
    static EngBlockEngine *const exact = OpenEngine(ENGBLOCK_MODE_EXACT);
    static EngBlockEngine *const refined = OpenEngine(ENGBLOCK_MODE_REFINED);
    (void)refused;
    fuzz::Input in(data, size);
    Page page;
    DecodeSide(in, &page.width, &page.height);
    const uint8_t flags = in.Byte();
    const bool zeroIsInk = (flags & 1) != 0;
    const int rounds = 1 + (flags >> 1) % 4;
    EngBlockEngine *const engine = (flags & 8) != 0 ? refined : exact;

    struct Plan {
        uint8_t how;
        int32_t width, height;
        Layout layout;
    };
    std::vector<Plan> plans(static_cast<size_t>(rounds));
    int32_t width = page.width, height = page.height;
    for (Plan &plan : plans) {
        plan.how = in.Byte();
        if ((plan.how & 3) == 3) DecodeSide(in, &width, &height);
        plan.width = width;
        plan.height = height;
        DecodeLayout(in, width, height, &plan.layout);
    }
    const uint8_t *bits = in.Rest();
    const size_t bitBytes = in.Left();

    for (const Plan &plan : plans) {
        page.width = plan.width;
        page.height = plan.height;
        const size_t count = static_cast<size_t>(page.width) * static_cast<size_t>(page.height);
        page.pixels.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const bool ink = bitBytes > 0 && ((bits[(i / 8) % bitBytes] >> (i % 8)) & 1) != 0;
            // Any byte but 0 is the other colour: 1, 0x80 or 0xFF.
            const uint8_t other = static_cast<uint8_t>(i % 3 == 0 ? 1 : i % 3 == 1 ? 0x80 : 0xFF);
            page.pixels[i] = ink == zeroIsInk ? 0 : other;
        }
        const size_t stride = (static_cast<size_t>(page.width) + 7) / 8;
        page.whole.assign(stride * static_cast<size_t>(page.height), 0xEE);
        std::vector<const uint8_t *> rows(static_cast<size_t>(page.height));
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = page.pixels.data() + static_cast<size_t>(page.width) * y;
        FUZZ_CHECK(EngBlockPagesPackRows(rows.data(), page.width, page.height, zeroIsInk ? 1 : 0, page.whole.data(),
                                         page.whole.size(), nullptr) == 0);

        const bool missingRow = (plan.how & 0x1C) == 0x1C;
        const bool ownThread = (plan.how & 0xE0) == 0xE0;
        const uint8_t valuesHow = static_cast<uint8_t>(plan.how >> 4);
        if (ownThread) {
            // A thread of its own: a fresh page, freed when the thread ends.
            std::thread worker(Round, std::cref(page), std::cref(plan.layout), zeroIsInk, missingRow, engine,
                               valuesHow);
            worker.join();
        } else {
            Round(page, plan.layout, zeroIsInk, missingRow, engine, valuesHow);
        }
    }
    return 0;
}
