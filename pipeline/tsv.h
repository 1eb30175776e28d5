/*
 * tsv.h - a page's layout and rectangles as tab-separated rows, in the
 * columns OCR pipelines already read.
 *
 *     kTsvHeader   the header row
 *     TsvWord      one rectangle found, with its text when it was read
 *     TsvPage      what one page's rows are made of
 *     FormatTsv    the page's rows
 *
 * Columns: level page_num block_num par_num line_num word_num left top width
 * height conf text. Rows of level 1 (the page), 2 (a layout block), 4 (a
 * layout line) and 5 (a rectangle, as a word of the line holding it).
 *
 * Part of the pipeline library (namespace engblock::pipeline).
 */
#ifndef ENGBLOCK_PIPELINE_TSV_H
#define ENGBLOCK_PIPELINE_TSV_H

#include <string>
#include <vector>

#include "host/page_layout.h"
#include "pipeline/page_source.h"

namespace engblock {
namespace pipeline {

extern const char kTsvHeader[];  // with its newline

struct TsvWord {
    Box box;            // right and bottom exclusive, in the image's coordinates
    bool read = false;  // text and conf hold what a recognizer read
    float conf = 0;     // 0 to 100
    std::string text;
};

struct TsvPage {
    int pageNum = 1;  // counted from 1
    int width = 0, height = 0;
    PageLayout layout;  // in the image's coordinates (a line's bottom its last row)
    std::vector<TsvWord> words;
};

/*
 * FormatTsv: the page's rows, each ending in a newline, without the header.
 * Notes
 *   1. Blocks are numbered from 1 in the layout's order, lines from 1 within
 *      their block, words from 1 within their line, left to right. Every
 *      block has one paragraph: par_num is 1 on its line and word rows, 0 on
 *      the block's row, as the page's row has 0 in every number after its
 *      own.
 *   2. A rectangle belongs to the line whose box it overlaps most, or, when
 *      it overlaps none, to the line whose box is nearest to its centre; on
 *      a page with no layout line its row carries block, line and word 0.
 *   3. A block's box spans its columns and its lines' rows; a line's box is
 *      its block's columns over its rows.
 *   4. conf is -1 and text empty on every row but a word that was read,
 *      whose conf has two decimals; a tab or line break in the text becomes
 *      a space, so every row keeps its twelve columns.
 */
std::string FormatTsv(const TsvPage &page);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_TSV_H
