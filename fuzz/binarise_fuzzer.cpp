/*
 * binarise_fuzzer.cpp - the Python module's binarisation entry
 * (EngBlockPagesBinarise, python/native/engblock_pages.h) on any pixels.
 *
 *     LLVMFuzzerTestOneInput   arguments from the input, one call, its promises
 *
 * Input: width and height (nearly always 1 to 128; one in eight a thin page
 * up to 4096 long), channels (1, 3 or 4; one in sixteen another count),
 * extra stride bytes, a threshold (automatic, 0 to 300, or any 32 bits), a
 * short or long output buffer, then the pixels (tiled). A call with a bad
 * argument fails with a reason; one that succeeds fills exactly the packed
 * rows, pad bits clear, and leaves the bytes after them alone; a grey page
 * with a fixed level 1 to 256 has ink exactly where grey is below it.
 */
#include <stdint.h>
#include <string.h>

#include <vector>

#include "checked_call.h"
#include "fuzz_input.h"
#include "python/native/engblock_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t shape = in.Byte();
    int32_t width = 1 + in.Byte() % 128, height = 1 + in.Byte() % 128;
    if ((shape & 7) == 7) {
        const int32_t longSide = 1 + in.U16() % 4096;
        if (shape & 8) width = longSide, height = 1 + height % 3;
        else height = longSide, width = 1 + width % 3;
    }
    const uint8_t c = in.Byte();
    int32_t channels = (c & 15) == 15 ? (c >> 4) % 6 : (c % 3 == 0 ? 1 : c % 3 == 1 ? 3 : 4);
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels > 0 ? channels : 1) + in.Byte() % 4;
    const uint8_t t = in.Byte();
    int32_t threshold = -1;
    if ((t & 3) == 1) threshold = in.U16() % 301;
    if ((t & 3) == 2) threshold = in.I32();
    const int packedChange = (t & 0x1C) == 0x1C ? -1 : 0;
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    const size_t need = rowBytes * static_cast<size_t>(height);

    std::vector<uint8_t> pixels(stride * static_cast<size_t>(height));
    for (size_t i = 0; i < pixels.size() && in.Left() > 0; ++i) pixels[i] = in.Rest()[i % in.Left()];
    std::vector<uint8_t> packed(need + 8, 0xA5);
    char *error = nullptr;
    const int status = EngBlockPagesBinarise(pixels.data(), width, height, channels, stride, threshold, packed.data(),
                                             need + packedChange, &error);
    const bool bad = (channels != 1 && channels != 3 && channels != 4) || packedChange < 0;
    FUZZ_CHECK(status == 0 || status == 1);
    FUZZ_CHECK((status == 0) == (error == nullptr));
    if (bad) FUZZ_CHECK(status == 1);
    if (error != nullptr) {
        FUZZ_CHECK(error[0] != '\0' && strchr(error, '\n') == nullptr);
        EngBlockPagesFree(error);
    }
    for (size_t i = need; i < packed.size(); ++i) FUZZ_CHECK(packed[i] == 0xA5);
    if (status != 0) return 0;
    if (width % 8 != 0)
        for (int32_t y = 0; y < height; ++y)
            FUZZ_CHECK((packed[rowBytes * static_cast<size_t>(y) + rowBytes - 1] & (0xFF >> (width % 8))) == 0);
    if (channels == 1 && threshold >= 1 && threshold <= 256) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const bool ink = pixels[stride * static_cast<size_t>(y) + static_cast<size_t>(x)] < threshold;
                const bool got = (packed[rowBytes * static_cast<size_t>(y) + static_cast<size_t>(x) / 8] >> (7 - x % 8)) & 1;
                FUZZ_CHECK(ink == got);
            }
    }
    return 0;
}
