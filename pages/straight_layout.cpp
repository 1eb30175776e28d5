/*
 * straight_layout.cpp - a skewed page's layout on the straightened page.
 *
 *     RowInk                ink pixels of one row between two columns
 *     BoxedBlocksOfLayout   JSON lines as boxes across their block
 *     StraightLineBox       centre mapped, width and height solved
 *     InkRuns               the runs of inked rows that meet a line's box
 *     SameRows              two lines' rows overlapping by half
 *     LinesOfRuns           a box's lines from its runs: one, or split when
 *                           taller than kSplitLines usual lines
 *     JoinSameRows          a block's lines on the same rows made one
 *     DropRepeatedLines     a line again in a wider block dropped
 *     StraightenLayout      lines mapped, split, joined and dropped, then
 *                           blocks around them
 */
#include "pages/straight_layout.h"

#include <math.h>

#include <algorithm>
#include <utility>

#include "pages/layout_finder.h"

namespace engblock {
namespace pages {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A line's ink taller than this many of the page's usual lines, in runs
// with blank rows between them, is more than one line: a line of text and
// the marks above or below it stay within 1.5 lines, two lines reach 2.
constexpr double kSplitLines = 1.5;

int32_t RowInk(const PageImage &page, int32_t y, int32_t x0, int32_t x1) {
    const uint8_t *row = page.bits.data() + static_cast<int64_t>(y) * PageStride(page.width);
    int32_t count = 0;
    for (int32_t x = x0; x < x1;) {
        const int32_t byte = x / 8, first = x % 8;
        const int32_t last = std::min(8, first + (x1 - x));
        // Bits first .. last - 1 of the byte, the most significant leftmost.
        const unsigned mask = (0xFFu >> first) & (0xFFu << (8 - last)) & 0xFFu;
        count += __builtin_popcount(row[byte] & mask);
        x += last - first;
    }
    return count;
}

int32_t Clamp(double v, int32_t lo, int32_t hi) {
    if (!(v > lo)) return lo;
    if (v > hi) return hi;
    return static_cast<int32_t>(v);
}

/*
 * InkRuns: the runs of inked rows (between the box's left and right) that
 * meet rows top .. bottom - 1 of the box, looked for within reach rows
 * beyond; each run as [first row, row after the last). Empty when no row of
 * the reach holds ink.
 */
std::vector<std::pair<int32_t, int32_t>> InkRuns(const PageImage &page, const Box &box, int32_t reach) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    const int32_t y0 = std::max(0, box.top - reach), y1 = std::min(page.height, box.bottom + reach);
    const int32_t x0 = std::max(0, box.left), x1 = std::min(page.width, box.right);
    if (y1 <= y0 || x1 <= x0) return runs;
    std::vector<bool> inked(static_cast<size_t>(y1 - y0));
    for (int32_t y = y0; y < y1; ++y) inked[static_cast<size_t>(y - y0)] = RowInk(page, y, x0, x1) > 0;
    for (int32_t y = y0; y < y1;) {
        if (!inked[static_cast<size_t>(y - y0)]) {
            ++y;
            continue;
        }
        int32_t end = y;
        while (end < y1 && inked[static_cast<size_t>(end - y0)]) ++end;
        if (end > box.top && y < box.bottom) runs.emplace_back(y, end);  // the run meets the box
        y = end;
    }
    return runs;
}

// A line's rows, [top, bottom).
using Rows = std::pair<int32_t, int32_t>;

// Two lines' rows overlap by at least half of the shorter.
bool SameRows(const Rows &a, const Rows &b) {
    const int32_t rows = std::min(a.second, b.second) - std::max(a.first, b.first);
    return 2 * rows >= std::min(a.second - a.first, b.second - b.first);
}

/*
 * LinesOfRuns: the rows of the lines a mapped box holds, from its runs of
 * ink: one line from the first run to the last, or, when that is taller
 * than `tallest` (usual > 0), the runs gathered top down into lines no
 * taller than it. Each line gets kFoundLineMargin rows above and below; a
 * box with no ink keeps its rows.
 */
std::vector<Rows> LinesOfRuns(const Box &box, const std::vector<Rows> &runs, double tallest, int32_t height) {
    std::vector<Rows> lines;
    const auto add = [&](int32_t top, int32_t bottom) {
        lines.emplace_back(std::max(0, top - kFoundLineMargin), std::min(height, bottom + kFoundLineMargin));
    };
    if (runs.empty()) {
        lines.emplace_back(box.top, box.bottom);
    } else if (!(tallest > 0) || runs.back().second - runs.front().first <= tallest) {
        add(runs.front().first, runs.back().second);
    } else {
        int32_t top = runs.front().first, bottom = runs.front().second;
        for (size_t r = 1; r < runs.size(); ++r) {
            if (runs[r].second - top <= tallest) {
                bottom = runs[r].second;
                continue;
            }
            add(top, bottom);
            top = runs[r].first;
            bottom = runs[r].second;
        }
        add(top, bottom);
    }
    return lines;
}

// A block being made: the columns of its lines' mapped boxes and their rows.
struct BlockLines {
    bool given = false;  // had a line to map
    int32_t left = INT32_MAX, right = INT32_MIN;
    std::vector<Rows> rows;
};

// The rows sorted, those of one line (SameRows) joined.
void JoinSameRows(std::vector<Rows> *rows) {
    std::stable_sort(rows->begin(), rows->end(), [](const Rows &a, const Rows &b) { return a.first < b.first; });
    std::vector<Rows> joined;
    for (const Rows &r : *rows) {
        if (!joined.empty() && SameRows(joined.back(), r)) {
            joined.back().first = std::min(joined.back().first, r.first);
            joined.back().second = std::max(joined.back().second, r.second);
            continue;
        }
        joined.push_back(r);
    }
    *rows = std::move(joined);
}

// Drops each line of a block whose columns lie within those of another,
// wider block (the earlier one of two alike), within slack columns, and
// that has a line on the same rows.
void DropRepeatedLines(std::vector<BlockLines> *blocks, int32_t slack) {
    for (size_t a = 0; a < blocks->size(); ++a) {
        BlockLines &la = (*blocks)[a];
        const int32_t wa = la.right - la.left;
        la.rows.erase(std::remove_if(la.rows.begin(), la.rows.end(),
                                     [&](const Rows &mine) {
                                         for (size_t b = 0; b < blocks->size(); ++b) {
                                             const BlockLines &lb = (*blocks)[b];
                                             const int32_t wb = lb.right - lb.left;
                                             if (b == a || lb.rows.empty() || wb < wa || (wb == wa && b > a)) continue;
                                             if (lb.left > la.left + slack || lb.right < la.right - slack) continue;
                                             for (const Rows &theirs : lb.rows)
                                                 if (SameRows(mine, theirs)) return true;
                                         }
                                         return false;
                                     }),
                      la.rows.end());
    }
}

}  // namespace

std::vector<BoxedBlock> BoxedBlocksOfLayout(const PageLayout &layout) {
    std::vector<BoxedBlock> blocks;
    for (const LayoutBlock &b : layout.blocks) {
        BoxedBlock block;
        block.skip = b.skip;
        block.box.left = b.left;
        block.box.right = b.right;
        int64_t top = INT32_MAX, bottom = 0;
        for (const LayoutLine &l : b.lines) {
            Box line;
            line.left = b.left;
            line.right = b.right;
            line.top = l.top;
            line.bottom = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{l.bottom} + 1));
            top = std::min<int64_t>(top, line.top);
            bottom = std::max<int64_t>(bottom, line.bottom);
            block.lines.push_back(line);
        }
        block.box.top = b.lines.empty() ? 0 : static_cast<int32_t>(top);
        block.box.bottom = b.lines.empty() ? 1 : static_cast<int32_t>(bottom);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

Box StraightLineBox(const PageTransform &transform, const Box &box) {
    const double W = static_cast<double>(box.right) - box.left;
    const double H = static_cast<double>(box.bottom) - box.top;
    const double radians = transform.degrees * kPi / 180.0;
    const double c = fabs(cos(radians)), s = fabs(sin(radians));
    const double det = c * c - s * s;  // cos 2θ: positive below 45°
    double w = (W * c - H * s) / det, h = (H * c - W * s) / det;
    if (!(h >= std::max(3.0, 0.1 * H)) || !(w > 0)) {
        w = W;
        h = H;
    }
    double cx = 0, cy = 0;
    transform.FromInput((static_cast<double>(box.left) + box.right) / 2, (static_cast<double>(box.top) + box.bottom) / 2,
                        &cx, &cy);
    Box out;
    out.left = static_cast<int32_t>(floor(cx - w / 2));
    out.right = static_cast<int32_t>(ceil(cx + w / 2));
    out.top = static_cast<int32_t>(floor(cy - h / 2));
    out.bottom = static_cast<int32_t>(ceil(cy + h / 2));
    return out;
}

void StraightenLayout(const std::vector<BoxedBlock> &blocks, const PageTransform &transform,
                      const PageImage &straight, PageLayout *layout) {
    const int32_t width = straight.width, height = straight.height;
    const auto mapped = [&](const Box &given) {
        Box box = StraightLineBox(transform, given);
        box.left = Clamp(box.left, 0, width);
        box.right = Clamp(box.right, 0, width);
        box.top = Clamp(box.top, 0, height);
        box.bottom = Clamp(box.bottom, 0, height);
        return box;
    };
    const auto usable = [](const Box &b) { return b.right > b.left && b.bottom > b.top; };
    std::vector<int32_t> heights;
    for (const BoxedBlock &b : blocks)
        for (const Box &given : b.lines) {
            if (!usable(given)) continue;
            const Box box = mapped(given);
            if (usable(box)) heights.push_back(box.bottom - box.top);
        }
    int32_t usual = 0;
    if (!heights.empty()) {
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        usual = heights[heights.size() / 2];
    }
    std::vector<BlockLines> made(blocks.size());
    for (size_t bi = 0; bi < blocks.size(); ++bi) {
        BlockLines &m = made[bi];
        for (const Box &given : blocks[bi].lines) {
            if (!usable(given)) continue;
            const Box box = mapped(given);
            if (!usable(box)) continue;
            m.given = true;
            const int32_t reach = std::max<int32_t>(2, (box.bottom - box.top) / 4);
            for (const Rows &r : LinesOfRuns(box, InkRuns(straight, box, reach), kSplitLines * usual, height))
                m.rows.push_back(r);
            m.left = std::min(m.left, box.left);
            m.right = std::max(m.right, box.right);
        }
        JoinSameRows(&m.rows);
    }
    DropRepeatedLines(&made, std::max<int32_t>(2, usual / 4));
    PageLayout result;
    for (size_t bi = 0; bi < blocks.size(); ++bi) {
        const BlockLines &m = made[bi];
        if (m.given && m.rows.empty()) continue;
        LayoutBlock block;
        block.skip = blocks[bi].skip;
        if (!m.given) {
            const Box box = StraightLineBox(transform, blocks[bi].box);
            block.left = Clamp(box.left, 0, width);
            block.right = std::max(block.left, Clamp(box.right, 0, width));
        } else {
            block.left = m.left;
            block.right = m.right;
            for (const Rows &r : m.rows) {
                LayoutLine line;
                line.top = r.first;
                line.bottom = r.second - 1;
                block.lines.push_back(line);
            }
        }
        result.blocks.push_back(std::move(block));
    }
    *layout = std::move(result);
}

}  // namespace pages
}  // namespace engblock
