/*
 * finder_fuzzer.cpp - the layout finders on any page.
 *
 *     LLVMFuzzerTestOneInput   a page from the input, both finders, the
 *                              line margin, and the layouts checked
 *
 * Input: width and height (2 bytes each: nearly always 1 to 96 each way;
 * one in eight a thin page, one side 1 to 8 and the other up to 4096), a
 * fill byte, then the page's rows (tiled when short; fill 1 repeats a
 * pattern of glyph-like squares under them). Every block the finders give
 * lies on the page, left < right; every line has top <= bottom, on the
 * page; the margin keeps it there.
 */
#include <stdint.h>

#include <string>

#include "checked_call.h"
#include "fuzz_input.h"
#include "pages/layout_finder.h"

using namespace engblock;

namespace {

void CheckLayout(const PageImage &page, const PageLayout &layout) {
    for (const LayoutBlock &block : layout.blocks) {
        FUZZ_CHECK(block.left >= 0 && block.right <= page.width && block.left < block.right);
        for (const LayoutLine &line : block.lines) {
            FUZZ_CHECK(line.top >= 0 && line.bottom < page.height && line.top <= line.bottom);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const uint16_t a = in.U16(), b = in.U16();
    const uint8_t fill = in.Byte();
    int32_t width = 1 + a % 96, height = 1 + b % 96;
    if ((fill & 0x70) == 0x70) {  // thin
        width = 1 + a % 8;
        height = 1 + b % 4096;
        if (fill & 0x80) std::swap(width, height);
    }
    PageImage page;
    page.width = width, page.height = height;
    const int64_t stride = PageStride(width);
    page.bits.assign(static_cast<size_t>(stride * height), 0);
    const uint8_t *rest = in.Rest();
    const size_t left = in.Left();
    for (size_t i = 0; i < page.bits.size(); ++i) {
        if (left > 0) page.bits[i] = rest[i % left];
        if ((fill & 3) == 1) {
            const int64_t y = static_cast<int64_t>(i) / stride, x = (static_cast<int64_t>(i) % stride) * 8;
            if (y % 24 < 16 && x % 24 < 16) page.bits[i] |= 0xFF;
        }
    }
    for (int64_t y = 0; y < height; ++y) {  // padding bits clear, as the readers leave them
        uint8_t &last = page.bits[static_cast<size_t>(y * stride + stride - 1)];
        if (width % 8 != 0) last &= static_cast<uint8_t>(0xFF << (8 - width % 8));
    }
    PageLayout projection;
    pages::FindLayoutProjection(page, &projection);
    CheckLayout(page, projection);
    pages::AddLineMargin(page, pages::kFoundLineMargin, &projection);
    CheckLayout(page, projection);
    PageLayout textlines;
    std::string error;
    if (pages::FindLayoutTextlines(page, &textlines, &error)) {
        CheckLayout(page, textlines);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    return 0;
}
