/*
 * layout_fuzzer.cpp - any text through the tool's layout reader, and what it
 * accepts through the engine.
 *
 *     LLVMFuzzerTestOneInput   ParseLayout, its links, then one engine call
 *
 * The layout file is the tool's second input, read after the page. A refused
 * text has a one-line reason; an accepted one gives blockCount blocks and
 * lineCount lines, linked in file order, every link inside the layout's own
 * records. The accepted layout then goes to the engine on a fixed page of
 * square glyphs and Latin-like letters, with the checks of checked_call.h.
 */
#include <stdint.h>

#include <string>
#include <vector>

#include "checked_call.h"
#include "host/page_handle.h"
#include "host/page_layout.h"

using namespace engblock;

namespace {

// 160 x 96: two rows of 16-pixel squares and 7-pixel letters, fixed.
std::vector<uint8_t> FixedPage(int32_t width, int32_t height) {
    const int32_t stride = (width + 7) / 8;
    std::vector<uint8_t> bytes(static_cast<size_t>(stride) * height, 0);
    auto set = [&](int32_t x, int32_t y) { bytes[static_cast<size_t>(y) * stride + x / 8] |= 0x80 >> (x % 8); };
    for (int32_t row = 0; row < 2; ++row) {
        const int32_t top = 8 + row * 40;
        for (int32_t x = 4; x + 16 < width; x += 40) {
            for (int32_t i = 0; i < 16; ++i) {
                set(x + i, top);
                set(x + i, top + 15);
                set(x, top + i);
                set(x + 15, top + i);
                set(x + i, top + 8);
            }
            for (int32_t l = 0; l < 2; ++l)
                for (int32_t i = 0; i < 10; ++i) {
                    set(x + 20 + 9 * l, top + 6 + i);
                    set(x + 26 + 9 * l, top + 6 + i);
                    if (i < 7) set(x + 20 + 9 * l + i, top + 6);
                }
        }
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    PlatformCaptureMessages(1);
    const std::string text(reinterpret_cast<const char *>(data), size);
    engblock::PageLayout parsed;
    std::string error;
    if (!engblock::ParseLayout(text, &parsed, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        return 0;
    }

    const engblock::LinkedLayout layout(parsed);
    size_t blocks = 0, lines = 0;
    const BlockRecord *first = layout.first();
    for (const BlockRecord *b = first; b != nullptr; b = b->next) {
        FUZZ_CHECK(b >= first && b < first + layout.blockCount());
        FUZZ_CHECK(++blocks <= layout.blockCount());
        for (const LineRecord *l = b->lines; l != nullptr; l = l->next) FUZZ_CHECK(++lines <= layout.lineCount());
    }
    FUZZ_CHECK(blocks == layout.blockCount());
    FUZZ_CHECK(lines == layout.lineCount());

    static const std::vector<uint8_t> page = FixedPage(160, 96);
    engblock::MoveablePage block(page);
    FUZZ_CHECK(block.handle() != nullptr);
    fuzz::CheckedCall(fuzz::Entry::FindNoRecognizer, block.handle(), 160, 96, first, 0, first == nullptr);
    FUZZ_CHECK(block.Free());
    return 0;
}
