/*
 * native_entry.cpp - the entry for hosts without Win32 global memory
 * (engblock_native.h).
 *
 *     EngBlockEngine          what an open engine holds
 *     EngBlockEngineOpen, EngBlockEngineFind, EngBlockEngineHasRecognizer,
 *     EngBlockEngineClose     the engine that stays open: options read and
 *                             the recognizer loaded once, a page per call
 *     EngBlockFind            open, find, close
 *     EngBlockStatusMessage   the text of each status
 *     EngBlockVersion         the version this library was built as
 *     CheckPage, ReadOptions  the argument checks, in the order of the statuses
 *     OpenEngine, CloseEngine, FindQuietly   the work behind the operations
 *
 * The engine behind it is FindEngBlocksInView, the code behind GetEngBlock
 * on the page's rows where the host holds them: only the way the page is
 * handed in differs.
 */
#include <string.h>

#include <new>

#include "engblock_native.h"
#include "engblock_version.h"
#include "engine/entry.h"
#include "engine/recognizer_library.h"
#include "engine/refinements.h"
#include "platform/platform.h"

// What an open engine holds: the options of its calls and the recognizer it
// loaded, both unchanged until it is closed.
struct EngBlockEngine {
    engblock::EngineOptions options;
    engblock::LoadedRecognizer recognizer = {nullptr, nullptr};
};

namespace engblock {
namespace {

// The options record of the first version of the interface ends after mode.
constexpr uint32_t kFirstOptionsSize =
    static_cast<uint32_t>(offsetof(EngBlockOptions, mode) + sizeof(((EngBlockOptions *)nullptr)->mode));

struct PageCheck {
    EngBlockStatus status;
    size_t rowBytes;
};

/*
 * CheckPage: the page's status before anything is read.
 * Notes
 *   1. A size of 0 or less is a bad argument; a size over kMaxPageSide is
 *      its own status, told before the bytes are looked at.
 *   2. The last row needs only its (width + 7) / 8 bytes, not a whole
 *      stride: a host may hand in an image whose last row ends the buffer.
 */
PageCheck CheckPage(const EngBlockPage *page) {
    if (page == nullptr || page->bits == nullptr) return {ENGBLOCK_BAD_ARGUMENT, 0};
    if (page->width <= 0 || page->height <= 0) return {ENGBLOCK_BAD_ARGUMENT, 0};
    if (page->width > kMaxPageSide || page->height > kMaxPageSide) return {ENGBLOCK_PAGE_TOO_LARGE, 0};
    const size_t rowBytes = (static_cast<size_t>(page->width) + 7) / 8;
    if (page->stride < rowBytes) return {ENGBLOCK_BAD_ARGUMENT, 0};
    const size_t rowsBefore = static_cast<size_t>(page->height) - 1;
    // No buffer of more than SIZE_MAX bytes exists: a stride that large
    // cannot be backed by the bytes handed in.
    if (rowsBefore != 0 && page->stride > (SIZE_MAX - rowBytes) / rowsBefore) return {ENGBLOCK_PAGE_TRUNCATED, 0};
    if (page->byteLength < page->stride * rowsBefore + rowBytes) return {ENGBLOCK_PAGE_TRUNCATED, 0};
    return {ENGBLOCK_FOUND, rowBytes};
}

/*
 * ReadOptions: the host's record as engine options.
 * Notes
 *   1. Null is every default. A record shorter than the first version's, or
 *      longer than this library's, is refused: the library cannot know
 *      what a longer record asks for.
 *   2. The recognizer path must be a non-empty text: the engine's empty
 *      path means "none", which the host asks for with
 *      ENGBLOCK_RECOGNIZER_NONE.
 */
bool ReadOptions(const EngBlockOptions *given, EngineOptions *options) {
    *options = EngineOptions();
    if (given == nullptr) return true;
    if (given->size < kFirstOptionsSize || given->size > sizeof(EngBlockOptions)) return false;
    switch (given->recognizer) {
        case ENGBLOCK_RECOGNIZER_DEFAULT:
            options->recognizerPath = nullptr;
            break;
        case ENGBLOCK_RECOGNIZER_PATH:
            if (given->recognizerPath == nullptr || given->recognizerPath[0] == '\0') return false;
            options->recognizerPath = given->recognizerPath;
            break;
        case ENGBLOCK_RECOGNIZER_NONE:
            options->recognizerPath = "";
            break;
        default:
            return false;
    }
    switch (given->mode) {
        case ENGBLOCK_MODE_EXACT:
            options->refinements = 0;
            break;
        case ENGBLOCK_MODE_REFINED:
            options->refinements = kAllRefinements;
            break;
        default:
            return false;
    }
    return true;
}

/*
 * OpenEngine: the host's options read and the recognizer loaded, into
 * engine, which then holds everything a call needs and nothing a call
 * changes.
 * Notes
 *   1. A recognizer named by path that does not load (or lacks
 *      CharDistance) is refused with ENGBLOCK_RECOGNIZER_NOT_LOADED when
 *      refusePath is set (EngBlockEngineOpen); EngBlockFind, whose answer
 *      for it has always been a call without a recognizer, opens with it
 *      clear. The default recognizer, when absent, always leaves an engine
 *      without one.
 *   2. The engine's calls use the loaded recognizer through
 *      EngineOptions::recognizer and never read the host's path again: the
 *      host may free it once the engine is open.
 */
EngBlockStatus OpenEngine(const EngBlockOptions *given, bool refusePath, EngBlockEngine *engine) {
    EngineOptions options;
    if (!ReadOptions(given, &options)) return ENGBLOCK_BAD_ARGUMENT;
    LoadedRecognizer recognizer = {nullptr, nullptr};
    char buffer[kPathRoom];
    const char *path = RecognizerLibraryPath(&options, buffer, sizeof buffer);
    if (path != nullptr) recognizer.library = LoadRecognizerLibrary(path, &recognizer.charDistance);
    if (recognizer.library == nullptr && refusePath && given != nullptr && given->recognizer == ENGBLOCK_RECOGNIZER_PATH)
        return ENGBLOCK_RECOGNIZER_NOT_LOADED;
    engine->recognizer = recognizer;
    engine->options = options;
    engine->options.recognizerPath = "";
    engine->options.recognizer = &engine->recognizer;
    return ENGBLOCK_FOUND;
}

void CloseEngine(EngBlockEngine *engine) {
    if (engine->recognizer.library != nullptr) FreeLibrary(engine->recognizer.library);
    engine->recognizer = LoadedRecognizer{nullptr, nullptr};
}

/*
 * FindQuietly: the checks, then one engine call that prints nothing.
 * Notes
 *   1. The engine's messages (all of them after a failed allocation, or a
 *      cell it cannot normalise) are counted by the quiet call, never shown.
 *   2. Any allocation that failed during the call makes the call
 *      ENGBLOCK_OUT_OF_MEMORY and its list, if any, is released: the engine
 *      goes on without recognizer buffers, and a list found that way is not
 *      the page's true answer.
 *   3. Kept as is: blocks == NULL is a layout with no blocks, not a bad
 *      argument; GetEngBlock, too, answers it with no list.
 *   4. The page is read where it lies, rows stride bytes apart: no copy.
 *      The engine is only read, so threads may share it (the quiet call
 *      is the calling thread's own).
 */
EngBlockStatus FindQuietly(const EngBlockEngine &engine, const EngBlockPage *page, const BlockRecord *blocks,
                           EngBlock **list) {
    const PageCheck check = CheckPage(page);
    if (check.status != ENGBLOCK_FOUND) return check.status;
    if (LayoutLoops(blocks)) return ENGBLOCK_LAYOUT_LOOPS;
    if (blocks == nullptr) return ENGBLOCK_NO_LATIN_TEXT;

    QuietCall call;
    EngBlock *found = nullptr;
    {
        const QuietCallScope quiet(&call);
        const PageView view = {page->bits, page->width, page->height, static_cast<int64_t>(page->stride)};
        found = FindEngBlocksInView(view, blocks, &engine.options);
    }
    if (call.allocationFailed) {
        ReleaseEngBlock(found);
        return ENGBLOCK_OUT_OF_MEMORY;
    }
    *list = found;
    return found != nullptr ? ENGBLOCK_FOUND : ENGBLOCK_NO_LATIN_TEXT;
}

}  // namespace
}  // namespace engblock

/*
 * EngBlockFind: open, find, close.
 * Notes
 *   1. The engine lives on the stack for the call, so the call asks for no
 *      memory an open engine does not; the statuses come in today's order
 *      (the page, the options, the layout).
 */
extern "C" EngBlockStatus EngBlockFind(const EngBlockPage *page, const BlockRecord *blocks,
                                       const EngBlockOptions *options, EngBlock **list, int32_t *recognizerFound) {
    using namespace engblock;
    if (recognizerFound != nullptr) *recognizerFound = 0;
    if (list == nullptr) return ENGBLOCK_BAD_ARGUMENT;
    *list = nullptr;
    const EngBlockStatus pageStatus = CheckPage(page).status;
    if (pageStatus != ENGBLOCK_FOUND) return pageStatus;
    EngBlockEngine engine;
    const EngBlockStatus opened = OpenEngine(options, false, &engine);
    if (opened != ENGBLOCK_FOUND) return opened;
    if (recognizerFound != nullptr) *recognizerFound = engine.recognizer.charDistance != nullptr ? 1 : 0;
    const EngBlockStatus status = FindQuietly(engine, page, blocks, list);
    CloseEngine(&engine);
    return status;
}

extern "C" EngBlockStatus EngBlockEngineOpen(const EngBlockOptions *options, EngBlockEngine **engine) {
    using namespace engblock;
    if (engine == nullptr) return ENGBLOCK_BAD_ARGUMENT;
    *engine = nullptr;
    void *block = GlobalAlloc(GMEM_FIXED, sizeof(EngBlockEngine));
    if (block == nullptr) return ENGBLOCK_OUT_OF_MEMORY;
    EngBlockEngine *opened = new (block) EngBlockEngine();
    const EngBlockStatus status = OpenEngine(options, true, opened);
    if (status != ENGBLOCK_FOUND) {
        opened->~EngBlockEngine();
        GlobalFree(block);
        return status;
    }
    *engine = opened;
    return ENGBLOCK_FOUND;
}

extern "C" EngBlockStatus EngBlockEngineFind(EngBlockEngine *engine, const EngBlockPage *page,
                                             const BlockRecord *blocks, EngBlock **list) {
    if (list == nullptr) return ENGBLOCK_BAD_ARGUMENT;
    *list = nullptr;
    if (engine == nullptr) return ENGBLOCK_BAD_ARGUMENT;
    return engblock::FindQuietly(*engine, page, blocks, list);
}

extern "C" int32_t EngBlockEngineHasRecognizer(const EngBlockEngine *engine) {
    return engine != nullptr && engine->recognizer.charDistance != nullptr ? 1 : 0;
}

extern "C" void EngBlockEngineClose(EngBlockEngine *engine) {
    if (engine == nullptr) return;
    engblock::CloseEngine(engine);
    engine->~EngBlockEngine();
    engblock::GlobalFree(engine);
}

extern "C" const char *EngBlockStatusMessage(EngBlockStatus status) {
    switch (status) {
        case ENGBLOCK_FOUND: return "Latin text found";
        case ENGBLOCK_NO_LATIN_TEXT: return "no Latin text on the page";
        case ENGBLOCK_BAD_ARGUMENT: return "bad argument (a null pointer, a size of 0 or less, a stride shorter than a row, or unknown options)";
        case ENGBLOCK_OUT_OF_MEMORY: return "out of memory";
        case ENGBLOCK_PAGE_TRUNCATED: return "page bytes shorter than the page's size";
        case ENGBLOCK_PAGE_TOO_LARGE: return engblock::kPageTooLarge;
        case ENGBLOCK_LAYOUT_LOOPS: return "the layout's block or line list loops";
        case ENGBLOCK_RECOGNIZER_NOT_LOADED: return "the recognizer library named does not load or has no CharDistance";
        default: return "unknown status";
    }
}

extern "C" const char *EngBlockVersion(void) { return ENGBLOCK_VERSION_STRING; }
