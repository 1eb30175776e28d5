/*
 * observer.h - what the driver tells an observer after each stage.
 *
 * The exported operations never take an observer; the command-line tool and
 * the tests reach it through FindEngBlocks (image.h). An observer only reads:
 * the tables it is shown are valid for the length of the callback.
 */
#ifndef ENGBLOCK_OBSERVER_H
#define ENGBLOCK_OBSERVER_H

#include <stdint.h>

#include "engblock.h"
#include "engine/records.h"

enum class EngineStage {
    Extracted,   // cells built: width, height, storeUsed, cells
    PageStats,   // stats (means and spreads)
    Labelled,    // kinds after labelling and its correction, gap means
    Grouped,     // initial groups
    Relabelled,  // kinds after the recognizer pass
    Regrouped,   // regrouped table, kinds after regrouping
    Accepted,    // accepted: 0 or 1
    Selected,    // blocks: the output list
};

struct StageReport {
    EngineStage stage;
    int32_t width;       // page size as given by the host
    int32_t height;
    int32_t storeUsed;   // store bytes in use, as cell building reported them
    const Cell *cells;
    int32_t cellCount;
    const PageStats *stats;   // null before page statistics
    const Group *groups;      // null before grouping
    int32_t groupCount;
    int32_t accepted;         // meaningful from Accepted on
    const EngBlock *blocks;   // meaningful at Selected
};

struct EngineObserver {
    void *context;
    void (*afterStage)(void *context, const StageReport *report);
};

struct EngineOptions {
    const EngineObserver *observer;   // may be null
    // Recognizer library to load: null loads the one beside the engine module,
    // an empty string loads none (the recognizer pass then changes no kind).
    const char *recognizerPath;
};

#endif  // ENGBLOCK_OBSERVER_H
