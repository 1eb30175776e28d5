/*
 * page_run.h - one page of a batch, from its file to its outputs held in
 * memory, and the formats the tool prints.
 *
 *     Settings         what the command line asked for, shared by every page
 *     PageTask         one page of one input file
 *     PageResult       everything a page writes, or why it failed
 *     RunPage          read, straighten, find or take the layout, engine, outputs
 *     HocrHeader, HocrFooter   the hOCR document around the pages
 *     EscapeJson, EscapeXml    text for the JSON and hOCR outputs
 *
 * Nothing here writes a file or standard output: the batch (main.cpp) puts
 * each page's outputs in place in input order, all or nothing.
 */
#ifndef ENGBLOCK_TOOL_PAGE_RUN_H
#define ENGBLOCK_TOOL_PAGE_RUN_H

#include <memory>
#include <string>
#include <vector>

#include "engine_call.h"
#include "host/page_layout.h"

#if ENGBLOCK_TOOL_PAGES
#include "pages/hocr.h"
#include "pages/layout_finder.h"
#endif

namespace engblock {

enum class OutputFormat { Plain, Json, Hocr };

struct Settings {
    EngineChoice engine;
    OutputFormat format = OutputFormat::Plain;
    bool batch = false;  // more than one page: lines start with the page's label
    bool trace = false;
    bool printLayout = false;
    bool overlay = false;
    bool showCells = false;
    bool deskew = true;
    int threshold = -1;
    // The layout given by the user, if any: our JSON, or an hOCR document.
    bool haveLayout = false;
    engblock::PageLayout jsonLayout;
#if ENGBLOCK_TOOL_PAGES
    bool hocrLayout = false;
    engblock::pages::HocrDocument hocr;
    engblock::pages::LayoutFinder finder = engblock::pages::LayoutFinder::Projection;
#endif
};

struct PageTask {
    std::string file;
    int sequence = 0;    // place of the page in the batch
    int page = 0;        // index of the page in its file
    int pageCount = 1;   // pages of the file
    std::string label;   // file, or file:page when the file holds several
    std::string failure; // set when the file could not even be counted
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

std::string HocrHeader();
std::string HocrFooter();

std::string EscapeJson(const std::string &text);
std::string EscapeXml(const std::string &text);

}  // namespace engblock

#endif  // ENGBLOCK_TOOL_PAGE_RUN_H
