/*
 * digest_main.cpp - every result of a fixed set of recognizer calls, as text.
 *
 *     main            glyph files and generated bitmaps through CharDistance
 *     PrintCall       one call: return value, best code, index, score bits, buffer hash
 *     NoiseGlyph      a pseudo-random bitmap from a fixed seed
 *
 * Built for Linux and for Windows: the two outputs must be identical byte for
 * byte, which shows that both builds compute the same scores (the test
 * kaviro_same_results runs the Windows one under Wine and compares). Floats
 * are printed by their bits, never through the C library's formatting.
 *
 * The library is loaded at run time and CharDistance looked up by name, as
 * the engine does: LIBRARY is its path, or on Windows a bare file name that
 * is looked for beside the program first.
 *
 * Usage: kaviro_digest LIBRARY [GLYPHS...]
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "glyph_file.h"
#include "kaviro.h"

namespace {

KaviroCharDistanceFn Recognizer = nullptr;

bool LoadRecognizer(const char *path) {
#if defined(_WIN32)
    HMODULE module = LoadLibraryA(path);
    if (module == nullptr) return false;
    Recognizer = reinterpret_cast<KaviroCharDistanceFn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, "CharDistance")));
#else
    void *module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return false;
    Recognizer = reinterpret_cast<KaviroCharDistanceFn>(dlsym(module, "CharDistance"));
#endif
    return Recognizer != nullptr;
}

const int16_t kOpenList[2] = {0, 0};
const int16_t kQList[3] = {-1, 81, 0};
const int16_t kMixedList[6] = {-1, 66, 300, 103, -5, 0};  // B, an unknown code, g, a negative code

uint32_t Fnv(uint32_t hash, const void *data, size_t n) {
    const uint8_t *p = static_cast<const uint8_t *>(data);
    for (size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 16777619u;
    return hash;
}

uint32_t FloatBits(float f) {
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    return u;
}

uint32_t PrintCall(const char *tag, int width, int height, const uint8_t *bits, const int16_t *list) {
    float scores[KAVIRO_SCORE_SLOTS];
    int32_t index[KAVIRO_SCORE_SLOTS];
    uint16_t codes[KAVIRO_CODE_SLOTS];
    const int32_t result = Recognizer(width, height, bits, scores, index, codes, list);
    uint32_t hash = 2166136261u;
    hash = Fnv(hash, scores, sizeof scores);
    hash = Fnv(hash, index, sizeof index);
    hash = Fnv(hash, codes, sizeof codes);
    printf("%s %dx%d: %d code %u index %d score %08lx buffers %08lx\n", tag, width, height, static_cast<int>(result),
           static_cast<unsigned>(codes[0]), static_cast<int>(index[0]),
           static_cast<unsigned long>(FloatBits(scores[index[0] >= 0 && index[0] < KAVIRO_SCORE_SLOTS ? index[0] : 0])),
           static_cast<unsigned long>(hash));
    return hash;
}

// Blobs of ink on a blank bitmap, from a linear congruential generator.
std::vector<uint8_t> NoiseGlyph(uint32_t *state, int *width, int *height) {
    auto next = [state]() {
        *state = *state * 1103515245u + 12345u;
        return (*state >> 8) & 0xFFFFFFu;
    };
    *width = 1 + static_cast<int>(next() % 90);
    *height = 1 + static_cast<int>(next() % 90);
    const int stride = (*width + 7) / 8;
    std::vector<uint8_t> bits(static_cast<size_t>(stride) * *height, 0);
    const int blobs = 1 + static_cast<int>(next() % 6);
    for (int b = 0; b < blobs; ++b) {
        const int x0 = static_cast<int>(next() % *width), y0 = static_cast<int>(next() % *height);
        const int x1 = x0 + static_cast<int>(next() % (*width - x0)), y1 = y0 + static_cast<int>(next() % (*height - y0));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) bits[static_cast<size_t>(y) * stride + x / 8] |= 0x80u >> (x % 8);
        }
    }
    // Padding bits set on purpose: they must not count.
    if (*width % 8) {
        for (int y = 0; y < *height; ++y) bits[static_cast<size_t>(y) * stride + stride - 1] |= 0xFFu >> (*width % 8);
    }
    return bits;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: kaviro_digest LIBRARY [GLYPHS...]\n");
        return 2;
    }
    if (!LoadRecognizer(argv[1])) {
        fprintf(stderr, "kaviro_digest: cannot load CharDistance from %s\n", argv[1]);
        return 1;
    }
    uint32_t total = 2166136261u;
    for (int a = 2; a < argc; ++a) {
        std::vector<GlyphRecord> glyphs;
        if (!ReadGlyphFile(argv[a], &glyphs)) {
            fprintf(stderr, "kaviro_digest: cannot read %s\n", argv[a]);
            return 1;
        }
        for (const GlyphRecord &g : glyphs) {
            uint32_t h = PrintCall("open", g.width, g.height, g.bits.data(), kOpenList);
            total = Fnv(total, &h, sizeof h);
            h = PrintCall("q", g.width, g.height, g.bits.data(), kQList);
            total = Fnv(total, &h, sizeof h);
        }
    }
    uint32_t state = 20240607u;
    for (int i = 0; i < 300; ++i) {
        int width = 0, height = 0;
        const std::vector<uint8_t> bits = NoiseGlyph(&state, &width, &height);
        const int16_t *list = i % 3 == 0 ? kOpenList : i % 3 == 1 ? kQList : kMixedList;
        const uint32_t h = PrintCall("noise", width, height, bits.data(), list);
        total = Fnv(total, &h, sizeof h);
    }
    printf("digest %08lx\n", static_cast<unsigned long>(total));
    return 0;
}
