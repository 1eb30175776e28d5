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

enum class OutputFormat { Plain, Json, Hocr };

struct PageOutline {
    std::string file;
    std::string label;  // file, or file:page
    int page = 0;       // index of the page in its file
    int sequence = 0;   // place of the page in the batch: the hOCR ids
    int32_t width = 0, height = 0;
    double angle = 0;   // the turn that straightened the page, 0 for none
};

/*
 * FormatBlocks: the page's rectangles (in the page's coordinates) as text.
 * Notes
 *   1. Plain: "left top right bottom" a line, after "LABEL\t" when batch.
 *   2. JSON: one object a line: file, page, width, height, angle (three
 *      decimals), blocks.
 *   3. hOCR: an ocr_page with an ocr_carea, ocr_line and ocrx_word per
 *      rectangle; ids are unique in the document through the sequence.
 */
std::string FormatBlocks(OutputFormat format, bool batch, const PageOutline &outline, const std::vector<Box> &blocks);

std::string HocrHeader();
std::string HocrFooter();

std::string EscapeJson(const std::string &text);
std::string EscapeXml(const std::string &text);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_FORMATS_H
