/*
 * page_run.cpp - one page from its file to its outputs.
 *
 *     ReadPage         the built-in PBM reader, or every format of the page
 *                      library; pages over 65535 pixels refused
 *     ChooseLayout     the user's JSON or hOCR, or the built-in finder on the
 *                      straightened page (projection lines with a row of
 *                      margin, pages/layout_finder.h)
 *     MapLayout        the layout used, in the page's own coordinates
 *     FormatBlocks     plain lines, a JSON object or an hOCR page
 *     RunPage          the steps in order, outputs in memory
 *     EscapeJson, EscapeXml, HocrHeader, HocrFooter
 *
 * Coordinates: the engine sees the straightened page when the page was
 * turned; every rectangle, the printed layout and the overlay are mapped
 * back to the page as read (the bounding box of each turned box). The trace
 * keeps the engine's own coordinates and gives the angle.
 */
#include "page_run.h"

#include <stdio.h>

#include <new>

#include "engine/entry.h"

#if ENGBLOCK_TOOL_PAGES
#include "pages/deskew.h"
#include "pages/image_file.h"
#include "pages/layout_finder.h"
#include "pages/overlay.h"
#endif

#ifndef ENGBLOCK_VERSION
// HocrHeader joins this to the string literals beside it, so any definition given by the build
// must also be a quoted literal.
#define ENGBLOCK_VERSION "unknown"
#endif

namespace engblock {

namespace {


#if ENGBLOCK_TOOL_PAGES
using engblock::pages::Box;
using engblock::pages::PageTransform;
#else
// Takes the place of the page library's Box under the same name, so the code below compiles in
// both builds. As LineBox and the cell boxes show, right and bottom lie one past the last column
// and row.
struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// Pages are never turned in a build without the page library.
struct PageTransform {
    bool rotated = false;
    double degrees = 0;
    // Returning the box unchanged lets RunPageSteps and MapLayout call this without asking which
    // build they are in.
    Box ToInput(const Box &box) const { return box; }
};
#endif

bool ReadPage(const PageTask &task, const Settings &settings, PageImage *page, std::string *error) {
#if ENGBLOCK_TOOL_PAGES
    // The user's threshold travels in this struct to the library reader; the PBM reader in the
    // other branch takes no such setting.
    engblock::pages::Binarisation how;
    how.threshold = settings.threshold;
    if (!engblock::pages::ReadImagePage(task.file, task.page, how, page, error)) return false;
#else
    (void)settings;
    // Only the file name is passed here, so task.page plays no part in this build.
    if (!engblock::ReadPbmFile(task.file, page, error)) return false;
#endif
    // Checked after reading, when the size is known. A side equal to the limit passes; one pixel
    // more on either side refuses the page.
    if (page->width > kMaxPageSide || page->height > kMaxPageSide) {
        *error = task.file + ": page larger than 65535 pixels";
        return false;
    }
    return true;
}

// The layout of the page in the engine's coordinates; *work is the page the
// engine sees (the page itself, or straightened).
bool ChooseLayout(const PageTask &task, const Settings &settings, const PageImage &page, PageImage *work,
                  PageLayout *layout, PageTransform *transform, std::string *warning, std::string *error) {
    // A layout from the user bypasses straightening and the finder. The transform keeps its
    // default state and the engine gets a plain copy of the page, because the given rectangles
    // already refer to the page as read.
    if (settings.haveLayout) {
#if ENGBLOCK_TOOL_PAGES
        if (settings.hocrLayout) {
            std::string why;
            // The hOCR page is chosen by the index within the input file, not by the place in the
            // batch.
            if (!engblock::pages::HocrPageLayout(settings.hocr, task.page, page, layout, &why)) {
                *error = task.label + ": " + why;
                return false;
            }
            *work = page;
            return true;
        }
#endif
        *layout = settings.jsonLayout;
        *work = page;
        return true;
    }
#if ENGBLOCK_TOOL_PAGES
    // Only a warning: the finder still runs, and the text reaches the caller through the result
    // even if a later step fails.
    if (engblock::pages::LooksVertical(page))
        *warning = task.label +
                   ": the text does not run in horizontal lines (vertical text, or a page turned by 90 degrees?);"
                   " the layout found may be poor";
    if (settings.deskew) {
        engblock::pages::Skew skew;
        // This has to come before FindLayout, which works on the straightened pixels. The
        // transform filled here is what later leads the engine's boxes back to the page as read.
        if (!engblock::pages::StraightenPage(page, work, transform, &skew)) {
            *error = task.label + ": out of memory while straightening the page";
            return false;
        }
    } else {
        *work = page;
    }
    std::string why;
    if (!engblock::pages::FindLayout(settings.finder, *work, layout, &why)) {
        *error = task.label + ": " + why;
        return false;
    }
    // The margin is added only to lines from the projection finder; lines from another finder or
    // from the user are left as they are.
    if (settings.finder == engblock::pages::LayoutFinder::Projection)
        engblock::pages::AddLineMargin(*work, engblock::pages::kFoundLineMargin, layout);
    return true;
#else
    (void)transform;
    (void)warning;
    *error = task.label + ": no layout given";
    // Without the page library there is no finder, so a page can only succeed with a layout from
    // the user.
    return false;
#endif
}

// A line stores only its rows, so the columns come from its block. LayoutLine.bottom is the last
// row inside the line while Box.bottom is one past it: rows 10 to 19 give top 10 and bottom 20.
Box LineBox(const LayoutBlock &block, const LayoutLine &line) {
    Box box;
    box.left = block.left;
    box.right = block.right;
    box.top = line.top;
    box.bottom = line.bottom + 1;
    return box;
}

/*
 * MapLayout: the layout in the page's own coordinates.
 * Notes
 *   1. A block spans the mapped box of its lines (or of its own span when
 *      it has none); each line is the rows of its mapped box.
 */
PageLayout MapLayout(const PageLayout &layout, const PageTransform &t) {
    if (!t.rotated) return layout;
    PageLayout mapped;
    for (const LayoutBlock &block : layout.blocks) {
        LayoutBlock b;
        b.skip = block.skip;
        // Starting from the opposite extremes lets the first line replace both values. They are
        // not used when the block has no lines.
        int32_t top = INT32_MAX, bottom = INT32_MIN;
        for (const LayoutLine &line : block.lines) {
            top = std::min(top, line.top);
            bottom = std::max(bottom, line.bottom + 1);
        }
        Box span;
        span.left = block.left;
        span.right = block.right;
        // A block without lines has no rows of its own, so one row at the top of the page stands
        // in. Only the left and right of the mapped box are kept from it.
        span.top = block.lines.empty() ? 0 : top;
        span.bottom = block.lines.empty() ? 1 : bottom;
        // The span is mapped as one box, since turning shifts columns by an amount that depends on
        // the row; the new left and right then cover the block from its first line to its last.
        const Box whole = t.ToInput(span);
        b.left = whole.left;
        b.right = whole.right;
        for (const LayoutLine &line : block.lines) {
            const Box box = t.ToInput(LineBox(block, line));
            // A mapped box without rows cannot be written with an inclusive bottom: top 0 and
            // bottom 0 would become a line ending at row -1.
            if (box.bottom <= box.top) continue;
            LayoutLine l;
            l.top = box.top;
            // Undoes the +1 of LineBox: a mapped box from 12 to 25 becomes a line with rows 12 to
            // 24.
            l.bottom = box.bottom - 1;
            b.lines.push_back(l);
        }
        mapped.blocks.push_back(std::move(b));
    }
    return mapped;
}

std::string Number(long long value) { return std::to_string(value); }

// Three decimals, so 1.23456 prints as 1.235; a page that was not turned prints 0.000.
std::string Angle(const PageTransform &t) {
    char text[32];
    snprintf(text, sizeof text, "%.3f", t.rotated ? t.degrees : 0.0);
    return text;
}

// The blocks must already be in the coordinates of the page as read, because width and height are
// taken from that page and not from the straightened one.
std::string FormatBlocks(const PageTask &task, const Settings &settings, const PageImage &page,
                         const PageTransform &t, const std::vector<Box> &blocks) {
    std::string out;
    switch (settings.format) {
        case OutputFormat::Plain:
            for (const Box &b : blocks) {
                // The tab separates the label from the four numbers, which are themselves
                // separated by spaces.
                if (settings.batch) out += task.label + "\t";
                out += Number(b.left) + " " + Number(b.top) + " " + Number(b.right) + " " + Number(b.bottom) + "\n";
            }
            break;
        case OutputFormat::Json:
            out = "{\"file\":\"" + EscapeJson(task.file) + "\",\"page\":" + Number(task.page) +
                  ",\"width\":" + Number(page.width) + ",\"height\":" + Number(page.height) + ",\"angle\":" + Angle(t) +
                  ",\"blocks\":[";
            for (size_t i = 0; i < blocks.size(); ++i) {
                const Box &b = blocks[i];
                if (i != 0) out += ",";
                out += "{\"left\":" + Number(b.left) + ",\"top\":" + Number(b.top) + ",\"right\":" + Number(b.right) +
                       ",\"bottom\":" + Number(b.bottom) + "}";
            }
            out += "]}\n";
            break;
        case OutputFormat::Hocr: {
            // Ids are unique in the document: the page's place in the batch.
            const std::string id = Number(task.sequence + 1);
            // The quotes around the file name are written as entities because they sit inside a
            // quoted title attribute. The id counts from 1 across the batch, while ppageno is the
            // index in the file: sequence 2 with page 0 gives page_3 and ppageno 0.
            out += "  <div class=\"ocr_page\" id=\"page_" + id + "\" title=\"image &quot;" + EscapeXml(task.file) +
                   "&quot;; bbox 0 0 " + Number(page.width) + " " + Number(page.height) + "; ppageno " +
                   Number(task.page) + "\">\n";
            for (size_t i = 0; i < blocks.size(); ++i) {
                const Box &b = blocks[i];
                // The page number in front keeps ids of different pages apart: the second block of
                // the page with sequence 2 gets 3_2, used as block_3_2, line_3_2 and word_3_2.
                const std::string n = id + "_" + Number(static_cast<long long>(i) + 1);
                const std::string bbox =
                    "bbox " + Number(b.left) + " " + Number(b.top) + " " + Number(b.right) + " " + Number(b.bottom);
                out += "   <div class=\"ocr_carea\" id=\"block_" + n + "\" title=\"" + bbox + "\">\n";
                out += "    <span class=\"ocr_line\" id=\"line_" + n + "\" title=\"" + bbox + "\">";
                // The word is left empty, as the engine's result here is a rectangle without text;
                // area, line and word share the same box.
                out += "<span class=\"ocrx_word\" id=\"word_" + n + "\" lang=\"en\" title=\"" + bbox + "\"></span></span>\n";
                out += "   </div>\n";
            }
            out += "  </div>\n";
            break;
        }
    }
    return out;
}

PageResult RunPageSteps(const PageTask &task, const Settings &settings) {
    PageResult result;
    // The file could not be counted, so it is not opened again. The message is passed on as it
    // stands, without a label in front.
    if (!task.failure.empty()) {
        result.error = task.failure;
        return result;
    }
    // From here each early return leaves ok false, with the reason in result.error.
    PageImage page;
    if (!ReadPage(task, settings, &page, &result.error)) return result;

    PageImage work;
    PageLayout layout;
    PageTransform transform;
    if (!ChooseLayout(task, settings, page, &work, &layout, &transform, &result.warning, &result.error))
        return result;

    // The overlay's cells come from the same recorder as the trace, so either setting turns
    // recording on. With neither, the engine gets a null recorder.
    const bool record = settings.trace || settings.showCells;
    TraceRecorder recorder;
    if (transform.rotated) recorder.SetAngle(transform.degrees);
    std::vector<FoundBlock> found;
    std::string why;
    if (!CallEngine(work, layout, settings.engine, record ? &recorder : nullptr, &found, &why)) {
        result.error = task.label + ": " + why;
        return result;
    }
    std::vector<Box> blocks;
    for (const FoundBlock &f : found) {
        Box b;
        b.left = f.left;
        b.top = f.top;
        b.right = f.right;
        b.bottom = f.bottom;
        // The engine answers in the coordinates of the straightened page. Mapping here, once,
        // means the text formats and the overlay use the same rectangles.
        blocks.push_back(transform.ToInput(b));
    }
    result.out = FormatBlocks(task, settings, page, transform, blocks);
    if (settings.trace) result.trace = recorder.ToJson();
    // The printed layout and the overlay share one mapped copy, which is skipped when neither was
    // asked for.
    const bool needLayout = settings.printLayout || settings.overlay;
    const PageLayout shown = needLayout ? MapLayout(layout, transform) : PageLayout();
    if (settings.printLayout) result.layout = engblock::LayoutToJson(shown);
#if ENGBLOCK_TOOL_PAGES
    if (settings.overlay) {
        engblock::pages::OverlayContent content;
        for (const LayoutBlock &block : shown.blocks)
            for (const LayoutLine &line : block.lines) content.lines.push_back(LineBox(block, line));
        content.blocks = blocks;
        content.showCells = settings.showCells;
        for (const TraceRecorder::CellKind &c : recorder.FinalCells()) {
            engblock::pages::OverlayCell cell;
            // Cells are recorded as a corner and a size: left 16 with width 8 becomes a box from
            // 16 to 24 before it is mapped.
            cell.box = transform.ToInput(Box{c.left, c.top, c.left + c.width, c.top + c.height});
            cell.kind = c.kind;
            content.cells.push_back(cell);
        }
        // Drawn over the page as read, which is why lines, blocks and cells were all mapped first.
        // On failure result.out may already be filled, so a caller has to look at ok before using
        // any output.
        if (!engblock::pages::RenderOverlay(page, content, &result.overlay, &why)) {
            result.error = task.label + ": " + why;
            return result;
        }
    }
#endif
    // Set only after every requested output has been made.
    result.ok = true;
    return result;
}

}  // namespace

// Running out of memory in any step fails this page alone, and the batch can go on. The half-built
// result is lost with the exception, including its warning, so a fresh one is returned. Other
// exceptions pass through to the caller.
PageResult RunPage(const PageTask &task, const Settings &settings) {
    try {
        return RunPageSteps(task, settings);
    } catch (const std::bad_alloc &) {
        PageResult result;
        result.error = task.label + ": out of memory";
        return result;
    }
}

std::string EscapeJson(const std::string &text) {
    std::string out;
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters. As unsigned values they are copied unchanged, which keeps UTF-8
        // names whole.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char code[8];
            snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string EscapeXml(const std::string &text) {
    std::string out;
    for (const char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters other than tab are dropped, line breaks included, since XML
                // 1.0 forbids most of them even as references. The cast keeps UTF-8 bytes from
                // being dropped as negative values.
                if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
                break;
        }
    }
    return out;
}

// Leaves html and body open: the ocr_page elements from FormatBlocks follow, and HocrFooter closes
// both.
std::string HocrHeader() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"\n"
           "    \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n"
           " <head>\n"
           "  <title>Latin blocks</title>\n"
           "  <meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n"
           "  <meta name=\"ocr-system\" content=\"engblock " ENGBLOCK_VERSION "\"/>\n"
           "  <meta name=\"ocr-capabilities\" content=\"ocr_page ocr_carea ocr_line ocrx_word\"/>\n"
           " </head>\n"
           " <body>\n";
}

std::string HocrFooter() { return " </body>\n</html>\n"; }

}  // namespace engblock
