/*
 * marshal_fuzzer.cpp - the Python module's reader of marshal data
 * (EngBlockPagesLayoutMarshal, python/native/engblock_pages.h) on any bytes.
 *
 *     LLVMFuzzerTestOneInput   the input as marshal data, its promises
 *     Records                  the linked records as a PageLayout, checked on the way
 *     Read                     one call on a copy of exactly the bytes given
 *
 * Input: any bytes, taken as what marshal.dumps(layout, 4) wrote (the seeds
 * are such layouts, with and without references; -dict=fuzz/marshal.dict).
 * The call never fails (no allocation of a 4 kB input runs out); records
 * come only for a plain layout, at most one block and one line for each
 * byte read; the tool's reader takes the layout written back as JSON to the
 * same records; and the reader is strict: the same bytes one short, or with
 * a byte more, are not a plain layout.
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "checked_call.h"
#include "host/page_layout.h"
#include "python/native/engblock_pages.h"

using namespace engblock;

namespace {

/*
 * Records: the blocks and lines linked from first, as values.
 * Notes
 *   1. A plain layout's smallest block is 5 bytes of marshal data and its
 *      smallest line 3, so a walk past size of either means a list that
 *      does not end (or records made of nothing read).
 */
PageLayout Records(const BlockRecord *first, size_t size) {
    PageLayout layout;
    size_t lines = 0;
    for (const BlockRecord *block = first; block != nullptr; block = block->next) {
        FUZZ_CHECK(layout.blocks.size() < size);
        LayoutBlock values;
        values.skip = block->skip;
        values.left = block->left;
        values.right = block->right;
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) {
            FUZZ_CHECK(++lines < size);
            values.lines.push_back(LayoutLine{line->top, line->bottom});
        }
        layout.blocks.push_back(values);
    }
    return layout;
}

bool Same(const PageLayout &a, const PageLayout &b) {
    if (a.blocks.size() != b.blocks.size()) return false;
    for (size_t i = 0; i < a.blocks.size(); ++i) {
        const LayoutBlock &x = a.blocks[i], &y = b.blocks[i];
        if (x.skip != y.skip || x.left != y.left || x.right != y.right || x.lines.size() != y.lines.size())
            return false;
        for (size_t j = 0; j < x.lines.size(); ++j)
            if (x.lines[j].top != y.lines[j].top || x.lines[j].bottom != y.lines[j].bottom) return false;
    }
    return true;
}

// One call on a heap copy of exactly size bytes (an over-read reaches the
// sanitizer's red zone); true with *layout for a plain layout.
bool Read(const uint8_t *data, size_t size, PageLayout *layout) {
    uint8_t *copy = static_cast<uint8_t *>(malloc(size > 0 ? size : 1));
    FUZZ_CHECK(copy != nullptr);
    if (size > 0) memcpy(copy, data, size);
    void *records = reinterpret_cast<void *>(1);
    const void *first = reinterpret_cast<void *>(1);
    char *error = nullptr;
    const int status = EngBlockPagesLayoutMarshal(copy, size, &records, &first, &error);
    free(copy);
    FUZZ_CHECK(status == 0 && error == nullptr);
    FUZZ_CHECK(records != nullptr || first == nullptr);
    if (records == nullptr) return false;
    *layout = Records(static_cast<const BlockRecord *>(first), size);
    EngBlockPagesLayoutRecordsFree(records);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool argumentsChecked = [] {
        void *records = nullptr;
        const void *first = nullptr;
        char *error = nullptr;
        const uint8_t empty[1] = {0};
        FUZZ_CHECK(EngBlockPagesLayoutMarshal(nullptr, 0, &records, &first, &error) == 1 && error != nullptr);
        EngBlockPagesFree(error);
        FUZZ_CHECK(EngBlockPagesLayoutMarshal(empty, 1, nullptr, &first, nullptr) == 1);
        FUZZ_CHECK(EngBlockPagesLayoutMarshal(empty, 1, &records, nullptr, nullptr) == 1);
        FUZZ_CHECK(EngBlockPagesLayoutMarshal(empty, 0, &records, &first, nullptr) == 0 && records == nullptr);
        return true;
    }();
    (void)argumentsChecked;

    PageLayout layout;
    if (!Read(data, size, &layout)) return 0;
    // What the tool's reader makes of the same layout as JSON.
    PageLayout parsed;
    std::string why;
    FUZZ_CHECK(ParseLayout(LayoutToJson(layout), &parsed, &why));
    LinkedLayout linked(parsed);
    FUZZ_CHECK(Same(Records(linked.first(), size), layout));
    // Strict: a byte short, or one more, is not a plain layout.
    PageLayout other;
    FUZZ_CHECK(size > 0 && !Read(data, size - 1, &other));
    std::vector<uint8_t> longer(data, data + size);
    longer.push_back('0');
    FUZZ_CHECK(!Read(longer.data(), longer.size(), &other));
    return 0;
}
