/*
 * hocr_fuzzer.cpp - any text through the hOCR reader, and every page it
 * accepts as a layout on a fixed page.
 *
 *     LLVMFuzzerTestOneInput   ParseHocr, then HocrPageLayout and
 *                              CheckHocrSource of each page
 *
 * A refused text has a one-line reason; an accepted one has at least one
 * page, and every page's layout has blocks with lines whose top is at most
 * their bottom (a line keeps its bbox, or is tightened to ink within it).
 * Entities declared in a DTD are refused, so no input expands to more than
 * the text itself; libFuzzer's -timeout catches one that would.
 */
#include <stdint.h>

#include <string>

#include "checked_call.h"
#include "pages/hocr.h"

using namespace engblock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    pages::HocrDocument document;
    std::string error;
    if (!pages::ParseHocr(text, &document, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        return 0;
    }
    FUZZ_CHECK(!document.pages.empty());
    // 64 x 48 with ink on every third row.
    PageImage page;
    page.width = 64, page.height = 48;
    page.bits.assign(8 * 48, 0);
    for (int32_t y = 0; y < 48; y += 3) page.bits[static_cast<size_t>(y) * 8 + 2] = 0x3C;
    for (size_t p = 0; p < document.pages.size() && p < 64; ++p) {
        PageLayout layout;
        const pages::HocrPage &source = document.pages[p];
        const bool sameSize = !source.haveBox || (static_cast<int64_t>(source.box.right) - source.box.left == 64 &&
                                                  static_cast<int64_t>(source.box.bottom) - source.box.top == 48);
        // Only a page of another size may be refused, with one line.
        if (!pages::HocrPageLayout(document, static_cast<int>(p), page, &layout, &error)) {
            FUZZ_CHECK(!sameSize);
            FUZZ_CHECK(error.find('\n') == std::string::npos);
            continue;
        }
        for (const LayoutBlock &block : layout.blocks) {
            FUZZ_CHECK(!block.lines.empty());
            for (const LayoutLine &line : block.lines) FUZZ_CHECK(line.top <= line.bottom);
        }
    }
    PageLayout none;
    FUZZ_CHECK(!pages::HocrPageLayout(document, static_cast<int>(document.pages.size()) + 1, page, &none, &error) ||
               document.pages.size() == 1);
    // The page's source check answers for every page, with one line.
    for (size_t p = 0; p < document.pages.size() && p < 64; ++p)
        if (!pages::CheckHocrSource(document, static_cast<int>(p), "page.png", static_cast<int>(p), &error))
            FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
    return 0;
}
