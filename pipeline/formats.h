/*
 * formats.h - the outputs of a page as text: plain lines, JSON Lines, hOCR.
 *
 *     OutputFormat             which of them
 *     PageOutline              what a page's record tells besides its rectangles
 *     FormatBlocks             one page's part of standard output
 *     HocrHeader, HocrFooter   the hOCR document around the pages
 *     EscapeText               a name in a line of plain or TSV text
 *     EscapeJson, EscapeXml    text for the JSON and hOCR outputs
 *     Utf8Length               the length of the UTF-8 character at a place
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

/*
 * The escapes of names (a file's name may hold any byte but '/' and NUL).
 * Notes
 *   1. EscapeText, for plain lines and TSV fields: a backslash is "\\", a
 *      tab "\t", a line feed "\n", a carriage return "\r"; every other
 *      control byte (below 0x20, and 0x7f) and every byte that is not part
 *      of a well-formed UTF-8 character is "\x" and two lower-case hex
 *      digits. Well-formed UTF-8 is kept as it is.
 *   2. EscapeJson: JSON's escapes for '"', '\' and the control bytes; a
 *      byte that is not part of a well-formed UTF-8 character becomes the
 *      four characters "\xHH" (its backslash escaped as JSON escapes it), so
 *      that every JSON line is UTF-8.
 *   3. EscapeXml: the five XML entities; control bytes other than tab and
 *      line feed, and bytes outside well-formed UTF-8, as "\xHH" (XML has
 *      no way to hold them), so the document stays well-formed.
 */
std::string EscapeText(const std::string &text);
std::string EscapeJson(const std::string &text);
std::string EscapeXml(const std::string &text);

// The length (1-4) of the well-formed UTF-8 character at text[i], or 0 when
// the byte there does not start one (overlong forms and surrogates are not
// well-formed).
size_t Utf8Length(const std::string &text, size_t i);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_FORMATS_H
