/*
 * page_run.h - one page of a batch, from its file to its outputs held in
 * memory.
 *
 *     Settings         what the command line asked for, shared by every page
 *     PageResult       everything a page writes, or why it failed
 *     RunPage          read, straighten, find or take the layout, engine, outputs
 *     RunPageImage     the same on a page already in memory
 *     FailedPageRecord what a page that failed leaves in a structured output
 *
 * Nothing here writes a file or standard output: the caller (the tool's
 * batch, the Python page library) puts each page's outputs in place.
 */
#ifndef ENGBLOCK_PIPELINE_PAGE_RUN_H
#define ENGBLOCK_PIPELINE_PAGE_RUN_H

#include <string>
#include <vector>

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
    PictureFormat overlayFormat = PictureFormat::Png;
    bool showCells = false;
    bool crops = false;  // each rectangle as a PNG of its own
    bool read = false;   // the text of each rectangle, into the outputs
    bool deskew = true;
    bool rotate = true;  // check whether the page lies upside down
    int threshold = -1;
    int dpi = 300;       // a PDF page's resolution when it is drawn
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
    std::string overlay;  // the overlay file's bytes
    std::vector<std::string> crops;  // PNG bytes, one a rectangle
};

// The record of a page that failed, in the format's own form (JSON: one
// object with file, page and error; nothing in the other formats).
std::string FailedPageRecord(OutputFormat format, const PageTask &task, const std::string &error);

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
