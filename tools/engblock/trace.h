/*
 * trace.h - the stage-by-stage trace of one engine call.
 *
 *     TraceRecorder         copies what the engine reports after each stage
 *       Observe             take one stage report
 *       AfterStage          the same, as an EngineObserver callback
 *       SetAngle            the turn that straightened the page, for the trace
 *       FinalCells          each cell's box and its last kind
 *       ToJson              the trace as one JSON object
 *     FormatTraceFloat      a single-precision value as the trace prints it
 *
 * The tables an observer is shown live only for the callback, so every
 * report is copied at once; the trace is written after the call returns.
 */
#ifndef ENGBLOCK_TOOL_TRACE_H
#define ENGBLOCK_TOOL_TRACE_H

#include <stdint.h>

#include <string>
#include <vector>

#include "engine/entry.h"
#include "engine/records.h"

namespace engblock {

// "%.9g" of the value widened to double; NaN and infinities print as null,
// which keeps the trace valid JSON.
std::string FormatTraceFloat(float value);

class TraceRecorder {
public:
    struct CellKind {
        int32_t left, top, width, height;
        uint8_t kind;  // the kind of the last stage reached that gives one
    };

    void Observe(const StageReport &report);
    static void AfterStage(void *context, const StageReport *report);

    // The page was turned by degrees before the engine saw it: the trace
    // then opens with "angle" (the cells' coordinates are the turned page's).
    void SetAngle(double degrees) {
        haveAngle_ = true;
        angle_ = degrees;
    }

    // Cells as extraction gave them, each with its kind after regrouping,
    // else the recognizer pass, else labelling, else 0.
    std::vector<CellKind> FinalCells() const;

    // The trace: {} when no cell was extracted (and the page was not turned),
    // otherwise the keys of every stage reached, in pipeline order, after
    // the angle. Ends with a newline.
    std::string ToJson() const;

private:
    struct Box {
        int32_t left, top, right, bottom;
    };

    bool haveAngle_ = false;
    double angle_ = 0;

    bool extracted_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t storeUsed_ = 0;
    std::vector<Cell> cells_;

    bool haveStats_ = false;
    bool statsLabelled_ = false;
    PageStats stats_ = {};

    bool labelled_ = false;
    std::vector<uint8_t> firstKind_;
    std::vector<uint8_t> labelKind_;
    bool relabelled_ = false;
    std::vector<uint8_t> recognizerKind_;
    bool regrouped_ = false;
    std::vector<uint8_t> kind_;

    bool grouped_ = false;
    std::vector<Group> initialGroups_;
    std::vector<Group> groups_;

    bool haveAccepted_ = false;
    bool accepted_ = false;

    // The refined mode only (refinements_ non-zero): what each refinement
    // changed, as the engine's trail gave it.
    uint32_t refinements_ = 0;
    std::vector<uint32_t> cellChanges_;
    std::vector<uint32_t> groupChanges_;  // of groups_ (the regrouped table)
    bool refined_ = false;
    std::vector<uint8_t> refinedKind_;
    std::vector<Group> refinedGroups_;
    std::vector<uint32_t> refinedGroupChanges_;
    std::vector<uint32_t> refinedDropped_;

    bool selected_ = false;
    std::vector<Box> blocks_;
};

}  // namespace engblock

#endif  // ENGBLOCK_TOOL_TRACE_H
