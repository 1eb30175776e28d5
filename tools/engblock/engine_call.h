/*
 * engine_call.h - the tool's one call into the engine.
 *
 *     EngineChoice   which recognizer the engine loads
 *     FoundBlock     a rectangle the engine found
 *     CallEngine     one page and layout through the statically linked engine
 *     CheckRecognizer whether a library would serve as the recognizer
 *     FindDefaultRecognizer   the recognizer when none is named: beside the
 *                     program, or in the installed library folder
 *
 * The only place of the tool that knows the engine's internal entry (the one
 * with an observer and a recognizer choice); everything else of the tool
 * sees pages, layouts and rectangles.
 */
#ifndef ENGBLOCK_TOOL_ENGINE_CALL_H
#define ENGBLOCK_TOOL_ENGINE_CALL_H

#include <stdint.h>

#include <string>
#include <vector>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "trace.h"

namespace engblock {

struct EngineChoice {
    bool noRecognizer = false;
    bool haveRecognizer = false;
    std::string recognizer;  // with haveRecognizer: the library to load
};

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

// True when path loads as a library exporting CharDistance; otherwise
// *error is "PATH: reason".
bool CheckRecognizer(const std::string &path, std::string *error);

/*
 * FindDefaultRecognizer: the recognizer the tool uses when none is named.
 * Notes
 *   1. First the engine's own default, the file beside the program (a build
 *      tree, a Windows folder): *path is then left empty, so the engine
 *      finds it by itself as it always has.
 *   2. Then, in an installed tree, the same file in the library folder:
 *      ENGBLOCK_TOOL_RECOGNIZER_DIR is that folder relative to the
 *      program's (bin/ beside lib/, as the install rules lay them out), and
 *      *path names the file found there.
 *   3. False when neither serves; *searched then names the places looked at.
 */
bool FindDefaultRecognizer(std::string *path, std::string *searched);

}  // namespace engblock

#endif  // ENGBLOCK_TOOL_ENGINE_CALL_H
