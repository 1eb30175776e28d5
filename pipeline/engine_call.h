/*
 * engine_call.h - the pipeline's one call into the engine.
 *
 *     EngineChoice       which recognizer the engine loads, which refinements
 *     ParseRefinements   --refine[=LIST] and --refine-off LIST as switches
 *     FoundBlock         a rectangle the engine found
 *     CallEngine         one page and layout through the statically linked engine
 *
 * The only place of the pipeline that knows the engine's internal entry (the
 * one with an observer and a recognizer choice); everything else sees pages,
 * layouts and rectangles. Where the default recognizer is looked for is
 * engine/recognizer_library.h.
 */
#ifndef ENGBLOCK_PIPELINE_ENGINE_CALL_H
#define ENGBLOCK_PIPELINE_ENGINE_CALL_H

#include <stdint.h>

#include <string>
#include <vector>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "pipeline/trace.h"

namespace engblock {
namespace pipeline {

struct EngineChoice {
    bool noRecognizer = false;
    bool haveRecognizer = false;
    std::string recognizer;  // with haveRecognizer: the library to load
    uint32_t refinements = 0;  // the refined mode's switches; 0 is the exact mode
};

// The switches that --refine[=LIST] and --refine-off LIST ask for. LIST is
// comma-separated refinement names (engine/refinements.h); a name with a
// leading '-' is switched off. A list of only switched-off names (or none)
// starts from every refinement, one with a plain name from none of them;
// "all" names every one. False with *error set for a name that is not one.
bool ParseRefinements(const std::string &refine, const std::string &refineOff, uint32_t *bits, std::string *error);

struct FoundBlock {
    int32_t left, top, right, bottom;  // right and bottom exclusive
};

/*
 * CallEngine: the engine on the page with the layout.
 * Notes
 *   1. With a recorder every stage report is copied into it.
 *   2. False with *error set only when the page cannot be put into a global
 *      block; the engine itself always answers (NULL is no blocks).
 */
bool CallEngine(const engblock::PageImage &page, const engblock::PageLayout &layout, const EngineChoice &choice,
                TraceRecorder *recorder, std::vector<FoundBlock> *blocks, std::string *error);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_ENGINE_CALL_H
