/*
 * tsv.cpp - the tab-separated rows of a page.
 *
 *     LineBox, BlockBox   the boxes of the layout's rows
 *     HoldingLine         the line a rectangle belongs to
 *     Row                 one row of twelve columns
 *     FormatTsv           page, then each block, its lines and their words
 */
#include "pipeline/tsv.h"

#include <stdint.h>
#include <stdio.h>

#include <algorithm>

namespace engblock {
namespace pipeline {

// The names stand in the order Row writes its fields, so a column added or moved here has to
// change there too.
const char kTsvHeader[] = "level\tpage_num\tblock_num\tpar_num\tline_num\tword_num\tleft\ttop\twidth\theight\tconf\ttext\n";

namespace {



// The layout gives a line's bottom as its last row while a Box ends one past it, hence the + 1:
// rows 10 to 19 become top 10, bottom 20, a height of 10.
Box LineBox(const LayoutBlock &block, const LayoutLine &line) {
    return Box{block.left, line.top, block.right, line.bottom + 1};
}

// The first line sets top and bottom outright, since the starting 0 would otherwise win every min.
// A block without lines keeps both at 0 and so gets a height of 0.
Box BlockBox(const LayoutBlock &block) {
    Box box{block.left, 0, block.right, 0};
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const Box line = LineBox(block, block.lines[i]);
        box.top = i == 0 ? line.top : std::min(box.top, line.top);
        box.bottom = i == 0 ? line.bottom : std::max(box.bottom, line.bottom);
    }
    return box;
}

// Both sides must be positive before multiplying: boxes apart in both directions give two negative
// numbers, whose product would look like an overlap. Boxes that only touch give 0.
int64_t Overlap(const Box &a, const Box &b) {
    const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance from (x, y), in doubled pixels, to the box.
int64_t Distance2(const Box &box, int64_t x2, int64_t y2) {
    // Doubling keeps a centre that falls on a half pixel whole. For a box of columns 10 to 20 and
    // a word from 22 to 25, x2 is 47 and dx is 47 - 40 = 7, meaning 3.5 pixels; a centre within
    // the columns gives 0.
    const int64_t dx = std::max<int64_t>({0, 2 * box.left - x2, x2 - 2 * box.right});
    const int64_t dy = std::max<int64_t>({0, 2 * box.top - y2, y2 - 2 * box.bottom});
    return dx * dx + dy * dy;
}

struct Place {
    int block = -1, line = -1;  // -1: no line on the page
};

// The line the word overlaps most, else the nearest to its centre; the
// first in layout order on a tie.
Place HoldingLine(const PageLayout &layout, const Box &word) {
    Place best;
    // The largest possible distance lets the first line examined win even without overlap, so
    // block and line stay -1 only when no block has a line.
    int64_t bestOverlap = 0, bestDistance = INT64_MAX;
    for (size_t b = 0; b < layout.blocks.size(); ++b)
        for (size_t l = 0; l < layout.blocks[b].lines.size(); ++l) {
            const Box line = LineBox(layout.blocks[b], layout.blocks[b].lines[l]);
            const int64_t overlap = Overlap(line, word);
            const int64_t distance =
                Distance2(line, static_cast<int64_t>(word.left) + word.right, static_cast<int64_t>(word.top) + word.bottom);
            // Distance counts only until some line overlaps the word; after that only a larger
            // overlap replaces the best. Both comparisons are strict, which is what keeps the
            // earlier line on a tie.
            if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
                bestOverlap = overlap;
                bestDistance = distance;
                best.block = static_cast<int>(b);
                best.line = static_cast<int>(l);
            }
        }
    return best;
}

std::string Clean(const std::string &text) {
    std::string out = text;
    for (char &c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

void Row(std::string *out, int level, int page, int block, int par, int line, int word, const Box &box,
         const std::string &conf, const std::string &text) {
    // Ten 32-bit numbers of at most 11 characters, each with its tab, take 120 bytes and the final
    // null one more, so the row's numbers are not cut short.
    char numbers[160];
    snprintf(numbers, sizeof numbers, "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t", level, page, block, par, line, word,
             box.left, box.top, box.right - box.left, box.bottom - box.top);
    *out += numbers;
    *out += conf;
    *out += '\t';
    *out += text;
    *out += '\n';
}

void WordRow(std::string *out, int page, int block, int par, int line, int word, const TsvWord &w) {
    std::string conf = "-1";
    if (w.read) {
        char text[32];
        snprintf(text, sizeof text, "%.2f", static_cast<double>(w.conf));
        conf = text;
    }
    Row(out, 5, page, block, par, line, word, w.box, conf, w.read ? Clean(w.text) : std::string());
}

}  // namespace

std::string FormatTsv(const TsvPage &page) {
    std::string out;
    Row(&out, 1, page.pageNum, 0, 0, 0, 0, Box{0, 0, page.width, page.height}, "-1", "");
    // The words of each line, left to right (then top to bottom).
    std::vector<std::vector<std::vector<const TsvWord *>>> held(page.layout.blocks.size());
    for (size_t b = 0; b < page.layout.blocks.size(); ++b) held[b].resize(page.layout.blocks[b].lines.size());
    std::vector<const TsvWord *> loose;
    // The loop variable must stay a reference: the lists keep its address, which has to point into
    // page.words until the rows are written.
    for (const TsvWord &w : page.words) {
        const Place place = HoldingLine(page.layout, w.box);
        if (place.line < 0)
            loose.push_back(&w);
        else
            held[static_cast<size_t>(place.block)][static_cast<size_t>(place.line)].push_back(&w);
    }
    for (size_t b = 0; b < page.layout.blocks.size(); ++b) {
        const LayoutBlock &block = page.layout.blocks[b];
        const int blockNum = static_cast<int>(b) + 1;
        Row(&out, 2, page.pageNum, blockNum, 0, 0, 0, BlockBox(block), "-1", "");
        for (size_t l = 0; l < block.lines.size(); ++l) {
            const int lineNum = static_cast<int>(l) + 1;
            Row(&out, 4, page.pageNum, blockNum, 1, lineNum, 0, LineBox(block, block.lines[l]), "-1", "");
            std::vector<const TsvWord *> &words = held[b][l];
            // Words with lefts 40, 12, 12 and tops 5, 9, 7 come out as (12, 7), (12, 9), (40, 5).
            // Those equal in both keep their order in page.words, so the numbering is repeatable.
            std::stable_sort(words.begin(), words.end(), [](const TsvWord *a, const TsvWord *c) {
                return a->box.left != c->box.left ? a->box.left < c->box.left : a->box.top < c->box.top;
            });
            for (size_t w = 0; w < words.size(); ++w)
                WordRow(&out, page.pageNum, blockNum, 1, lineNum, static_cast<int>(w) + 1, *words[w]);
        }
    }
    // These keep the order of page.words, unsorted, and follow the rows of any blocks that have no
    // lines.
    for (const TsvWord *w : loose) WordRow(&out, page.pageNum, 0, 0, 0, 0, *w);
    return out;
}

}  // namespace pipeline
}  // namespace engblock
