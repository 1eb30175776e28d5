/*
 * checked_call.h - one engine call with every promise checked, for the fuzzers.
 *
 *     FUZZ_CHECK        abort with the failed condition and its place
 *     ListNodes         walk a returned list, checking each node
 *     CheckedCall       FindEngBlocks or GetEngBlock, then the after-call checks
 *     CheckStageReport  observer: the tables each stage hands on are sound
 *
 * A fuzz target builds a page and a layout from its input and hands them here.
 * A failed check aborts, so libFuzzer keeps the input as a crash; the same
 * checks hold in the corpus replay of ordinary builds (replay_main.cpp).
 */
#ifndef ENGBLOCK_FUZZ_CHECKED_CALL_H
#define ENGBLOCK_FUZZ_CHECKED_CALL_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "engblock.h"
#include "engine/entry.h"
#include "engine/messages.h"
#include "engine/entry.h"
#include "engine/refinements.h"
#include "platform/platform.h"
#include "platform/platform_testing.h"

#define FUZZ_CHECK(condition)                                                                 \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            abort();                                                                          \
        }                                                                                     \
    } while (0)

namespace fuzz {

using namespace engblock;

// The three texts the engine may show, all of them after a failed allocation.
inline bool IsKnownMessage(const char *text) {
    return text != nullptr && (strcmp(text, kMessageOutputMemory) == 0 ||
                               strcmp(text, kMessageRecognizerMemory) == 0 || strcmp(text, kMessageGlyphSize) == 0);
}

/*
 * ListNodes: the nodes of a returned list, each checked on the way.
 * Notes
 *   1. A list can hold no more nodes than the group table has room for
 *      (2 x 5000 cells + 100); a longer walk means the list does not end.
 *   2. Every node is a live fixed block of its own, of sizeof(EngBlock)
 *      bytes (20 on 32-bit builds), so ReleaseEngBlock can free it alone.
 *   3. A rectangle is a regrouped box wider than 1.2 mean glyph widths, so it
 *      is never empty; cells are cut from the page's own rows and columns, so
 *      on a page below 32768 pixels each way it lies inside the page.
 */
inline size_t ListNodes(const EngBlock *list, int32_t width, int32_t height) {
    const size_t limit = 2 * 5000 + 100;
    size_t count = 0;
    for (const EngBlock *node = list; node != nullptr; node = node->next) {
        FUZZ_CHECK(++count <= limit);
        FUZZ_CHECK(GlobalSize(const_cast<EngBlock *>(node)) == sizeof(EngBlock));
        FUZZ_CHECK(node->right > node->left);
        FUZZ_CHECK(node->bottom > node->top);
        if (width < 32768 && height < 32768) {
            FUZZ_CHECK(node->left >= 0 && node->right <= width);
            FUZZ_CHECK(node->top >= 0 && node->bottom <= height);
        }
    }
    return count;
}

/*
 * CheckStageReport: what each stage hands the next must be sound, or a later
 * stage indexes out of its tables.
 * Notes
 *   1. Kept cells are at least 3 columns wide, at least 1 row tall, with at
 *      least one piece, and their bitmaps lie inside the first storeUsed bytes
 *      of the store (an overflowing store keeps only cells that fit).
 *   2. Groups always lie inside the cell table, and there are never more of
 *      them than the table has room for.
 *   3. A store that overflows after skipped runs may leave no cell at all, so
 *      a stage can see 0 cells.
 *   4. Heights above 32767 rows wrap in the cell's 16-bit field, so the cell
 *      checks hold only on pages below that.
 */
inline void CheckStageReport(void *, const StageReport *report) {
    FUZZ_CHECK(report != nullptr);
    FUZZ_CHECK(report->cellCount >= 0 && report->cellCount <= 5000);
    if (report->stage == EngineStage::Extracted && report->height < 32768 && report->width < 32768) {
        for (int32_t i = 0; i < report->cellCount; ++i) {
            const Cell &c = report->cells[i];
            FUZZ_CHECK(c.width >= 3 && c.height >= 1 && c.pieceCount >= 1);
            FUZZ_CHECK(c.left + c.width <= report->width && c.top + c.height <= report->height);
            const int64_t bytes = static_cast<int64_t>(c.height) * ((c.width + 7) / 8);
            FUZZ_CHECK(c.bitmapOffset >= 0 && c.bitmapOffset + bytes <= report->storeUsed);
        }
    }
    if (report->groups != nullptr) {
        FUZZ_CHECK(report->groupCount >= 0 && report->groupCount <= GroupTableRoom(report->cellCount));
        for (int32_t g = 0; g < report->groupCount; ++g) {
            const Group &group = report->groups[g];
            FUZZ_CHECK(group.count >= 0);
            if (group.count > 0)
                FUZZ_CHECK(group.first >= 0 && static_cast<int64_t>(group.first) + group.count <= report->cellCount);
        }
    }
}

// FindRefined: the refined mode (every refinement) with the recognizer
// beside the program, when one was built there.
enum class Entry { FindNoRecognizer, GetEngBlock, FindRefined };

/*
 * CheckedCall: one engine call and the checks that hold after any call.
 * Notes
 *   1. The handle's lock count is back to what it was, no global block of the
 *      call is left, and the recognizer library (if one was loaded) is freed.
 *   2. With no failure armed the engine shows no message; with one armed, only
 *      its three memory texts, and the output-node text always means no list.
 *   3. failAt >= 1 makes that allocation of the call fail.
 */
inline void CheckedCall(Entry entry, HGLOBAL handle, int32_t width, int32_t height, const BlockRecord *blocks,
                        long failAt, bool expectNull) {
    const bool handleLive = (GlobalFlags(handle) & GMEM_INVALID_HANDLE) == 0;
    const unsigned locksBefore = handleLive ? (GlobalFlags(handle) & GMEM_LOCKCOUNT) : 0;
    const long liveBefore = PlatformLiveBlocks();
    const long librariesBefore = PlatformLoadedLibraries();
    PlatformClearMessages();

    EngineObserver observer = {nullptr, CheckStageReport};
    EngineOptions options = {&observer, ""};
    if (entry == Entry::FindRefined) {
        options.recognizerPath = nullptr;
        options.refinements = kAllRefinements;
    }
    if (failAt > 0) PlatformFailAllocation(failAt);
    EngBlock *list = entry == Entry::GetEngBlock ? GetEngBlock(handle, width, height, blocks)
                                                 : FindEngBlocks(handle, width, height, blocks, &options);
    PlatformFailAllocation(0);

    if (handleLive) FUZZ_CHECK((GlobalFlags(handle) & GMEM_LOCKCOUNT) == locksBefore);
    if (expectNull) FUZZ_CHECK(list == nullptr);
    ListNodes(list, width, height);
    for (int i = 0; i < PlatformMessageCount(); ++i) {
        FUZZ_CHECK(failAt > 0);
        FUZZ_CHECK(IsKnownMessage(PlatformMessage(i)));
        if (strcmp(PlatformMessage(i), kMessageOutputMemory) == 0) FUZZ_CHECK(list == nullptr);
    }
    FUZZ_CHECK(ReleaseEngBlock(list) == nullptr);
    FUZZ_CHECK(PlatformLiveBlocks() == liveBefore);
    FUZZ_CHECK(PlatformLoadedLibraries() == librariesBefore);
    PlatformClearMessages();
}

}  // namespace fuzz

#endif  // ENGBLOCK_FUZZ_CHECKED_CALL_H
