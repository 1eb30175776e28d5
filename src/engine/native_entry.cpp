/*
 * native_entry.cpp - the entry for hosts without Win32 global memory
 * (engblock_native.h).
 *
 *     EngBlockFind            checks, the page into a block of the engine's
 *                             global memory, one quiet FindEngBlocks call
 *     EngBlockStatusMessage   the text of each status
 *     CheckPage, ReadOptions  the argument checks, in the order of the statuses
 *     CopyPage                the rows as the engine reads them: (width + 7) / 8
 *                             bytes each, one after another
 *
 * The engine behind it is FindEngBlocks, the code behind GetEngBlock: only
 * the way the page is handed in differs.
 */
#include <string.h>

#include "engblock_native.h"
#include "engine/entry.h"
#include "engine/recognizer_library.h"
#include "engine/refinements.h"
#include "platform/platform.h"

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

// The rows one after another, rowBytes each, as GetEngBlock's page is laid out.
void CopyPage(const EngBlockPage *page, size_t rowBytes, uint8_t *packed) {
    if (page->stride == rowBytes) {
        memcpy(packed, page->bits, rowBytes * static_cast<size_t>(page->height));
        return;
    }
    for (int32_t row = 0; row < page->height; ++row)
        memcpy(packed + rowBytes * static_cast<size_t>(row), page->bits + page->stride * static_cast<size_t>(row),
               rowBytes);
}

// The recognizer the engine will load for these options, held loaded for
// the call (the engine's own load then only counts up).
class RecognizerHold {
public:
    explicit RecognizerHold(const EngineOptions &options) : library_(nullptr) {
        char buffer[kPathRoom];
        const char *path = RecognizerLibraryPath(&options, buffer, sizeof buffer);
        if (path == nullptr) return;
        FARPROC entry = nullptr;
        library_ = LoadRecognizerLibrary(path, &entry);
    }
    RecognizerHold(const RecognizerHold &) = delete;
    RecognizerHold &operator=(const RecognizerHold &) = delete;
    ~RecognizerHold() {
        if (library_ != nullptr) FreeLibrary(library_);
    }
    bool found() const { return library_ != nullptr; }

private:
    HMODULE library_;
};

/*
 * FindQuietly: the checks, then one engine call that prints nothing.
 * Notes
 *   1. The engine's messages (all of them after a failed allocation, or a
 *      cell it cannot normalise) are counted by the quiet call, never shown.
 *   2. Any allocation that failed during the call, the page's copy
 *      included, makes the call ENGBLOCK_OUT_OF_MEMORY and its list, if
 *      any, is released: the engine goes on without recognizer buffers, and
 *      a list found that way is not the page's true answer.
 *   3. Kept as is: blocks == NULL is a layout with no blocks, not a bad
 *      argument; GetEngBlock, too, answers it with no list.
 */
EngBlockStatus FindQuietly(const EngBlockPage *page, const BlockRecord *blocks, const EngBlockOptions *given,
                           EngBlock **list, int32_t *recognizerFound) {
    const PageCheck check = CheckPage(page);
    if (check.status != ENGBLOCK_FOUND) return check.status;
    EngineOptions options;
    if (!ReadOptions(given, &options)) return ENGBLOCK_BAD_ARGUMENT;
    if (LayoutLoops(blocks)) return ENGBLOCK_LAYOUT_LOOPS;

    const RecognizerHold recognizer(options);
    if (recognizerFound != nullptr) *recognizerFound = recognizer.found() ? 1 : 0;
    if (blocks == nullptr) return ENGBLOCK_NO_LATIN_TEXT;

    QuietCall call;
    EngBlock *found = nullptr;
    {
        const QuietCallScope quiet(&call);
        const size_t pageBytes = check.rowBytes * static_cast<size_t>(page->height);
        HGLOBAL packed = GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(pageBytes));
        if (packed != nullptr) {
            CopyPage(page, check.rowBytes, static_cast<uint8_t *>(packed));
            found = FindEngBlocks(packed, page->width, page->height, blocks, &options);
            GlobalFree(packed);
        }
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

extern "C" EngBlockStatus EngBlockFind(const EngBlockPage *page, const BlockRecord *blocks,
                                       const EngBlockOptions *options, EngBlock **list, int32_t *recognizerFound) {
    if (recognizerFound != nullptr) *recognizerFound = 0;
    if (list == nullptr) return ENGBLOCK_BAD_ARGUMENT;
    *list = nullptr;
    return engblock::FindQuietly(page, blocks, options, list, recognizerFound);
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
        default: return "unknown status";
    }
}
