/*
 * trace.h - the stage-by-stage trace of one engine call.
 *
 *     TraceRecorder         copies what the engine reports after each stage
 *       Observe             take one stage report
 *       AfterStage          the same, as an EngineObserver callback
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
    void Observe(const StageReport &report);
    static void AfterStage(void *context, const StageReport *report);

    // The trace: {} when no cell was extracted, otherwise the keys of every
    // stage reached, in pipeline order. Ends with a newline.
    std::string ToJson() const;

private:
    struct Box {
        int32_t left, top, right, bottom;
    };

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

    bool selected_ = false;
    std::vector<Box> blocks_;
};

}  // namespace engblock

#endif  // ENGBLOCK_TOOL_TRACE_H
