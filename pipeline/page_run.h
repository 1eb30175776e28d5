/*
 * page_run.h - one page of a batch, from its file to its outputs held in
 * memory.
 *
 *     Settings         what the command line asked for, shared by every page
 *     PageResult       everything a page writes, or why it failed
 *     RunPage          read, straighten, find or take the layout, engine, outputs
 *     RunPageImage     the same on a page already in memory
 *
 * Nothing here writes a file or standard output: the caller (the tool's
 * batch, the Python page library) puts each page's outputs in place.
 */
#ifndef ENGBLOCK_PIPELINE_PAGE_RUN_H
#define ENGBLOCK_PIPELINE_PAGE_RUN_H

#include <string>

#include "pipeline/engine_call.h"
#include "pipeline/formats.h"
#include "pipeline/inputs.h"
#include "pipeline/page_source.h"

namespace engblock {
namespace pipeline {

struct Settings {
    EngineChoice engine;
    OutputFormat format = OutputFormat::Plain;
    bool batch = false;  // more than one page: lines start with the page's label
    bool trace = false;
    bool printLayout = false;
    bool overlay = false;
    bool showCells = false;
    bool deskew = true;
    bool rotate = true;  // check whether the page lies upside down
    int threshold = -1;
    // The layout given by the user, if any: our JSON, or an hOCR document.
    bool haveLayout = false;
    GivenLayout given;
    LayoutFinder finder = LayoutFinder::Projection;
};

struct PageResult {
    bool ok = false;
    std::string error;    // "LABEL: reason" or "FILE: reason"
    std::string warning;  // printed whether or not the page succeeds
    std::string out;      // this page's part of standard output
    std::string trace;
    std::string layout;   // the layout used, as our JSON
    std::string overlay;  // PNG bytes
};

/*
 * RunPage: the whole work of one page.
 * Notes
 *   1. Safe to run on several threads at once for different pages: it
 *      shares nothing but the read-only settings.
 *   2. Only the outputs the settings ask for are made.
 */
PageResult RunPage(const PageTask &task, const Settings &settings);

// RunPage on a page the caller has read (the task's file only names it in
// the outputs; its page is the index into an hOCR layout).
PageResult RunPageImage(const PageTask &task, const Settings &settings, const PageImage &page);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_PAGE_RUN_H
