/*
 * straight_layout.cpp - a skewed page's layout on the straightened page.
 *
 *     RowInk                ink pixels of one row between two columns
 *     BoxedBlocksOfLayout   JSON lines as boxes across their block
 *     StraightLineBox       centre mapped, width and height solved
 *     InkRows               the inked rows that meet a line's box
 *     StraightenLayout      lines, then blocks around them
 */
#include "pages/straight_layout.h"

#include <math.h>

#include <algorithm>

#include "pages/layout_finder.h"

namespace engblock {
namespace pages {
namespace {

constexpr double kPi = 3.14159265358979323846;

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
 * InkRows: rows top .. bottom - 1 of the box, narrowed or widened to the
 * runs of inked rows (between left and right) that meet them, within reach
 * rows beyond; false when no row of the reach holds ink.
 */
bool InkRows(const PageImage &page, const Box &box, int32_t reach, int32_t *top, int32_t *bottom) {
    const int32_t y0 = std::max(0, box.top - reach), y1 = std::min(page.height, box.bottom + reach);
    const int32_t x0 = std::max(0, box.left), x1 = std::min(page.width, box.right);
    if (y1 <= y0 || x1 <= x0) return false;
    std::vector<bool> inked(static_cast<size_t>(y1 - y0));
    for (int32_t y = y0; y < y1; ++y) inked[static_cast<size_t>(y - y0)] = RowInk(page, y, x0, x1) > 0;
    int32_t first = -1, last = -1;
    for (int32_t y = y0; y < y1;) {
        if (!inked[static_cast<size_t>(y - y0)]) {
            ++y;
            continue;
        }
        int32_t end = y;
        while (end < y1 && inked[static_cast<size_t>(end - y0)]) ++end;
        if (end > box.top && y < box.bottom) {  // the run meets the box
            if (first < 0) first = y;
            last = end;
        }
        y = end;
    }
    if (first < 0) return false;
    *top = first;
    *bottom = last;
    return true;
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
    PageLayout result;
    const int32_t width = straight.width, height = straight.height;
    for (const BoxedBlock &b : blocks) {
        LayoutBlock block;
        block.skip = b.skip;
        int32_t left = INT32_MAX, right = INT32_MIN;
        for (const Box &given : b.lines) {
            if (given.right <= given.left || given.bottom <= given.top) continue;
            Box box = StraightLineBox(transform, given);
            box.left = Clamp(box.left, 0, width);
            box.right = Clamp(box.right, 0, width);
            box.top = Clamp(box.top, 0, height);
            box.bottom = Clamp(box.bottom, 0, height);
            if (box.right <= box.left || box.bottom <= box.top) continue;
            const int32_t reach = std::max<int32_t>(2, (box.bottom - box.top) / 4);
            int32_t top = box.top, bottom = box.bottom;
            if (InkRows(straight, box, reach, &top, &bottom)) {
                top = std::max(0, top - kFoundLineMargin);
                bottom = std::min(height, bottom + kFoundLineMargin);
            }
            LayoutLine line;
            line.top = top;
            line.bottom = bottom - 1;
            block.lines.push_back(line);
            left = std::min(left, box.left);
            right = std::max(right, box.right);
        }
        if (block.lines.empty()) {
            const Box box = StraightLineBox(transform, b.box);
            left = Clamp(box.left, 0, width);
            right = Clamp(box.right, 0, width);
        }
        block.left = left;
        block.right = std::max(left, right);
        result.blocks.push_back(std::move(block));
    }
    *layout = std::move(result);
}

}  // namespace pages
}  // namespace engblock
