/*
 * compare_main.cpp - two recognizer libraries give the same answers, call for call.
 *
 *     main             every glyph of the files, and generated ones, through both libraries
 *     Compare          one call on both: return value, every score's bits, every index, every code
 *     GeneratedGlyphs  odd and ordinary shapes from a fixed seed, up to past the sampling limit
 *     EdgeGlyphs       ink against the edges of 8-, 64- and 256-pixel spans, and the widest bitmaps
 *
 * The reference library is the recognizer as it was before its search was
 * made faster (tests/kaviro/reference): every answer must stay the same bit
 * for bit. Each glyph is asked with several candidate lists, and once more
 * moved onto a wider bitmap with blank margins and set padding bits. Prints
 * the number of calls compared and, on a difference, the first one in full;
 * exits 1 on any difference, 2 on bad usage or unreadable files.
 *
 * Usage: kaviro_compare REFERENCE_LIBRARY LIBRARY [GLYPHS...]
 */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include "glyph_file.h"
#include "kaviro.h"

namespace {


KaviroCharDistanceFn Load(const char *path) {
    void *module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        fprintf(stderr, "kaviro_compare: %s\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<KaviroCharDistanceFn>(dlsym(module, "CharDistance"));
}

struct Answer {
    int32_t result;
    float scores[KAVIRO_SCORE_SLOTS];
    int32_t index[KAVIRO_SCORE_SLOTS];
    uint16_t codes[KAVIRO_CODE_SLOTS];
};

// Candidate lists: open, one class, a mixed list with unknown codes, digits,
// small letters, every third class, the look-alike groups, and a list without its closing 0.
const int16_t kOpen[2] = {0, 0};
const int16_t kQ[3] = {-1, 81, 0};
const int16_t kMixed[6] = {-1, 66, 300, 103, -5, 0};
const int16_t kDigits[12] = {-1, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 0};
const int16_t kShapes[12] = {-1, 'o', 'O', '0', 'l', 'I', '1', 'c', 'C', 'j', 'J', 0};
int16_t gSmall[28], gThirds[23], gUnclosed[1 + KAVIRO_SCORE_SLOTS + 8];

void MakeLists() {
    gSmall[0] = -1;
    for (int i = 0; i < 26; ++i) gSmall[1 + i] = static_cast<int16_t>('a' + i);
    gSmall[27] = 0;
    const char codes[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    gThirds[0] = -1;
    for (int i = 0; i < 21; ++i) gThirds[1 + i] = codes[3 * i];
    gThirds[22] = 0;
    gUnclosed[0] = -1;
    for (int i = 1; i < 1 + KAVIRO_SCORE_SLOTS + 8; ++i) gUnclosed[i] = static_cast<int16_t>(i % 2 ? 'e' : 'Z');
}

const int16_t *const kLists[] = {kOpen, kQ, kMixed, kDigits, kShapes, gSmall, gThirds, gUnclosed, nullptr};
constexpr int kListCount = sizeof kLists / sizeof kLists[0];

size_t gCalls = 0;
bool gSame = true;

void Print(const char *who, const Answer &a) {
    printf("  %s: return %d codes", who, a.result);
    for (uint16_t c : a.codes) printf(" %u", c);
    printf("\n   scores");
    for (float f : a.scores) {
        uint32_t u;
        memcpy(&u, &f, sizeof u);
        printf(" %08x", u);
    }
    printf("\n   index");
    for (int32_t i : a.index) printf(" %d", i);
    printf("\n");
}

void Compare(KaviroCharDistanceFn reference, KaviroCharDistanceFn library, const char *what, int width, int height,
             const uint8_t *bits, const int16_t *list) {
    Answer a, b;
    // Different fill patterns: a buffer entry left unwritten shows as a difference.
    memset(&a, 0x5A, sizeof a);
    memset(&b, 0xA5, sizeof b);
    a.result = reference(width, height, bits, a.scores, a.index, a.codes, list);
    b.result = library(width, height, bits, b.scores, b.index, b.codes, list);
    ++gCalls;
    const bool same = a.result == b.result && memcmp(a.scores, b.scores, sizeof a.scores) == 0 &&
                      memcmp(a.index, b.index, sizeof a.index) == 0 && memcmp(a.codes, b.codes, sizeof a.codes) == 0;
    if (same || !gSame) return;
    gSame = false;
    printf("first difference: %s, %dx%d, list %d\n", what, width, height, list == nullptr ? -1 : list[0]);
    Print("reference", a);
    Print("library", b);
}

// One glyph with every list, and moved onto a wider bitmap (7 columns and 3 rows in) with set padding bits.
void CompareGlyph(KaviroCharDistanceFn reference, KaviroCharDistanceFn library, const char *what, int width, int height,
                  const uint8_t *bits) {
    for (int l = 0; l < kListCount; ++l) Compare(reference, library, what, width, height, bits, kLists[l]);
    const int w = width + 13, h = height + 5;
    if (w > 65535 || h > 65535) return;
    const size_t stride = (static_cast<size_t>(width) + 7) / 8, wide = (static_cast<size_t>(w) + 7) / 8;
    std::vector<uint8_t> framed(wide * h, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (bits[y * stride + x / 8] & (0x80u >> (x % 8))) framed[(y + 3) * wide + (x + 7) / 8] |= 0x80u >> ((x + 7) % 8);
        }
    }
    if (w % 8) {
        for (int y = 0; y < h; ++y) framed[y * wide + wide - 1] |= 0xFFu >> (w % 8);
    }
    Compare(reference, library, what, w, h, framed.data(), kOpen);
}

struct Glyph {
    int width, height;
    std::vector<uint8_t> bits;
};

/*
 * GeneratedGlyphs: blobs, rings, bars, single pixels and stripes at sizes 1
 * to 300 (past the 256-pixel sampling limit), from a fixed seed.
 */
std::vector<Glyph> GeneratedGlyphs(int count) {
    uint32_t state = 20240611u;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFFFu;
    };
    std::vector<Glyph> out;
    for (int i = 0; i < count; ++i) {
        Glyph g;
        const int top = i % 10 == 0 ? 300 : 70;
        g.width = 1 + static_cast<int>(next() % top);
        g.height = 1 + static_cast<int>(next() % top);
        const size_t stride = (static_cast<size_t>(g.width) + 7) / 8;
        g.bits.assign(stride * g.height, 0);
        auto set = [&g, stride](int x, int y) { g.bits[y * stride + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8)); };
        const int kind = i % 5;
        if (kind == 0) {  // rectangles
            const int blobs = 1 + static_cast<int>(next() % 6);
            for (int b = 0; b < blobs; ++b) {
                const int x0 = static_cast<int>(next() % g.width), y0 = static_cast<int>(next() % g.height);
                const int x1 = x0 + static_cast<int>(next() % (g.width - x0));
                const int y1 = y0 + static_cast<int>(next() % (g.height - y0));
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) set(x, y);
            }
        } else if (kind == 1) {  // a ring of random thickness
            const double inner = (next() % 90) / 100.0;
            for (int y = 0; y < g.height; ++y) {
                for (int x = 0; x < g.width; ++x) {
                    const double dx = (2.0 * x + 1 - g.width) / g.width, dy = (2.0 * y + 1 - g.height) / g.height;
                    const double r = dx * dx + dy * dy;
                    if (r <= 1.0 && r >= inner * inner) set(x, y);
                }
            }
        } else if (kind == 2) {  // scattered pixels
            const int n = 1 + static_cast<int>(next() % 40);
            for (int k = 0; k < n; ++k) set(static_cast<int>(next() % g.width), static_cast<int>(next() % g.height));
        } else if (kind == 3) {  // stripes
            const int period = 2 + static_cast<int>(next() % 9);
            const bool across = next() % 2;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if (((across ? y : x) % period) < period / 2 + 1) set(x, y);
        } else {  // noise of random density
            const uint32_t density = next() % 256;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if ((next() & 0xFF) < density) set(x, y);
        }
        out.push_back(g);
    }
    return out;
}

/*
 * EdgeGlyphs: a table of widths around the byte, 64-pixel word and sampling
 * limits, each with ink filling the bitmap, in its last column only, in its
 * first column only, and as a checkerboard; and bitmaps 65535 pixels wide
 * or high with ink at their far end.
 */
std::vector<Glyph> EdgeGlyphs() {
    const int widths[] = {1, 2, 7, 8, 9, 63, 64, 65, 127, 128, 129, 191, 192, 255, 256, 257, 320};
    const int heights[] = {1, 3, 64, 257};
    std::vector<Glyph> out;
    for (int w : widths) {
        for (int h : heights) {
            for (int kind = 0; kind < 4; ++kind) {
                Glyph g;
                g.width = w;
                g.height = h;
                const size_t stride = (static_cast<size_t>(w) + 7) / 8;
                g.bits.resize(stride * h);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const bool ink = kind == 0 || (kind == 1 && x == w - 1) || (kind == 2 && x == 0) ||
                                         (kind == 3 && (x + y) % 2 == 0);
                        if (ink) g.bits[y * stride + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
                    }
                }
                out.push_back(g);
            }
        }
    }
    Glyph wide;
    wide.width = 65535;
    wide.height = 2;
    wide.bits.resize(2 * 8192);
    wide.bits[8192 + 8191] = 0x02;  // the last pixel of the last row
    out.push_back(wide);
    Glyph tall;
    tall.width = 3;
    tall.height = 65535;
    tall.bits.resize(65535);
    tall.bits[0] = 0x20;
    tall.bits[65534] = 0xE0;
    out.push_back(tall);
    return out;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: kaviro_compare REFERENCE_LIBRARY LIBRARY [GLYPHS...]\n");
        return 2;
    }
    const KaviroCharDistanceFn reference = Load(argv[1]), library = Load(argv[2]);
    if (reference == nullptr || library == nullptr || reference == library) {
        fprintf(stderr, "kaviro_compare: need two distinct libraries exporting CharDistance\n");
        return 2;
    }
    MakeLists();
    for (int a = 3; a < argc; ++a) {
        std::vector<GlyphRecord> glyphs;
        if (!ReadGlyphFile(argv[a], &glyphs)) {
            fprintf(stderr, "kaviro_compare: cannot read %s\n", argv[a]);
            return 2;
        }
        const size_t before = gCalls;
        for (const GlyphRecord &g : glyphs) CompareGlyph(reference, library, argv[a], g.width, g.height, g.bits.data());
        printf("%s: %zu glyphs, %zu calls\n", argv[a], glyphs.size(), gCalls - before);
    }
    const size_t before = gCalls;
    std::vector<Glyph> generated = GeneratedGlyphs(3000);
    for (const Glyph &g : EdgeGlyphs()) generated.push_back(g);
    for (const Glyph &g : generated) CompareGlyph(reference, library, "generated", g.width, g.height, g.bits.data());
    // Bad input: the "no match" answer, the same from both.
    const uint8_t blank[8] = {0};
    Compare(reference, library, "bad size", 0, 5, blank, kOpen);
    Compare(reference, library, "bad size", 65536, 1, blank, kOpen);
    Compare(reference, library, "null bitmap", 8, 8, nullptr, kOpen);
    Compare(reference, library, "blank", 8, 8, blank, kOpen);
    printf("generated: %zu glyphs, %zu calls\n", generated.size(), gCalls - before);
    printf("%zu calls: %s\n", gCalls, gSame ? "every answer identical" : "ANSWERS DIFFER");
    return gSame ? 0 : 1;
}
