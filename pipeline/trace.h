/*
 * trace.h - the stage-by-stage trace of one engine call.
 *
 *     TraceRecorder         copies what the engine reports after each stage
 *       Observe             take one stage report
 *       AfterStage          the same, as an EngineObserver callback
 *       SetAngle            the turn that straightened the page, for the trace
 *       SetTurn             the quarter turns that set a turned page upright
 *       SetScale            the scaling that brought the page's text to the
 *                           engine's size
 *       SetThinning         the thinning of a grey page's heavy strokes
 *       FinalCells          each cell's box and its last kind
 *       ToJson              the trace as one JSON object
 *     FormatTraceFloat      a single-precision value as the trace prints it
 *
 * The tables an observer is shown live only for the callback, so every
 * report is copied at once; the trace is written after the call returns.
 *
 * The trace is one JSON object with these keys, in this order, each present
 * only when its stage was reached (a call that extracts no cell gives {}):
 *     thin           the pixels taken off each side of the strokes of a grey
 *                    page whose print was heavy (no layout given), first
 *     turn           90, 180 or 270 when the page was found turned and was
 *                    turned back by that much clockwise before anything else
 *     angle          the turn (degrees, clockwise) that straightened the page,
 *                    only when it was turned; the trace's coordinates are
 *                    then those of the straightened page
 *     scale          what the (straightened) page was scaled by before the
 *                    engine saw it, only when it was scaled (no layout given
 *                    and text far larger than the engine's size); the
 *                    coordinates are then the scaled page's
 *     width, height, storeUsed, cells    extraction; each cell holds left, top,
 *         width, height, lineIndex, lineTop, lineHeight, lineCount,
 *         lineRunCount, runOrdinal, pieceCount, bitmapOffset, then firstKind
 *         and labelKind (labelling), recognizerKind (recognizer pass) and
 *         kind (regrouping); kinds print as "Full", "Latin", "Unsure",
 *         "Single", any other value as its number
 *     stats          after labelling (page statistics when labelling is not
 *                    reached); floats with nine significant digits, null
 *                    for a value that is no number
 *     initialGroups  first, count, left, top, right, bottom of each group
 *     groups         the regrouped table, same fields
 *     accepted       true or false
 *     blocks         left, top, right, bottom of each rectangle
 * In the refined mode (--refine) only, and never in the exact mode:
 *     mode, refinements   "refined" and the names of the refinements on,
 *                    after storeUsed
 *     each cell: refinedKind (its kind after the output refinements) and
 *                    changedBy (the refinements that changed it), after kind
 *     each group of groups: changedBy
 *     refinedGroups  after groups: the table after the output refinements,
 *                    each group with changedBy and droppedBy when set
 */
#ifndef ENGBLOCK_PIPELINE_TRACE_H
#define ENGBLOCK_PIPELINE_TRACE_H

#include <stdint.h>

#include <string>
#include <vector>

#include "engine/entry.h"
#include "engine/records.h"

namespace engblock {
namespace pipeline {

// "%.9g" of the value widened to double; NaN and infinities print as null,
// which keeps the trace valid JSON.
std::string FormatTraceFloat(float value);

class TraceRecorder {
public:
    struct FinalCell {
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

    // The page as read was turned by degrees (a multiple of 90, clockwise)
    // before anything else: the trace then opens with "turn".
    void SetTurn(int degrees) { turn_ = degrees; }

    // The page was scaled by scale (below 1) after any turn, before the
    // engine saw it: the trace then has "scale" after the angle.
    void SetScale(double scale) { scale_ = scale; }

    // The page's strokes were thinned by pixels on each side before anything
    // else: the trace then opens with "thin".
    void SetThinning(int pixels) { thin_ = pixels; }

    // Cells as extraction gave them, each with its kind after regrouping,
    // else the recognizer pass, else labelling, else 0.
    std::vector<FinalCell> FinalCells() const;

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
    int turn_ = 0;
    double scale_ = 1;
    int thin_ = 0;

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

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_TRACE_H
