/*
 * formats.h - the outputs of a page as text: plain lines, JSON Lines, hOCR.
 *
 *     OutputFormat             which of them
 *     PageOutline              what a page's record tells besides its rectangles
 *     FormatBlocks             one page's part of standard output
 *     HocrHeader, HocrFooter   the hOCR document around the pages
 *     EscapeJson, EscapeXml    text for the JSON and hOCR outputs
 */
#ifndef ENGBLOCK_PIPELINE_FORMATS_H
#define ENGBLOCK_PIPELINE_FORMATS_H

#include <string>
#include <vector>

#include "pipeline/page_source.h"

namespace engblock {
namespace pipeline {

enum class OutputFormat { Plain, Json, Hocr, Tsv };

struct PageOutline {
    std::string file;
    std::string label;  // file, or file:page
    int page = 0;       // index of the page in its file
    int sequence = 0;   // place of the page in the batch: the hOCR ids
    int32_t width = 0, height = 0;
    double angle = 0;   // the turn that straightened the page, 0 for none
    double dpi = 0;     // the page's resolution when known (a PDF page), else 0
};

// The text read in a rectangle (--read).
struct BlockText {
    std::string text;
    float conf = 0;  // 0 to 100
};

/*
 * FormatBlocks: the page's rectangles (in the page's coordinates) as text.
 * Notes
 *   1. Plain: "left top right bottom" a line, after "LABEL\t" when batch.
 *   2. JSON: one object a line: file, page, width, height, angle (three
 *      decimals, always), dpi when known, blocks; with texts each block
 *      also has text and conf (two decimals).
 *   3. hOCR: an ocr_page with an ocr_carea, ocr_line and ocrx_word per
 *      rectangle; ids are unique in the document through the sequence. The
 *      page's title has scan_res when the dpi is known; with texts each
 *      word holds its text and its title x_wconf (a whole number).
 *   4. TSV is made by the page run (pipeline/tsv.h), which has the layout.
 */
std::string FormatBlocks(OutputFormat format, bool batch, const PageOutline &outline, const std::vector<Box> &blocks,
                         const std::vector<BlockText> *texts = nullptr);

// A page that failed as one JSON object: file, page, error.
std::string FailedJson(const std::string &file, int page, const std::string &error);

std::string HocrHeader();
std::string HocrFooter();

std::string EscapeJson(const std::string &text);
std::string EscapeXml(const std::string &text);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_FORMATS_H
