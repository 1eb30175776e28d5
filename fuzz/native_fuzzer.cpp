/*
 * native_fuzzer.cpp - the entry for hosts without Win32 global memory
 * (EngBlockFind, engblock_native.h) on any page record, layout and options.
 *
 *     LLVMFuzzerTestOneInput   records from the input, one call, its promises
 *
 * Input: a call byte (what is wrong with the page record or the options,
 * which mode, whether the layout loops), width and height (nearly always 1
 * to 96; one in sixteen 0, negative, 65535 (then 1 to 8 the other way) or
 * beyond), extra stride bytes, a
 * byte-length change, a block count, then each block's left, right and up
 * to 7 lines (small values near the page, or raw 32-bit ones), then the
 * page's bytes (tiled). The call must give a status of the header's list;
 * a list only with ENGBLOCK_FOUND, its nodes inside the page; the status
 * the record's fault calls for (a bad argument, a truncated or too large
 * page, a looping layout) whatever else is wrong later; nothing printed;
 * every global block freed once the list is released.
 */
#include <stdint.h>

#include <vector>

#include "checked_call.h"
#include "engblock_native.h"
#include "fuzz_input.h"

using namespace engblock;

namespace {

int32_t Coordinate(fuzz::Input &in, int32_t extent) {
    const uint8_t how = in.Byte();
    if ((how & 7) == 7) return in.I32();
    const int32_t limit = extent + 16;
    return static_cast<int32_t>(in.U16() % static_cast<uint32_t>(limit + 8)) - 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t call = in.Byte();
    const uint8_t sizes = in.Byte();
    int32_t width = 1 + in.Byte() % 96, height = 1 + in.Byte() % 96;
    if ((sizes & 15) == 15) {
        const int32_t odd[] = {0, -1, INT32_MIN, 65536, 65599, INT32_MAX, 65535, 1};
        (sizes & 16 ? width : height) = odd[(sizes >> 5) & 7];
        // A page 65535 long is at most 8 wide, as in the engine fuzzer.
        if (width == 65535) height = 1 + height % 8;
        if (height == 65535) width = 1 + width % 8;
    }
    const size_t extraStride = in.Byte() % 5;
    const int byteChange = static_cast<int>(in.Byte() % 7) - 3;  // -3 .. +3
    const bool sane = width >= 1 && height >= 1 && width <= 65535 && height <= 65535;
    const size_t rowBytes = sane ? static_cast<size_t>((width + 7) / 8) : 1;
    const size_t stride = rowBytes + extraStride;
    const int strideFault = call & 3;  // 1: stride one short of a row
    const size_t givenStride = strideFault == 1 && rowBytes > 0 ? rowBytes - 1 : stride;
    const size_t need = sane ? stride * static_cast<size_t>(height - 1) + rowBytes : 16;

    // The layout.
    const int blockCount = in.Byte() % 7;
    std::vector<BlockRecord> blocks(static_cast<size_t>(blockCount > 0 ? blockCount : 1));
    std::vector<std::vector<LineRecord>> lines(blocks.size());
    for (int b = 0; b < blockCount; ++b) {
        BlockRecord &r = blocks[static_cast<size_t>(b)];
        r = BlockRecord();
        r.left = Coordinate(in, sane ? width : 64);
        r.right = Coordinate(in, sane ? width : 64);
        const int lineCount = in.Byte() % 8;
        lines[static_cast<size_t>(b)].resize(static_cast<size_t>(lineCount));
        for (int l = 0; l < lineCount; ++l) {
            LineRecord &line = lines[static_cast<size_t>(b)][static_cast<size_t>(l)];
            line = LineRecord();
            line.top = Coordinate(in, sane ? height : 64);
            line.bottom = Coordinate(in, sane ? height : 64);
            if (l > 0) lines[static_cast<size_t>(b)][static_cast<size_t>(l - 1)].next = &line;
        }
        r.lines = lineCount > 0 ? lines[static_cast<size_t>(b)].data() : nullptr;
        if (b > 0) blocks[static_cast<size_t>(b - 1)].next = &r;
    }
    const bool loops = blockCount > 0 && (call & 0x40) != 0;
    if (loops) {
        if ((call & 0x80) != 0 && !lines[0].empty())
            lines[0].back().next = &lines[0].front();  // a line list back into itself
        else
            blocks[static_cast<size_t>(blockCount - 1)].next = &blocks[0];
    }

    // The page: the rest of the input tiled; a changed byte length.
    std::vector<uint8_t> bits(need + 3, 0);
    for (size_t i = 0; i < bits.size() && in.Left() > 0; ++i) bits[i] = in.Rest()[i % in.Left()];
    EngBlockPage page;
    page.bits = bits.data();
    const size_t shortBy = static_cast<size_t>(byteChange < 0 ? -byteChange : 0);
    page.byteLength = byteChange >= 0 ? need + static_cast<size_t>(byteChange) : need > shortBy ? need - shortBy : 0;
    page.width = width;
    page.height = height;
    page.stride = givenStride;

    // The options.
    EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
    options.recognizer = ENGBLOCK_RECOGNIZER_NONE;
    options.mode = (call & 4) != 0 ? ENGBLOCK_MODE_REFINED : ENGBLOCK_MODE_EXACT;
    const int optionFault = (call >> 3) & 7;  // 1 size 0, 2 too long, 3 unknown recognizer, 4 unknown mode, 5 empty path
    switch (optionFault) {
        case 1: options.size = 0; break;
        case 2: options.size = sizeof options + 4; break;
        case 3: options.recognizer = 7; break;
        case 4: options.mode = -1; break;
        case 5: options.recognizer = ENGBLOCK_RECOGNIZER_PATH, options.recognizerPath = ""; break;
        case 6: options.recognizer = ENGBLOCK_RECOGNIZER_PATH, options.recognizerPath = "/nonexistent/lib.so"; break;
        default: break;
    }
    const bool nullOptions = strideFault == 3 && optionFault == 7;

    const long liveBefore = PlatformLiveBlocks();
    const long librariesBefore = PlatformLoadedLibraries();
    PlatformClearMessages();
    EngBlock *list = reinterpret_cast<EngBlock *>(&page);  // overwritten by every call
    int32_t found = -1;
    const EngBlockStatus status = EngBlockFind(strideFault == 2 && (call & 0x20) ? nullptr : &page,
                                               blockCount > 0 ? blocks.data() : nullptr,
                                               nullOptions ? nullptr : &options, &list, &found);
    FUZZ_CHECK(status >= ENGBLOCK_FOUND && status <= ENGBLOCK_LAYOUT_LOOPS);
    FUZZ_CHECK(found == 0 || found == 1);
    FUZZ_CHECK((list != nullptr) == (status == ENGBLOCK_FOUND));
    FUZZ_CHECK(PlatformMessageCount() == 0);

    // The first fault of the record decides the status.
    EngBlockStatus expected = -1;
    if (strideFault == 2 && (call & 0x20)) expected = ENGBLOCK_BAD_ARGUMENT;
    else if (width <= 0 || height <= 0) expected = ENGBLOCK_BAD_ARGUMENT;
    else if (width > 65535 || height > 65535) expected = ENGBLOCK_PAGE_TOO_LARGE;
    else if (strideFault == 1 && rowBytes > 0) expected = ENGBLOCK_BAD_ARGUMENT;
    else if (byteChange < 0) expected = ENGBLOCK_PAGE_TRUNCATED;
    else if (!nullOptions && optionFault >= 1 && optionFault <= 5) expected = ENGBLOCK_BAD_ARGUMENT;
    else if (loops) expected = ENGBLOCK_LAYOUT_LOOPS;
    else if (blockCount == 0) expected = ENGBLOCK_NO_LATIN_TEXT;
    if (expected >= 0) FUZZ_CHECK(status == expected);
    else FUZZ_CHECK(status == ENGBLOCK_FOUND || status == ENGBLOCK_NO_LATIN_TEXT);

    if (status == ENGBLOCK_FOUND) fuzz::ListNodes(list, width, height);
    ReleaseEngBlock(list);
    FUZZ_CHECK(PlatformLiveBlocks() == liveBefore);
    FUZZ_CHECK(PlatformLoadedLibraries() == librariesBefore);
    return 0;
}
