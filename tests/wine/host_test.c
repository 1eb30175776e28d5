/*
 * host_test.c - engblock.dll as a 32-bit Windows host meets it.
 *
 *     main              load the library, find both operations, run the checks
 *     DrawPage          a small page of square blobs and narrow letter shapes
 *     BuildLayout       block and line records written as raw bytes
 *     CallAndCollect    one GetEngBlock call, its list copied out and released
 *     CheckRecognizer   kaviro.dll beside engblock.dll loads and has CharDistance
 *     DumpPage          the page and its layout as files for the native tool
 *
 * The program does not use the library's header. It finds the two operations
 * with GetProcAddress, calls them through stdcall pointer types of its own,
 * hands the page in a moveable global block and writes every layout field at
 * its byte offset, so that it meets the binary interface exactly as a host
 * built elsewhere would. The rectangles found are printed one per line; every
 * failed check prints a line on standard error and the exit status is 1.
 *
 * Usage: host_test [--kaviro] [--dump FOLDER]
 *     engblock.dll is loaded by file name, so from the program's own folder;
 *     --kaviro also requires kaviro.dll beside engblock.dll; --dump writes the
 *     page and its layout to FOLDER as host-page.pbm and host-page.layout.json.
 */
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

_Static_assert(sizeof(void *) == 4, "a 32-bit host");

/* The exported operations, as the host declares them. */
typedef void *(__stdcall *GetEngBlockFn)(HGLOBAL imageHandle, int32_t width, int32_t height, const void *blocks);
typedef void *(__stdcall *ReleaseEngBlockFn)(void *list);

enum { kPageWidth = 360, kPageHeight = 104, kLineCount = 3, kLineHeight = 24 };
enum { kBlockBytes = 28, kLineBytes = 20, kNodeBytes = 20, kMaxRects = 256 };

static int failures = 0;

static void Fail(const char *what) {
    fprintf(stderr, "host_test: FAILED: %s\n", what);
    ++failures;
}

static void Put16(unsigned char *record, int offset, uint16_t value) {
    record[offset] = (unsigned char)(value & 0xFF);
    record[offset + 1] = (unsigned char)(value >> 8);
}

static void Put32(unsigned char *record, int offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) record[offset + i] = (unsigned char)(value >> (8 * i));
}

static int32_t Get32(const unsigned char *record, int offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | record[offset + i];
    return (int32_t)value;
}

static uint32_t Address(const void *p) { return (uint32_t)(uintptr_t)p; }

/* ---- the page ---------------------------------------------------------- */

static int Stride(void) { return (kPageWidth + 7) / 8; }

/* Most significant bit leftmost; a set bit is ink. */
static void Ink(unsigned char *bits, int x, int y) {
    if (x < 0 || y < 0 || x >= kPageWidth || y >= kPageHeight) return;
    bits[y * Stride() + x / 8] |= (unsigned char)(0x80u >> (x % 8));
}

static void Fill(unsigned char *bits, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) Ink(bits, x, y);
}

/* A 20 x 20 ideograph-like blob: a frame with a cross inside. */
static int DrawSquare(unsigned char *bits, int x, int top) {
    Fill(bits, x, top, x + 20, top + 2);
    Fill(bits, x, top + 18, x + 20, top + 20);
    Fill(bits, x, top, x + 2, top + 20);
    Fill(bits, x + 18, top, x + 20, top + 20);
    Fill(bits, x + 9, top, x + 11, top + 20);
    Fill(bits, x, top + 9, x + 20, top + 11);
    return x + 20 + 4;
}

/* Narrow letter shapes on a baseline, x-height 12: l and i reach above it (so
 * that a word is of Latin height, between 0.6 and 0.9 of a blob), o and n do
 * not. Returns the next x. */
static int DrawLetter(unsigned char *bits, char letter, int x, int baseline) {
    switch (letter) {
    case 'l':
        Fill(bits, x, baseline - 16, x + 3, baseline);
        return x + 3 + 2;
    case 'i':
        Fill(bits, x, baseline - 15, x + 3, baseline - 13);
        Fill(bits, x, baseline - 11, x + 3, baseline);
        return x + 3 + 2;
    case 'o':
        Fill(bits, x + 1, baseline - 12, x + 7, baseline - 10);
        Fill(bits, x + 1, baseline - 2, x + 7, baseline);
        Fill(bits, x, baseline - 11, x + 2, baseline - 1);
        Fill(bits, x + 6, baseline - 11, x + 8, baseline - 1);
        return x + 8 + 2;
    default: /* 'n' */
        Fill(bits, x, baseline - 12, x + 2, baseline);
        Fill(bits, x + 1, baseline - 12, x + 7, baseline - 10);
        Fill(bits, x + 6, baseline - 11, x + 8, baseline);
        return x + 8 + 2;
    }
}

static int LineTop(int line) { return 8 + line * (kLineHeight + 8); }

/* Each line: four blobs, two words, three blobs. */
static void DrawPage(unsigned char *bits) {
    static const char *const words[kLineCount][2] = {{"onion", "lion"}, {"nolion", "nil"}, {"linon", "inn"}};
    for (int line = 0; line < kLineCount; ++line) {
        const int top = LineTop(line) + 2;
        int x = 8;
        for (int k = 0; k < 4; ++k) x = DrawSquare(bits, x, top);
        for (int w = 0; w < 2; ++w) {
            x += 4;
            for (const char *c = words[line][w]; *c; ++c) x = DrawLetter(bits, *c, x, top + 19);
            x += 4;
        }
        for (int k = 0; k < 3; ++k) x = DrawSquare(bits, x, top);
    }
}

/* ---- the layout, byte by byte ----------------------------------------- */

typedef struct Layout {
    _Alignas(8) unsigned char blocks[2][32];  /* a host record may be longer than the library reads */
    _Alignas(8) unsigned char lines[2][kLineCount][24];
    const void *first;
} Layout;

/*
 * BuildLayout: one block over the whole page with its three lines; with
 * `noisy`, every field the library does not read holds 0xA5 bytes and a
 * skipped block over the same lines comes first, so the result must not
 * change.
 *   BlockRecord: skip u16 @2, left @4, right @12, lines @20, next @24.
 *   LineRecord:  top @4, bottom (inclusive) @12, next @16.
 */
static void BuildLayout(Layout *layout, int noisy) {
    memset(layout, noisy ? 0xA5 : 0x00, sizeof *layout);
    for (int b = 0; b < 2; ++b) {
        unsigned char *block = layout->blocks[b];
        Put16(block, 2, (uint16_t)(b == 0 ? 0 : 1));
        Put32(block, 4, 0);
        Put32(block, 12, kPageWidth);
        Put32(block, 20, Address(layout->lines[b][0]));
        Put32(block, 24, b == 1 ? Address(layout->blocks[0]) : 0);
        for (int l = 0; l < kLineCount; ++l) {
            unsigned char *line = layout->lines[b][l];
            Put32(line, 4, (uint32_t)LineTop(l));
            Put32(line, 12, (uint32_t)(LineTop(l) + kLineHeight - 1));
            Put32(line, 16, l + 1 < kLineCount ? Address(layout->lines[b][l + 1]) : 0);
        }
    }
    layout->first = noisy ? layout->blocks[1] : layout->blocks[0];
}

/* ---- calls -------------------------------------------------------------- */

typedef struct Rects {
    int count;
    int32_t box[kMaxRects][4];
} Rects;

static unsigned LockCount(HGLOBAL handle) { return GlobalFlags(handle) & GMEM_LOCKCOUNT; }

static uint32_t Checksum(HGLOBAL handle) {
    const unsigned char *bits = (const unsigned char *)GlobalLock(handle);
    uint32_t sum = 2166136261u;
    for (int i = 0; i < Stride() * kPageHeight; ++i) sum = (sum ^ bits[i]) * 16777619u;
    GlobalUnlock(handle);
    return sum;
}

/*
 * CallAndCollect: one GetEngBlock call; the list is copied out through the
 * node's byte offsets (left @0, top @4, right @8, bottom @12, next @16),
 * checked against the page and released with ReleaseEngBlock.
 */
static void CallAndCollect(GetEngBlockFn get, ReleaseEngBlockFn release, HGLOBAL page, const void *blocks,
                           Rects *out) {
    const unsigned before = LockCount(page);
    void *list = get(page, kPageWidth, kPageHeight, blocks);
    if (LockCount(page) != before) Fail("GetEngBlock left the page handle's lock count changed");
    out->count = 0;
    for (const unsigned char *node = (const unsigned char *)list; node != NULL;
         node = (const unsigned char *)(uintptr_t)(uint32_t)Get32(node, 16)) {
        if (out->count == kMaxRects) {
            Fail("more rectangles than the page could hold");
            break;
        }
        int32_t *box = out->box[out->count++];
        for (int i = 0; i < 4; ++i) box[i] = Get32(node, 4 * i);
        if (GlobalSize((HGLOBAL)node) < kNodeBytes) Fail("a node is not a global block of 20 bytes");
        if (!(0 <= box[0] && box[0] < box[2] && box[2] <= kPageWidth && 0 <= box[1] && box[1] < box[3] &&
              box[3] <= kPageHeight))
            Fail("a rectangle lies outside the page or is empty");
    }
    if (release(list) != NULL) Fail("ReleaseEngBlock did not return NULL");
}

static int SameRects(const Rects *a, const Rects *b) {
    return a->count == b->count && memcmp(a->box, b->box, sizeof(a->box[0]) * (size_t)a->count) == 0;
}

/*
 * DumpPage: the page as a binary PBM and its layout as the engblock tool reads
 * it, so that the native tool can be run on the very page the host handed in.
 */
static void DumpPage(const char *folder, HGLOBAL page) {
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\host-page.pbm", folder);
    FILE *f = fopen(path, "wb");
    if (f == NULL) {
        Fail("cannot write host-page.pbm");
        return;
    }
    const unsigned char *bits = (const unsigned char *)GlobalLock(page);
    fprintf(f, "P4\n%d %d\n", kPageWidth, kPageHeight);
    fwrite(bits, 1, (size_t)(Stride() * kPageHeight), f);
    GlobalUnlock(page);
    fclose(f);
    snprintf(path, sizeof path, "%s\\host-page.layout.json", folder);
    f = fopen(path, "wb");
    if (f == NULL) {
        Fail("cannot write host-page.layout.json");
        return;
    }
    fprintf(f, "{\"blocks\":[{\"left\":0,\"right\":%d,\"lines\":[", kPageWidth);
    for (int l = 0; l < kLineCount; ++l)
        fprintf(f, "%s{\"top\":%d,\"bottom\":%d}", l ? "," : "", LineTop(l), LineTop(l) + kLineHeight - 1);
    fprintf(f, "]}]}\n");
    fclose(f);
}

/* kaviro.dll from the folder of engblock.dll, as the engine loads it. */
static void CheckRecognizer(HMODULE engine) {
    char path[MAX_PATH + 16];
    DWORD n = GetModuleFileNameA(engine, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) {
        Fail("GetModuleFileNameA of engblock.dll");
        return;
    }
    char *slash = strrchr(path, '\\');
    strcpy(slash != NULL ? slash + 1 : path, "kaviro.dll");
    HMODULE recognizer = LoadLibraryA(path);
    if (recognizer == NULL) {
        fprintf(stderr, "host_test: cannot load %s (error %lu)\n", path, (unsigned long)GetLastError());
        Fail("kaviro.dll beside engblock.dll does not load");
        return;
    }
    if (GetProcAddress(recognizer, "CharDistance") == NULL) Fail("kaviro.dll has no export CharDistance");
    FreeLibrary(recognizer);
    printf("recognizer %s loads\n", path);
}

int main(int argc, char **argv) {
    int wantRecognizer = 0;
    const char *dumpFolder = NULL;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--kaviro") == 0) {
            wantRecognizer = 1;
        } else if (strcmp(argv[i], "--dump") == 0 && i + 1 < argc) {
            dumpFolder = argv[++i];
        } else {
            fprintf(stderr, "usage: host_test [--kaviro] [--dump FOLDER]\n");
            return 2;
        }
    }

    HMODULE engine = LoadLibraryA("engblock.dll");
    if (engine == NULL) {
        fprintf(stderr, "host_test: FAILED: LoadLibraryA(\"engblock.dll\") (error %lu)\n",
                (unsigned long)GetLastError());
        return 1;
    }
    GetEngBlockFn get = (GetEngBlockFn)(void (*)(void))GetProcAddress(engine, "GetEngBlock");
    ReleaseEngBlockFn release = (ReleaseEngBlockFn)(void (*)(void))GetProcAddress(engine, "ReleaseEngBlock");
    FARPROC getByOrdinal = GetProcAddress(engine, MAKEINTRESOURCEA(1));
    FARPROC releaseByOrdinal = GetProcAddress(engine, MAKEINTRESOURCEA(2));
    if (get == NULL || release == NULL) {
        Fail("GetEngBlock or ReleaseEngBlock is not exported by that name");
        return 1;
    }
    if ((void *)getByOrdinal != (void *)get) Fail("ordinal 1 is not GetEngBlock");
    if ((void *)releaseByOrdinal != (void *)release) Fail("ordinal 2 is not ReleaseEngBlock");

    HGLOBAL page = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)(Stride() * kPageHeight));
    unsigned char *bits = page != NULL ? (unsigned char *)GlobalLock(page) : NULL;
    if (bits == NULL) {
        Fail("GlobalAlloc(GMEM_MOVEABLE) of the page");
        return 1;
    }
    DrawPage(bits);
    /* The lock count is really observed: one lock shows as 1. */
    if (LockCount(page) != 1) Fail("a locked moveable page does not show lock count 1");
    GlobalUnlock(page);
    if (LockCount(page) != 0) Fail("the page is still locked before the call");
    const uint32_t sum = Checksum(page);

    static Layout plain, noisy;
    static Rects first, again, withNoise;
    BuildLayout(&plain, 0);
    BuildLayout(&noisy, 1);
    CallAndCollect(get, release, page, plain.first, &first);
    CallAndCollect(get, release, page, plain.first, &again);
    if (!SameRects(&first, &again)) Fail("two calls on the same page gave different lists");
    CallAndCollect(get, release, page, noisy.first, &withNoise);
    if (!SameRects(&first, &withNoise))
        Fail("unread record bytes or a skipped block changed the result");
    if (Checksum(page) != sum) Fail("the page bitmap was written to");

    /* No layout: NULL, and the handle is not touched, locked or not. */
    if (get(page, kPageWidth, kPageHeight, NULL) != NULL) Fail("GetEngBlock without layout is not NULL");
    if (LockCount(page) != 0) Fail("GetEngBlock without layout changed the lock count");
    GlobalLock(page);
    if (get(page, kPageWidth, kPageHeight, NULL) != NULL) Fail("GetEngBlock without layout is not NULL");
    if (LockCount(page) != 1) Fail("GetEngBlock without layout changed the lock count of a locked page");
    GlobalUnlock(page);
    if (release(NULL) != NULL) Fail("ReleaseEngBlock(NULL) is not NULL");

    if (wantRecognizer) CheckRecognizer(engine);
    if (dumpFolder != NULL) DumpPage(dumpFolder, page);

    for (int i = 0; i < first.count; ++i)
        printf("%d %d %d %d\n", (int)first.box[i][0], (int)first.box[i][1], (int)first.box[i][2],
               (int)first.box[i][3]);
    printf("%d rectangle(s)\n", first.count);

    GlobalFree(page);
    FreeLibrary(engine);
    if (failures != 0) {
        fprintf(stderr, "host_test: %d check(s) failed\n", failures);
        return 1;
    }
    printf("host_test: all checks passed\n");
    return 0;
}
