/*
 * load_main.cpp - what loading the recognizer costs a caller that loads it
 * for every page, as the engine does.
 *
 *     kaviro_load LIBRARY [ROUNDS]
 *
 * Each round loads LIBRARY, looks up CharDistance, asks it about one glyph (a
 * 24 x 32 ring, every character allowed) and unloads it; the least time of
 * ROUNDS rounds (default 200) is printed in microseconds, beside the least
 * time of the same call with the library held open. The first call after a
 * load pays for everything the library sets up on first use.
 */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "kaviro.h"

namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 32;

std::vector<uint8_t> RingGlyph() {
    const int stride = (kWidth + 7) / 8;
    std::vector<uint8_t> bits(static_cast<size_t>(stride) * kHeight, 0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int dx = 2 * x - (kWidth - 1), dy = 2 * y - (kHeight - 1);
            const int r = dx * dx * kHeight * kHeight / (kWidth * kWidth) + dy * dy;
            if (r < kHeight * kHeight && r > (kHeight - 10) * (kHeight - 10))
                bits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    }
    return bits;
}

double Microseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// One round; false when the library or its export cannot be had.
bool Round(const char *path, const std::vector<uint8_t> &glyph, double *micros) {
    float scores[KAVIRO_SCORE_SLOTS];
    int32_t index[KAVIRO_SCORE_SLOTS];
    uint16_t codes[KAVIRO_CODE_SLOTS];
    const auto start = std::chrono::steady_clock::now();
    void *module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return false;
    auto call = reinterpret_cast<KaviroCharDistanceFn>(dlsym(module, "CharDistance"));
    if (call == nullptr) {
        dlclose(module);
        return false;
    }
    call(kWidth, kHeight, glyph.data(), scores, index, codes, nullptr);
    dlclose(module);
    *micros = Microseconds(start, std::chrono::steady_clock::now());
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: kaviro_load LIBRARY [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc == 3 ? atoi(argv[2]) : 200;
    if (rounds < 1) {
        fprintf(stderr, "kaviro_load: ROUNDS must be a positive count\n");
        return 2;
    }
    const std::vector<uint8_t> glyph = RingGlyph();
    double fresh = 1e300, held = 1e300;
    for (int i = 0; i < rounds; ++i) {
        double t = 0;
        if (!Round(argv[1], glyph, &t)) {
            fprintf(stderr, "kaviro_load: %s: %s\n", argv[1], dlerror());
            return 1;
        }
        if (t < fresh) fresh = t;
    }
    // The same rounds while another reference keeps the library loaded.
    void *keep = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    for (int i = 0; keep != nullptr && i < rounds; ++i) {
        double t = 0;
        if (Round(argv[1], glyph, &t) && t < held) held = t;
    }
    if (keep != nullptr) dlclose(keep);
    printf("load, one call, unload: %.1f us (least of %d); the same with the library held open: %.1f us\n", fresh,
           rounds, held);
    return 0;
}
