// The native entry (engblock_native.h): the same lists as GetEngBlock on
// every example page, however the rows are strided; a status for each kind
// of failure; nothing shown, whatever fails; the recognizer reported.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engblock.h"
#include "engblock_native.h"
#include "engine/entry.h"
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

// The order of the names matters: other tests take index 3 for page-ko and index 6 for page-zh, so
// a new page belongs at the end.
std::vector<Example> Examples() {
    std::vector<Example> examples;
    for (const char *name : {"page-ja-2col", "page-ja", "page-ko-2", "page-ko", "page-zh-2col", "page-zh-nolatin",
                             "page-zh"}) {
        Example e;
        e.name = name;
        const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name;
        std::string error;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. A page that fails to read is still added, which keeps the indices of the later
        // ones. The layout is not read when the bitmap failed, so `error` still belongs to the
        // bitmap.
        EXPECT_TRUE(ReadPbmFile(base + ".pbm", &e.page, &error) && ReadLayoutFile(base + ".layout.json", &e.layout, &error))
            << error;
        examples.push_back(std::move(e));
    }
    return examples;
}

// The page's rows `stride` bytes apart, the bytes past each row filled with
// ink, so that a reader that strays into them finds different pixels.
std::vector<uint8_t> Strided(const PageImage &page, size_t stride) {
    // `stride` must be at least rowBytes, or the copy of the last row would run past the end of
    // the buffer. With rows of 100 bytes and a stride of 113, row 2 is copied to bytes 226 to 325,
    // and bytes 326 to 338 stay 0xFF.
    const size_t rowBytes = static_cast<size_t>(PageStride(page.width));
    std::vector<uint8_t> bytes(stride * static_cast<size_t>(page.height), 0xFF);
    for (int32_t y = 0; y < page.height; ++y)
        std::copy(page.bits.begin() + rowBytes * y, page.bits.begin() + rowBytes * (y + 1), bytes.begin() + stride * y);
    return bytes;
}

// The page points into `bytes` and owns nothing, so the vector must stay alive and unchanged for
// as long as the page is used.
EngBlockPage PageOf(const std::vector<uint8_t> &bytes, int32_t width, int32_t height, size_t stride) {
    return EngBlockPage{bytes.data(), bytes.size(), width, height, stride};
}

}  // namespace

// Every example page, with the recognizer beside the program and without
// one: GetEngBlock's list, whatever the stride. Most pages give lists, so
// the comparison means something.
TEST(NativeEntry, SameListsAsGetEngBlockOnEveryExamplePage) {
    int pagesWithLists = 0;
    for (const Example &e : Examples()) {
        SCOPED_TRACE(e.name);
        const LinkedLayout records(e.layout);
        const MoveablePage handle(e.page);
        const Rectangles beside = TakeList(GetEngBlock(handle.handle(), e.page.width, e.page.height, records.first()));
        // GetEngBlock takes no options, so the reference list without a recognizer comes from
        // FindEngBlocks, which does.
        EngineOptions none;
        none.recognizerPath = "";
        const Rectangles without =
            TakeList(FindEngBlocks(handle.handle(), e.page.width, e.page.height, records.first(), &none));
        if (!beside.empty()) ++pagesWithLists;

        const size_t rowBytes = static_cast<size_t>(PageStride(e.page.width));
        // Packed rows, then two padded forms. Either rowBytes or rowBytes + 1 is odd, so some rows
        // start at odd offsets whatever the page width.
        for (const size_t stride : {rowBytes, rowBytes + 1, rowBytes + 13}) {
            SCOPED_TRACE("stride " + std::to_string(stride));
            const std::vector<uint8_t> bytes = Strided(e.page, stride);
            const EngBlockPage page = PageOf(bytes, e.page.width, e.page.height, stride);
            // Each recognizer choice is paired with the list it must reproduce and the `found`
            // flag it must report. The expected lists differ, because the recognizer may change
            // the result.
            struct {
                int32_t recognizer;
                const Rectangles *expected;
                int32_t found;
            } runs[] = {{ENGBLOCK_RECOGNIZER_DEFAULT, &beside, 1}, {ENGBLOCK_RECOGNIZER_NONE, &without, 0}};
            for (const auto &run : runs) {
                EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
                options.recognizer = run.recognizer;
                EngBlock *list = nullptr;
                // Neither 0 nor 1, so a call that leaves `found` unwritten fails the check below.
                int32_t found = -1;
                const EngBlockStatus status = EngBlockFind(&page, records.first(), &options, &list, &found);
                // An empty answer is not reported as FOUND: it has its own status, and the list is
                // then expected to be null or empty.
                EXPECT_EQ(status, run.expected->empty() ? ENGBLOCK_NO_LATIN_TEXT : ENGBLOCK_FOUND);
                EXPECT_EQ(found, run.found);
                EXPECT_EQ(TakeList(list), *run.expected);
            }
        }
    }
    // At least five of the seven pages must give rectangles; otherwise two empty lists would agree
    // everywhere and the test would pass without comparing anything.
    EXPECT_GE(pagesWithLists, 5);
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
    // The count is taken over a second, identical call, so anything allocated once by the first
    // call does not enter it. The loop below relies on each further call making the same number of
    // allocations.
    const long before = PlatformAllocationCount();
    ASSERT_EQ(EngBlockFind(&page, records.first(), &options, &first, nullptr), ENGBLOCK_FOUND);
    ReleaseEngBlock(first);
    const long allocations = PlatformAllocationCount() - before;
    // Guards the loop below: with a count near zero it would pass while testing almost nothing.
    ASSERT_GT(allocations, 3);

    PlatformCaptureMessages(1);
    PlatformClearMessages();
    const long live = PlatformLiveBlocks();
    int outOfMemory = 0;
    for (long k = 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        // `k` counts from this point, starting at 1: k = 1 fails the first allocation of the next
        // call and k = `allocations` the last. Zero disarms it, and is set right after the call so
        // that a failure not yet used up cannot strike later code.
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
        // Checked after TakeList has released a successful list, so both outcomes must return to
        // the same level. A failure part way through must therefore free the nodes and buffers
        // made before it.
        EXPECT_EQ(PlatformLiveBlocks(), live);
    }
    // Stricter than the loop, which also accepts a full answer: a failure that was absorbed would
    // leave this count short.
    EXPECT_EQ(outOfMemory, allocations);  // every allocation of the call is needed
    EXPECT_EQ(PlatformMessageCount(), 0);

    // The last allocation of a call is the last output node: GetEngBlock tells the user.
    const MoveablePage handle(e.page);
    // The handle is built before the failure is armed, so its own allocations do not shift the
    // count. If the native call makes 12 allocations, the 11th is the last one GetEngBlock makes.
    PlatformFailAllocation(allocations - 1);  // the native entry's page copy is one more
    EXPECT_EQ(GetEngBlock(handle.handle(), e.page.width, e.page.height, records.first()), nullptr);
    PlatformFailAllocation(0);
    // The count was 0 just above and has not been cleared since, so this one message comes from
    // GetEngBlock.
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
    // Relies on the status values running without a gap from FOUND to LAYOUT_LOOPS. A status added
    // after LAYOUT_LOOPS needs this bound and the "+ 1" check below moved to it.
    for (EngBlockStatus status = ENGBLOCK_FOUND; status <= ENGBLOCK_LAYOUT_LOOPS; ++status) {
        const std::string message = EngBlockStatusMessage(status);
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(std::find(seen.begin(), seen.end(), message), seen.end()) << message;
        seen.push_back(message);
    }
    // One value on each side of the range: both must give the fallback text instead of reading
    // outside the known messages.
    EXPECT_STREQ(EngBlockStatusMessage(-1), "unknown status");
    EXPECT_STREQ(EngBlockStatusMessage(ENGBLOCK_LAYOUT_LOOPS + 1), "unknown status");
    EXPECT_STREQ(EngBlockStatusMessage(ENGBLOCK_PAGE_TOO_LARGE), "page larger than 65535 pixels");
}
