/*
 * pbm_fuzzer.cpp - any bytes through the tool's PBM reader, and what it
 * accepts through the engine.
 *
 *     LLVMFuzzerTestOneInput   ParsePbm, its promises, then one engine call
 *
 * The tool reads the page before anything else, so every byte of a page file
 * reaches this parser. An accepted page has a positive size and exactly
 * (width + 7) / 8 x height raster bytes, copied from inside the input; a
 * refused one has a one-line reason. An accepted page small enough for a quick
 * run then goes to the engine with one block over the whole page and a line
 * every 24 rows, with the checks of checked_call.h.
 */
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checked_call.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"

using namespace engblock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    PlatformCaptureMessages(1);
    engblock::PageImage page;
    std::string error;
    if (!engblock::ParsePbm(data, size, &page, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        return 0;
    }
    FUZZ_CHECK(page.width > 0 && page.height > 0);
    const int64_t need = engblock::PageStride(page.width) * page.height;
    FUZZ_CHECK(static_cast<int64_t>(page.bits.size()) == need);
    FUZZ_CHECK(need <= static_cast<int64_t>(size));
    // The raster is copied from the input unchanged, padding bits included.
    FUZZ_CHECK(need == 0 || std::search(data, data + size, page.bits.begin(), page.bits.end()) != data + size);

    if (static_cast<int64_t>(page.width) * page.height > 1 << 20) return 0;
    engblock::PageLayout layout;
    layout.blocks.push_back({0, 0, page.width, {}});
    for (int32_t top = 0; top < page.height; top += 24) layout.blocks[0].lines.push_back({top, top + 23});
    const engblock::LinkedLayout records(layout);
    engblock::MoveablePage block(page);
    FUZZ_CHECK(block.handle() != nullptr);
    fuzz::CheckedCall(fuzz::Entry::FindNoRecognizer, block.handle(), page.width, page.height, records.first(), 0,
                      false);
    FUZZ_CHECK(block.Free());
    return 0;
}
