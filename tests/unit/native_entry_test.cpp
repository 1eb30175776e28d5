// The native entry (engblock_native.h): the same lists as GetEngBlock on
// every example page, however the rows are strided, through EngBlockFind and
// an open engine, in both modes; a status for each kind of failure; nothing
// shown, whatever fails; the recognizer reported, and loaded once per engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <string>
#include <vector>

#include "engblock.h"
#include "engblock_native.h"
#include "engine/entry.h"
#include "engine/refinements.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "platform/platform_testing.h"
#include "support/fixtures.h"

using namespace engblock;

namespace {

using Rectangles = std::vector<std::vector<int32_t>>;

// Copies each rectangle out before the release, because the walk reads `next` from the nodes and
// the vector must outlive them. Releases the list it is given, so a caller must not touch that
// list again. A null list gives an empty result, which lets callers compare the "no Latin text"
// answer in the same way as a real list.
Rectangles TakeList(EngBlock *list) {
    Rectangles out;
    for (const EngBlock *b = list; b != nullptr; b = b->next) out.push_back({b->left, b->top, b->right, b->bottom});
    ReleaseEngBlock(list);
    return out;
}

struct Example {
    std::string name;
    PageImage page;
    PageLayout layout;
};

std::vector<Example> Examples() {
    std::vector<Example> examples;
    for (const char *name : {"page-ja-2col", "page-ja", "page-ko-2", "page-ko", "page-zh-2col", "page-zh-nolatin",
                             "page-zh"}) {
        Example e;
        e.name = name;
        const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name;
        std::string error;
        EXPECT_TRUE(ReadPbmFile(base + ".pbm", &e.page, &error) && ReadLayoutFile(base + ".layout.json", &e.layout, &error))
            << error;
        examples.push_back(std::move(e));
    }
    // page-ko three columns narrower, its blocks reaching past the right
    // edge: its rows end inside a byte, whose spare bits Strided fills with
    // ink, inside the line boxes (the pages above are 1240 wide).
    Example narrow = examples[3];
    narrow.name = "page-ko narrowed to end inside a byte";
    narrow.page.width -= 3;
    for (LayoutBlock &block : narrow.layout.blocks) block.right = narrow.page.width + 40;
    const int64_t rowBytes = PageStride(narrow.page.width);
    for (int32_t y = 0; y < narrow.page.height; ++y)
        narrow.page.bits[static_cast<size_t>(rowBytes * y + rowBytes - 1)] &= 0xF8;
    examples.push_back(std::move(narrow));
    return examples;
}

// The page's rows `stride` bytes apart, the bytes past each row and the
// bits past the width in its last byte all ink, so that a reader that
// strays into them finds different pixels.
std::vector<uint8_t> Strided(const PageImage &page, size_t stride) {
    const size_t rowBytes = static_cast<size_t>(PageStride(page.width));
    const uint8_t padding = static_cast<uint8_t>(0xFF >> (page.width % 8 == 0 ? 8 : page.width % 8));
    std::vector<uint8_t> bytes(stride * static_cast<size_t>(page.height), 0xFF);
    for (int32_t y = 0; y < page.height; ++y) {
        std::copy(page.bits.begin() + rowBytes * y, page.bits.begin() + rowBytes * (y + 1), bytes.begin() + stride * y);
        bytes[stride * y + rowBytes - 1] |= padding;
    }
    return bytes;
}

// An engine opened for the test, closed with it.
struct OpenEngine {
    explicit OpenEngine(int32_t recognizer, int32_t mode, const char *path = nullptr) {
        EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
        options.recognizer = recognizer;
        options.recognizerPath = path;
        options.mode = mode;
        status = EngBlockEngineOpen(&options, &engine);
    }
    ~OpenEngine() { EngBlockEngineClose(engine); }
    EngBlockEngine *engine = nullptr;
    EngBlockStatus status;
};

// The page points into `bytes` and owns nothing, so the vector must stay alive and unchanged for
// as long as the page is used.
EngBlockPage PageOf(const std::vector<uint8_t> &bytes, int32_t width, int32_t height, size_t stride) {
    return EngBlockPage{bytes.data(), bytes.size(), width, height, stride};
}

}  // namespace

// Every example page, with the recognizer beside the program and without
// one, in both modes: the exact mode gives GetEngBlock's list, the refined
// mode the engine's list with every refinement, through EngBlockFind and an
// open engine alike, whatever the stride (padding all ink). Most pages give
// lists, so the comparison means something.
TEST(NativeEntry, SameListsAsGetEngBlockOnEveryExamplePage) {
    const int32_t modes[] = {ENGBLOCK_MODE_EXACT, ENGBLOCK_MODE_REFINED};
    const int32_t recognizers[] = {ENGBLOCK_RECOGNIZER_DEFAULT, ENGBLOCK_RECOGNIZER_NONE};
    // One engine per mode and recognizer for every page and stride.
    std::vector<std::unique_ptr<OpenEngine>> engines;
    for (const int32_t mode : modes)
        for (const int32_t recognizer : recognizers) {
            engines.emplace_back(new OpenEngine(recognizer, mode));
            ASSERT_EQ(engines.back()->status, ENGBLOCK_FOUND);
            EXPECT_EQ(EngBlockEngineHasRecognizer(engines.back()->engine),
                      recognizer == ENGBLOCK_RECOGNIZER_DEFAULT ? 1 : 0);
        }
    int pagesWithLists = 0;
    for (const Example &e : Examples()) {
        SCOPED_TRACE(e.name);
        const LinkedLayout records(e.layout);
        const MoveablePage handle(e.page);
        // By mode and recognizer, in the engines' order.
        std::vector<Rectangles> expected;
        for (const int32_t mode : modes)
            for (const int32_t recognizer : recognizers) {
                EngineOptions options;
                options.recognizerPath = recognizer == ENGBLOCK_RECOGNIZER_NONE ? "" : nullptr;
                options.refinements = mode == ENGBLOCK_MODE_REFINED ? kAllRefinements : 0;
                expected.push_back(
                    TakeList(FindEngBlocks(handle.handle(), e.page.width, e.page.height, records.first(), &options)));
            }
        EXPECT_EQ(expected[0], TakeList(GetEngBlock(handle.handle(), e.page.width, e.page.height, records.first())));
        if (!expected[0].empty()) ++pagesWithLists;

        const size_t rowBytes = static_cast<size_t>(PageStride(e.page.width));
        for (const size_t stride : {rowBytes, rowBytes + 1, rowBytes + 13}) {
            SCOPED_TRACE("stride " + std::to_string(stride));
            const std::vector<uint8_t> bytes = Strided(e.page, stride);
            const EngBlockPage page = PageOf(bytes, e.page.width, e.page.height, stride);
            for (size_t run = 0; run < expected.size(); ++run) {
                const int32_t mode = modes[run / 2], recognizer = recognizers[run % 2];
                SCOPED_TRACE("mode " + std::to_string(mode) + ", recognizer " + std::to_string(recognizer));
                const EngBlockStatus wanted = expected[run].empty() ? ENGBLOCK_NO_LATIN_TEXT : ENGBLOCK_FOUND;
                EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
                options.recognizer = recognizer;
                options.mode = mode;
                EngBlock *list = nullptr;
                int32_t found = -1;
                EXPECT_EQ(EngBlockFind(&page, records.first(), &options, &list, &found), wanted);
                EXPECT_EQ(found, recognizer == ENGBLOCK_RECOGNIZER_DEFAULT ? 1 : 0);
                EXPECT_EQ(TakeList(list), expected[run]);
                EXPECT_EQ(EngBlockEngineFind(engines[run]->engine, &page, records.first(), &list), wanted);
                EXPECT_EQ(TakeList(list), expected[run]);
            }
        }
    }
    EXPECT_GE(pagesWithLists, 5);
}

// An engine loads its recognizer once, at open, and unloads it at close;
// its calls load nothing. A recognizer named by a path that does not serve
// is refused at open (EngBlockFind goes on without it); the default one,
// when absent, gives an engine without a recognizer.
TEST(NativeEntry, EngineLoadsItsRecognizerOnce) {
    const Example e = Examples()[6];  // page-zh
    const LinkedLayout records(e.layout);
    const EngBlockPage page = {e.page.bits.data(), e.page.bits.size(), e.page.width, e.page.height,
                               static_cast<size_t>(PageStride(e.page.width))};
    const std::string beside = std::string(ENGBLOCK_BINARY_DIR) + "/bin/libkaviro.so";
    const std::string engine = std::string(ENGBLOCK_BINARY_DIR) + "/bin/libengblock.so";
    const long libraries = PlatformLoadedLibraries();
    const long live = PlatformLiveBlocks();
    {
        OpenEngine open(ENGBLOCK_RECOGNIZER_PATH, ENGBLOCK_MODE_EXACT, beside.c_str());
        ASSERT_EQ(open.status, ENGBLOCK_FOUND);
        EXPECT_EQ(EngBlockEngineHasRecognizer(open.engine), 1);
        EXPECT_EQ(PlatformLoadedLibraries(), libraries + 1);
        for (int i = 0; i < 3; ++i) {
            EngBlock *list = nullptr;
            EXPECT_EQ(EngBlockEngineFind(open.engine, &page, records.first(), &list), ENGBLOCK_FOUND);
            EXPECT_EQ(PlatformLoadedLibraries(), libraries + 1);
            ReleaseEngBlock(list);
        }
    }
    EXPECT_EQ(PlatformLoadedLibraries(), libraries);
    EXPECT_EQ(PlatformLiveBlocks(), live);

    for (const char *path : {"/nowhere/lib.so", engine.c_str()}) {
        SCOPED_TRACE(path);
        OpenEngine refused(ENGBLOCK_RECOGNIZER_PATH, ENGBLOCK_MODE_EXACT, path);
        EXPECT_EQ(refused.status, ENGBLOCK_RECOGNIZER_NOT_LOADED);
        EXPECT_EQ(refused.engine, nullptr);
    }
    OpenEngine none(ENGBLOCK_RECOGNIZER_NONE, ENGBLOCK_MODE_REFINED);
    EXPECT_EQ(EngBlockEngineHasRecognizer(none.engine), 0);
    EXPECT_EQ(PlatformLoadedLibraries(), libraries);

    // Arguments: a null engine or list, unknown options; closing null does nothing.
    EngBlockOptions badMode = ENGBLOCK_OPTIONS_INIT;
    badMode.mode = 7;
    EngBlockEngine *opened = reinterpret_cast<EngBlockEngine *>(&badMode);  // anything but null
    EXPECT_EQ(EngBlockEngineOpen(&badMode, &opened), ENGBLOCK_BAD_ARGUMENT);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(EngBlockEngineOpen(nullptr, nullptr), ENGBLOCK_BAD_ARGUMENT);
    EngBlock *list = reinterpret_cast<EngBlock *>(&badMode);
    EXPECT_EQ(EngBlockEngineFind(nullptr, &page, records.first(), &list), ENGBLOCK_BAD_ARGUMENT);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(EngBlockEngineFind(none.engine, &page, records.first(), nullptr), ENGBLOCK_BAD_ARGUMENT);
    EXPECT_EQ(EngBlockEngineHasRecognizer(nullptr), 0);
    EngBlockEngineClose(nullptr);
}

// One call for each status; each failure leaves *list null and prints nothing.
TEST(NativeEntry, EachFailureHasItsStatus) {
    // Copies the element, because the vector returned by Examples() is gone at the end of this
    // statement.
    const Example e = Examples()[3];  // page-ko
    const LinkedLayout records(e.layout);
    const size_t rowBytes = static_cast<size_t>(PageStride(e.page.width));
    const std::vector<uint8_t> &bits = e.page.bits;
    const int32_t w = e.page.width, h = e.page.height;

    // One block with one line whose `next` is the block itself, so a walk that merely waits for
    // null would not end.
    TestLayout loop;
    const int b = loop.AddBlock(0, 100);
    loop.AddLine(b, 0, 10);
    BlockRecord *looped = const_cast<BlockRecord *>(loop.blocks());
    looped->next = looped;

    EngBlockOptions tooShort = ENGBLOCK_OPTIONS_INIT;
    // The size field tells which form of the structure the caller was built with. Both a size too
    // small and one 4 bytes beyond the known structure are refused.
    tooShort.size = 4;
    EngBlockOptions tooLong = ENGBLOCK_OPTIONS_INIT;
    tooLong.size = sizeof(EngBlockOptions) + 4;
    EngBlockOptions noPath = ENGBLOCK_OPTIONS_INIT;
    noPath.recognizer = ENGBLOCK_RECOGNIZER_PATH;
    EngBlockOptions badMode = ENGBLOCK_OPTIONS_INIT;
    badMode.mode = 7;
    EngBlockOptions badRecognizer = ENGBLOCK_OPTIONS_INIT;
    badRecognizer.recognizer = -1;

    // Each case departs from a good call in one respect, so the status can be traced to it. The
    // 65536 cases keep the stride in step with the width (65536 / 8 = 8192 bytes, 8 / 8 = 1 byte),
    // so that the dimension is what gets refused. SIZE_MAX / 2 times three rows already overflows
    // size_t, so the length check must hold without trusting that product.
    const struct {
        const char *name;
        EngBlockPage page;
        const BlockRecord *blocks;
        const EngBlockOptions *options;
        EngBlockStatus expected;
    } cases[] = {
        {"null bits", {nullptr, bits.size(), w, h, rowBytes}, records.first(), nullptr, ENGBLOCK_BAD_ARGUMENT},
        {"zero width", {bits.data(), bits.size(), 0, h, rowBytes}, records.first(), nullptr, ENGBLOCK_BAD_ARGUMENT},
        {"negative height", {bits.data(), bits.size(), w, -1, rowBytes}, records.first(), nullptr,
         ENGBLOCK_BAD_ARGUMENT},
        {"stride shorter than a row", {bits.data(), bits.size(), w, h, rowBytes - 1}, records.first(), nullptr,
         ENGBLOCK_BAD_ARGUMENT},
        {"options too short", {bits.data(), bits.size(), w, h, rowBytes}, records.first(), &tooShort,
         ENGBLOCK_BAD_ARGUMENT},
        {"options of a later size", {bits.data(), bits.size(), w, h, rowBytes}, records.first(), &tooLong,
         ENGBLOCK_BAD_ARGUMENT},
        {"recognizer path missing", {bits.data(), bits.size(), w, h, rowBytes}, records.first(), &noPath,
         ENGBLOCK_BAD_ARGUMENT},
        {"unknown recognizer choice", {bits.data(), bits.size(), w, h, rowBytes}, records.first(), &badRecognizer,
         ENGBLOCK_BAD_ARGUMENT},
        {"unknown mode", {bits.data(), bits.size(), w, h, rowBytes}, records.first(), &badMode, ENGBLOCK_BAD_ARGUMENT},
        {"one byte short", {bits.data(), bits.size() - 1, w, h, rowBytes}, records.first(), nullptr,
         ENGBLOCK_PAGE_TRUNCATED},
        {"stride beyond the bytes", {bits.data(), bits.size(), w, h, rowBytes + 1}, records.first(), nullptr,
         ENGBLOCK_PAGE_TRUNCATED},
        {"stride beyond any buffer", {bits.data(), bits.size(), w, h, SIZE_MAX / 2}, records.first(), nullptr,
         ENGBLOCK_PAGE_TRUNCATED},
        {"65536 wide", {bits.data(), bits.size(), 65536, 1, 8192}, records.first(), nullptr, ENGBLOCK_PAGE_TOO_LARGE},
        {"65536 tall", {bits.data(), bits.size(), 8, 65536, 1}, records.first(), nullptr, ENGBLOCK_PAGE_TOO_LARGE},
        {"block list loops", {bits.data(), bits.size(), w, h, rowBytes}, looped, nullptr, ENGBLOCK_LAYOUT_LOOPS},
        {"no blocks", {bits.data(), bits.size(), w, h, rowBytes}, nullptr, nullptr, ENGBLOCK_NO_LATIN_TEXT},
    };
    PlatformCaptureMessages(1);
    PlatformClearMessages();
    // Taken after the layouts and pages are set up, so a difference at the end comes from the
    // calls under test.
    const long live = PlatformLiveBlocks();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a non-null value proves that the call itself clears the list on failure.
        // The pointer is compared and must not be followed.
        EngBlock *list = reinterpret_cast<EngBlock *>(&looped);  // anything but null
        EXPECT_EQ(EngBlockFind(&c.page, c.blocks, c.options, &list, nullptr), c.expected);
        EXPECT_EQ(list, nullptr);
    }
    // A valid page, so that in the second call below the missing list pointer alone is the reason
    // for the refusal.
    const EngBlockPage good = {bits.data(), bits.size(), w, h, rowBytes};
    EXPECT_EQ(EngBlockFind(nullptr, records.first(), nullptr, nullptr, nullptr), ENGBLOCK_BAD_ARGUMENT);
    EXPECT_EQ(EngBlockFind(&good, records.first(), nullptr, nullptr, nullptr), ENGBLOCK_BAD_ARGUMENT);
    EXPECT_EQ(PlatformLiveBlocks(), live);
    EXPECT_EQ(PlatformMessageCount(), 0);
    PlatformCaptureMessages(0);
}

// Every allocation of a call failing in turn: each call is either out of
// memory with no list or the full answer, never shows a message and leaves
// no block behind. GetEngBlock, on the same failure of an output node,
// shows its message: the native entry hides what the engine shows.
TEST(NativeEntry, OutOfMemoryAtEveryAllocationIsQuiet) {
    const Example e = Examples()[3];  // page-ko
    const LinkedLayout records(e.layout);
    const size_t rowBytes = static_cast<size_t>(PageStride(e.page.width));
    const EngBlockPage page = {e.page.bits.data(), e.page.bits.size(), e.page.width, e.page.height, rowBytes};
    EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
    options.recognizer = ENGBLOCK_RECOGNIZER_NONE;

    EngBlock *first = nullptr;
    ASSERT_EQ(EngBlockFind(&page, records.first(), &options, &first, nullptr), ENGBLOCK_FOUND);
    const Rectangles expected = TakeList(first);
    const long before = PlatformAllocationCount();
    ASSERT_EQ(EngBlockFind(&page, records.first(), &options, &first, nullptr), ENGBLOCK_FOUND);
    ReleaseEngBlock(first);
    const long allocations = PlatformAllocationCount() - before;
    ASSERT_GT(allocations, 3);

    PlatformCaptureMessages(1);
    PlatformClearMessages();
    const long live = PlatformLiveBlocks();
    int outOfMemory = 0;
    for (long k = 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        PlatformFailAllocation(k);
        EngBlock *list = nullptr;
        const EngBlockStatus status = EngBlockFind(&page, records.first(), &options, &list, nullptr);
        PlatformFailAllocation(0);
        if (status == ENGBLOCK_OUT_OF_MEMORY) {
            ++outOfMemory;
            EXPECT_EQ(list, nullptr);
        } else {
            EXPECT_EQ(status, ENGBLOCK_FOUND);
            EXPECT_EQ(TakeList(list), expected);
        }
        EXPECT_EQ(PlatformLiveBlocks(), live);
    }
    EXPECT_EQ(outOfMemory, allocations);  // every allocation of the call is needed
    EXPECT_EQ(PlatformMessageCount(), 0);

    // The last allocation of a call is the last output node: GetEngBlock tells
    // the user. The native entry reads the page where it lies, so its calls
    // ask for the same blocks as GetEngBlock's.
    const MoveablePage handle(e.page);
    PlatformFailAllocation(allocations);
    EXPECT_EQ(GetEngBlock(handle.handle(), e.page.width, e.page.height, records.first()), nullptr);
    PlatformFailAllocation(0);
    EXPECT_EQ(PlatformMessageCount(), 1);
    PlatformCaptureMessages(0);
}

TEST(NativeEntry, RecognizerFoundOnlyWhenItLoadsWithCharDistance) {
    const Example e = Examples()[6];  // page-zh
    const LinkedLayout records(e.layout);
    const EngBlockPage page = {e.page.bits.data(), e.page.bits.size(), e.page.width, e.page.height,
                               static_cast<size_t>(PageStride(e.page.width))};
    const std::string beside = std::string(ENGBLOCK_BINARY_DIR) + "/bin/libkaviro.so";
    const std::string engine = std::string(ENGBLOCK_BINARY_DIR) + "/bin/libengblock.so";
    // A path to a missing file and a library that loads but lacks CharDistance both report 0. The
    // status stays FOUND in every case, since a recognizer that cannot be used is no failure of
    // the call.
    const struct {
        int32_t recognizer;
        const char *path;
        int32_t found;
    } cases[] = {
        {ENGBLOCK_RECOGNIZER_DEFAULT, nullptr, 1},       {ENGBLOCK_RECOGNIZER_PATH, beside.c_str(), 1},
        {ENGBLOCK_RECOGNIZER_PATH, "/nowhere/lib.so", 0}, {ENGBLOCK_RECOGNIZER_PATH, engine.c_str(), 0},
        {ENGBLOCK_RECOGNIZER_NONE, nullptr, 0},
    };
    // Each call must unload what it loaded, including a library it opened and then rejected, so
    // the number is compared after every case.
    const long libraries = PlatformLoadedLibraries();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path != nullptr ? c.path : "(no path)");
        EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
        options.recognizer = c.recognizer;
        options.recognizerPath = c.path;
        EngBlock *list = nullptr;
        int32_t found = -1;
        EXPECT_EQ(EngBlockFind(&page, records.first(), &options, &list, &found), ENGBLOCK_FOUND);
        EXPECT_EQ(found, c.found);
        ReleaseEngBlock(list);
        EXPECT_EQ(PlatformLoadedLibraries(), libraries);
    }
}

TEST(NativeEntry, EveryStatusHasItsOwnMessage) {
    std::vector<std::string> seen;
    for (EngBlockStatus status = ENGBLOCK_FOUND; status <= ENGBLOCK_RECOGNIZER_NOT_LOADED; ++status) {
        const std::string message = EngBlockStatusMessage(status);
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(std::find(seen.begin(), seen.end(), message), seen.end()) << message;
        seen.push_back(message);
    }
    EXPECT_STREQ(EngBlockStatusMessage(-1), "unknown status");
    EXPECT_STREQ(EngBlockStatusMessage(ENGBLOCK_RECOGNIZER_NOT_LOADED + 1), "unknown status");
    EXPECT_STREQ(EngBlockStatusMessage(ENGBLOCK_PAGE_TOO_LARGE), "page larger than 65535 pixels");
}
