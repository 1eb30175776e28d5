/*
 * layout_finder.cpp - text blocks and lines from the ink of a page.
 *
 *     CountBits, RowInk    ink of a word, of a row's stretch
 *     SpreadTable          a byte's pixels as eight counters
 *     Profiles             ink counts per row and per column of a box
 *     EstimateScale        line height and line gap from strips of the page
 *     WithoutPictures      the page with pictures, frames and rules cleared
 *     ClearHalftones       pictures printed as dots cleared too
 *     Unslant              a line at a slant of its own brought to its glyphs' height
 *     Projection           the recursive cut and the lines of each leaf
 *     FindLayoutProjection the projection finder
 *     BandEnd              where a band of a tall page ends, at a blank row
 *     FindLayoutTextlines  Leptonica's words in text lines (in bands), split at column
 *                          gaps, gathered into blocks
 *     TightenLine          first and last inked row of a line's box
 *     AddLineMargin        rows added above and below every line
 *
 * Works on the packed page (host/page_image.h): a row's ink is counted
 * 64 pixels at a time, a column's by adding each byte's bits spread into
 * eight byte lanes (SpreadTable), and blank stretches of 64 pixels are
 * skipped with one test.
 */
#include "pages/layout_finder.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <leptonica/allheaders.h>

#include "pages/pix_page.h"

namespace engblock {
namespace pages {
namespace {

struct Region {
    int32_t x0, x1, y0, y1;  // columns x0 .. x1 - 1, rows y0 .. y1 - 1
};

struct Run {
    int32_t start, end;  // end exclusive
};

// Set bits of a 64-bit word, without a library call (the build targets
// processors that may lack a population-count instruction).
inline int CountBits(uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}

inline uint64_t Load64(const uint8_t *p) {
    uint64_t v;
    memcpy(&v, p, sizeof v);
    return v;
}

// Byte `byte` of a row with the columns outside x0 .. x1 - 1 cleared.
inline unsigned MaskedByte(unsigned value, int32_t byte, int32_t x0, int32_t x1) {
    const int32_t first = byte * 8;
    if (first < x0) value &= 0xFFu >> (x0 - first);
    if (first + 8 > x1) value &= (0xFFu << (first + 8 - x1)) & 0xFF;
    return value;
}

// Ink of row bytes b0 .. b1 - 1 (the edge bytes masked to x0 .. x1 - 1).
inline int32_t RowInk(const uint8_t *row, int32_t b0, int32_t b1, int32_t x0, int32_t x1) {
    if (b1 - b0 <= 2) {
        int32_t n = 0;
        for (int32_t b = b0; b < b1; ++b)
            if (row[b] != 0) n += CountBits(MaskedByte(row[b], b, x0, x1));
        return n;
    }
    int32_t n = CountBits(MaskedByte(row[b0], b0, x0, x1)) + CountBits(MaskedByte(row[b1 - 1], b1 - 1, x0, x1));
    int32_t b = b0 + 1;
    for (; b + 8 <= b1 - 1; b += 8) {
        const uint64_t v = Load64(row + b);
        if (v != 0) n += CountBits(v);
    }
    for (; b < b1 - 1; ++b)
        if (row[b] != 0) n += CountBits(row[b]);
    return n;
}

// Ink per row of the region.
std::vector<int32_t> RowCounts(const PageImage &page, const Region &r) {
    std::vector<int32_t> counts(static_cast<size_t>(r.y1 - r.y0), 0);
    const int64_t stride = PageStride(page.width);
    const int32_t b0 = r.x0 / 8, b1 = (r.x1 + 7) / 8;
    for (int32_t y = r.y0; y < r.y1; ++y) counts[y - r.y0] = RowInk(page.bits.data() + y * stride, b0, b1, r.x0, r.x1);
    return counts;
}

/*
 * Spread: byte value v as eight byte lanes, lane k (the k-th byte in memory)
 * 1 when pixel k of the byte (from the left) is ink.
 * Notes
 *   1. Adding the spread bytes of a column of bytes counts the ink of its
 *      eight columns at once, up to 255 rows before a lane would overflow.
 */
struct SpreadTable {
    uint64_t lanes[256];
    SpreadTable() {
        for (unsigned v = 0; v < 256; ++v) {
            uint8_t bytes[8];
            for (int k = 0; k < 8; ++k) bytes[k] = static_cast<uint8_t>((v >> (7 - k)) & 1);
            memcpy(&lanes[v], bytes, sizeof lanes[v]);
        }
    }
};

const SpreadTable &Spread() {
    static const SpreadTable table;
    return table;
}

// Ink per column of the region.
std::vector<int32_t> ColumnCounts(const PageImage &page, const Region &r) {
    std::vector<int32_t> counts(static_cast<size_t>(r.x1 - r.x0), 0);
    const int64_t stride = PageStride(page.width);
    const int32_t b0 = r.x0 / 8, b1 = (r.x1 + 7) / 8;
    const int32_t bytes = b1 - b0;
    if (bytes <= 0) return counts;
    const uint64_t *spread = Spread().lanes;
    std::vector<uint64_t> sums(static_cast<size_t>(bytes), 0);
    const auto flush = [&]() {
        for (int32_t b = 0; b < bytes; ++b) {
            if (sums[b] == 0) continue;
            uint8_t lanes[8];
            memcpy(lanes, &sums[b], sizeof lanes);
            for (int k = 0; k < 8; ++k) {
                const int32_t x = (b0 + b) * 8 + k;
                if (x >= r.x0 && x < r.x1) counts[x - r.x0] += lanes[k];
            }
            sums[b] = 0;
        }
    };
    int rowsInSums = 0;
    for (int32_t y = r.y0; y < r.y1; ++y) {
        const uint8_t *row = page.bits.data() + y * stride + b0;
        int32_t b = 0;
        for (; b + 8 <= bytes; b += 8) {
            if (Load64(row + b) == 0) continue;
            for (int k = 0; k < 8; ++k) sums[b + k] += spread[row[b + k]];
        }
        for (; b < bytes; ++b) sums[b] += spread[row[b]];
        if (++rowsInSums == 255) {
            flush();
            rowsInSums = 0;
        }
    }
    flush();
    return counts;
}

// Runs of entries above `floor`, with runs closer than minGap merged.
std::vector<Run> InkedRuns(const std::vector<int32_t> &counts, int32_t floor, int32_t minGap) {
    std::vector<Run> runs;
    const int32_t n = static_cast<int32_t>(counts.size());
    for (int32_t i = 0; i < n;) {
        if (counts[i] <= floor) {
            ++i;
            continue;
        }
        int32_t j = i;
        while (j < n && counts[j] > floor) ++j;
        if (!runs.empty() && i - runs.back().end < minGap)
            runs.back().end = j;
        else
            runs.push_back(Run{i, j});
        i = j;
    }
    return runs;
}

int32_t NoiseFloor(int32_t length) { return length / 500; }

double Median(std::vector<double> v, double fallback) {
    if (v.empty()) return fallback;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

struct Scale {
    double line = 0;     // height of a text line's ink
    double gap = 0;      // blank between two lines
    double tallest = 0;  // the tallest run of inked rows in any strip
};

// Median run height and gap over eight vertical strips of the page.
Scale EstimateScale(const PageImage &page) {
    std::vector<double> heights, gaps;
    double tallest = 0;
    const int strips = 8;
    for (int s = 0; s < strips; ++s) {
        const Region r = {page.width * s / strips, page.width * (s + 1) / strips, 0, page.height};
        if (r.x1 <= r.x0) continue;
        const std::vector<Run> runs = InkedRuns(RowCounts(page, r), NoiseFloor(r.x1 - r.x0), 1);
        for (size_t i = 0; i < runs.size(); ++i) {
            const int32_t h = runs[i].end - runs[i].start;
            if (h >= 3) heights.push_back(h);
            tallest = std::max(tallest, static_cast<double>(h));
            if (i > 0) gaps.push_back(runs[i].start - runs[i - 1].end);
        }
    }
    Scale scale;
    scale.tallest = tallest;
    scale.line = Median(heights, 0);
    if (scale.line > 0) {
        std::vector<double> near;
        for (double g : gaps)
            if (g < 3 * scale.line) near.push_back(g);
        scale.gap = Median(near, scale.line / 2);
    }
    return scale;
}

// Pictures and rules are pieces of ink larger than this many line heights
// both ways, or longer than kRuleLength lines and thinner than a quarter of
// a line.
constexpr double kPictureLines = 2.5;
constexpr double kRuleLength = 4.0;

// Clears from pix the areas where the small pieces (small, the same size)
// lie as a screen of dots does, and every piece of the page (boxes,
// pieces) under a line both ways that lies inside such an area's box: the
// clumps of a dense screen (note 4 of WithoutPictures). Whether any.
bool ClearHalftones(Pix *small, double line, BOXA *pageBoxes, PIXA *pagePieces, Pix *pix) {
    const l_int32 grow = 2 * std::max(1, static_cast<int>(line / 8)) + 1;
    PixPtr grown(pixDilateBrick(nullptr, small, grow, grow));
    if (!grown) return false;
    PIXA *areas = nullptr;
    BOXA *boxes = pixConnComp(grown.get(), &areas, 8);
    if (boxes == nullptr) return false;
    bool cleared = false;
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        if (w <= kPictureLines * line || h <= kPictureLines * line) continue;
        PIX *area = pixaGetPix(areas, i, L_CLONE);
        if (area == nullptr) continue;
        l_int32 filled = 0;
        pixCountPixels(area, &filled, nullptr);
        if (2 * static_cast<int64_t>(filled) >= static_cast<int64_t>(w) * h) {
            pixRasterop(pix, x, y, w, h, PIX_DST & PIX_NOT(PIX_SRC), area, 0, 0);
            cleared = true;
            for (l_int32 k = 0; k < boxaGetCount(pageBoxes); ++k) {
                l_int32 px = 0, py = 0, pw = 0, ph = 0;
                boxaGetBoxGeometry(pageBoxes, k, &px, &py, &pw, &ph);
                if (pw >= line || ph >= line || px < x || py < y || px + pw > x + w || py + ph > y + h) continue;
                PIX *piece = pixaGetPix(pagePieces, k, L_CLONE);
                if (piece == nullptr) continue;
                pixRasterop(pix, px, py, pw, ph, PIX_DST & PIX_NOT(PIX_SRC), piece, 0, 0);
                pixDestroy(&piece);
            }
        }
        pixDestroy(&area);
    }
    pixaDestroy(&areas);
    boxaDestroy(&boxes);
    return cleared;
}

/*
 * WithoutPictures: the page with its pictures, frames and rules cleared, for
 * the projection profiles; false (and *out untouched) when there are none.
 * Notes
 *   1. A picture or a table's ruling would join the text beside or inside
 *      it into one band of rows and one run of columns: the rows of a
 *      picture hold the caption beside it, the upright rules of a table
 *      fill every column gap between its cells. Cleared, the text around
 *      them cuts as any other.
 *   2. Text is never that large: a glyph, even of a heading, is under two
 *      line heights both ways, and an underline is under kRuleLength lines
 *      long only when its word is; a page whose strips have no run of rows
 *      taller than kPictureLines lines has no picture and is not looked at
 *      (its pieces are not even labelled).
 *   3. The pieces are 8-connected, so a frame and the shapes touching it
 *      go together; the text inside a frame or a table's cells does not
 *      touch it.
 *   4. A picture printed as a screen of dots is many pieces, each smaller
 *      than a quarter line both ways. Those pieces, each grown by an eighth
 *      of a line (HalftoneAreas), run together where they lie as a screen
 *      does, into an area over kPictureLines lines both ways that they fill
 *      for at least half; the small pieces of text (dots, points, the
 *      separate strokes of a glyph) lie in lines a line gap apart and at
 *      most a line high, so they make no such area. The areas are cleared,
 *      and with them the pieces under a line both ways inside an area's box
 *      (where a dense screen's dots touch, clumps of them).
 */
bool WithoutPictures(const PageImage &page, double line, PageImage *out) {
    if (line <= 0) return false;
    PixPtr pix = PixFromPage(page);
    if (!pix) return false;
    PIXA *pieces = nullptr;
    BOXA *boxes = pixConnComp(pix.get(), &pieces, 8);
    if (boxes == nullptr) return false;
    bool cleared = false;
    PixPtr small(pixCreate(pixGetWidth(pix.get()), pixGetHeight(pix.get()), 1));
    if (!small) {
        pixaDestroy(&pieces);
        boxaDestroy(&boxes);
        return false;
    }
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        if (4 * w > line || 4 * h > line) continue;
        PIX *piece = pixaGetPix(pieces, i, L_CLONE);
        if (piece == nullptr) continue;
        pixRasterop(small.get(), x, y, w, h, PIX_SRC | PIX_DST, piece, 0, 0);
        pixDestroy(&piece);
    }
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        const bool picture = w > kPictureLines * line && h > kPictureLines * line;
        const bool rule = (w >= kRuleLength * line && 4 * h <= line) || (h >= kRuleLength * line && 4 * w <= line);
        if (!picture && !rule) continue;
        PIX *piece = pixaGetPix(pieces, i, L_CLONE);
        if (piece == nullptr) continue;
        pixRasterop(pix.get(), x, y, w, h, PIX_DST & PIX_NOT(PIX_SRC), piece, 0, 0);
        pixDestroy(&piece);
        cleared = true;
    }
    cleared = ClearHalftones(small.get(), line, boxes, pieces, pix.get()) || cleared;
    pixaDestroy(&pieces);
    boxaDestroy(&boxes);
    if (!cleared) return false;
    PageImage cleaned;
    std::string error;
    if (!PageFromPix(pix.get(), &cleaned, &error)) return false;
    *out = std::move(cleaned);
    return true;
}

/*
 * Unslant: a line of columns x0 .. x1 - 1 whose ink runs at a slant across
 * the page brought to the rows its glyphs hold at its middle.
 * Notes
 *   1. A page straightened by one angle can still hold lines at a slant of
 *      their own (a photographed page's perspective turns its top and
 *      bottom lines apart): the box of such a line is taller than its
 *      glyphs by the slant, and a glyph of the line's full height is then
 *      under the share of the line the engine takes for an ideograph.
 *   2. The line's left and right thirds are tightened to their ink alone.
 *      When both edges of the right third lie lower (or both higher) than
 *      the left third's by the same two rows or more (within a quarter of
 *      the shift, or a row; the shift at least a sixteenth of a line) and
 *      the middle third's edges lie halfway between (within a quarter of
 *      the shift and a row), the line is slanted; the box becomes the mean
 *      of the two thirds' edges, the height of its glyphs. Text at one
 *      height is not moved: ascenders and descenders, small kana or marks
 *      in one third move one edge or the two apart, not both alike.
 *   3. Lines under six line heights long are left as they are: their
 *      thirds hold too few glyphs to say.
 */
void Unslant(const PageImage &page, int32_t x0, int32_t x1, double lineHeight, LayoutLine *line) {
    const int32_t third = (x1 - x0) / 3;
    if (third * 3 < 6 * lineHeight) return;
    LayoutLine left = *line, right = *line;
    if (!TightenLine(page, x0, x0 + third, &left) || !TightenLine(page, x1 - third, x1, &right)) return;
    const int32_t up = right.top - left.top, down = right.bottom - left.bottom, shift = (up + down) / 2;
    if ((up > 0) != (down > 0) || up == 0 || down == 0) return;
    const int32_t least = std::min(std::abs(up), std::abs(down));
    if (least < std::max(2.0, lineHeight / 16) || std::abs(up - down) > std::max<int32_t>(1, std::abs(up + down) / 8)) return;
    // The middle third lies between the two, as a slant puts it.
    LayoutLine middle = *line;
    const int32_t top = (left.top + right.top) / 2, bottom = (left.bottom + right.bottom + 1) / 2;
    const int32_t slack = 1 + std::abs(shift) / 4;
    if (!TightenLine(page, x0 + third, x1 - third, &middle) || std::abs(middle.top - top) > slack ||
        std::abs(middle.bottom - bottom) > slack)
        return;
    line->top = top;
    line->bottom = bottom;
}

class Projection {
public:
    Projection(const PageImage &page, const Scale &scale, PageLayout *layout)
        : page_(page), scale_(scale), layout_(layout) {}

    /*
     * Cut: the region, tightened to its ink, cut across or down, or taken
     * as a block.
     */
    void Cut(Region r, int depth) {
        const std::vector<int32_t> rows = RowCounts(page_, r);
        const std::vector<Run> rowRuns = InkedRuns(rows, NoiseFloor(r.x1 - r.x0), 1);
        if (rowRuns.empty()) return;
        r.y1 = r.y0 + rowRuns.back().end;
        r.y0 = r.y0 + rowRuns.front().start;
        const std::vector<int32_t> columns = ColumnCounts(page_, r);
        const std::vector<Run> colRuns = InkedRuns(columns, NoiseFloor(r.y1 - r.y0), 1);
        if (colRuns.empty()) return;
        r.x1 = r.x0 + colRuns.back().end;
        r.x0 = r.x0 + colRuns.front().start;
        if (depth < 40) {
            const int32_t acrossGap = static_cast<int32_t>(ceil(std::max(0.9 * scale_.line, 1.5 * scale_.gap)));
            // The rows of the columns just cut off hold no ink above the
            // floor, so the first profile, cut to the new rows, still serves
            // when the columns did not shrink.
            const bool sameColumns = colRuns.front().start == 0 && r.x1 - r.x0 == static_cast<int32_t>(columns.size());
            const std::vector<int32_t> tightRows =
                sameColumns ? std::vector<int32_t>(rows.begin() + rowRuns.front().start, rows.begin() + rowRuns.back().end)
                            : RowCounts(page_, r);
            const std::vector<Run> bands = InkedRuns(tightRows, NoiseFloor(r.x1 - r.x0), std::max(acrossGap, 2));
            if (bands.size() > 1) {
                for (const Run &b : bands) Cut(Region{r.x0, r.x1, r.y0 + b.start, r.y0 + b.end}, depth + 1);
                return;
            }
            const double lines = (r.y1 - r.y0) / std::max(1.0, scale_.line + scale_.gap);
            const int32_t downGap = static_cast<int32_t>(ceil((lines < 3 ? 3.0 : 1.2) * scale_.line));
            const std::vector<Run> columnsRuns = InkedRuns(
                std::vector<int32_t>(columns.begin() + colRuns.front().start, columns.begin() + colRuns.back().end),
                NoiseFloor(r.y1 - r.y0), std::max(downGap, 2));
            if (columnsRuns.size() > 1) {
                for (const Run &c : columnsRuns) Cut(Region{r.x0 + c.start, r.x0 + c.end, r.y0, r.y1}, depth + 1);
                return;
            }
            // Neither way: columns above a band across the page (a table
            // or a picture's caption under two columns, closer than the
            // cut across) hide their gutter. Cut across at the widest
            // blank wider than the line gap when a part then cuts down.
            const std::vector<Run> rowsRuns = InkedRuns(tightRows, NoiseFloor(r.x1 - r.x0), 1);
            size_t widest = 0;
            for (size_t i = 1; i < rowsRuns.size(); ++i)
                if (widest == 0 || rowsRuns[i].start - rowsRuns[i - 1].end >
                                       rowsRuns[widest].start - rowsRuns[widest - 1].end)
                    widest = i;
            if (widest > 0 && rowsRuns[widest].start - rowsRuns[widest - 1].end > kWiderGap * scale_.gap) {
                const Region above{r.x0, r.x1, r.y0, r.y0 + rowsRuns[widest - 1].end};
                const Region below{r.x0, r.x1, r.y0 + rowsRuns[widest].start, r.y1};
                if (CutsDown(above) || CutsDown(below)) {
                    Cut(above, depth + 1);
                    Cut(below, depth + 1);
                    return;
                }
            }
        }
        Leaf(r);
    }

private:
    // Blank rows wider than this many line gaps part a band across from
    // columns above or below it (Cut, the last way).
    static constexpr double kWiderGap = 1.2;

    // Whether the region, tightened to its ink, has a gutter Cut would cut
    // it down at.
    bool CutsDown(Region r) const {
        const std::vector<Run> rowRuns = InkedRuns(RowCounts(page_, r), NoiseFloor(r.x1 - r.x0), 1);
        if (rowRuns.empty()) return false;
        r.y1 = r.y0 + rowRuns.back().end;
        r.y0 = r.y0 + rowRuns.front().start;
        const std::vector<int32_t> columns = ColumnCounts(page_, r);
        const double lines = (r.y1 - r.y0) / std::max(1.0, scale_.line + scale_.gap);
        const int32_t downGap = static_cast<int32_t>(ceil((lines < 3 ? 3.0 : 1.2) * scale_.line));
        return InkedRuns(columns, NoiseFloor(r.y1 - r.y0), std::max(downGap, 2)).size() > 1;
    }

    /*
     * Leaf: a block and its lines.
     * Notes
     *   1. A leaf smaller than half a line both ways is a speck, not a block.
     */
    void Leaf(const Region &r) {
        const double line = scale_.line;
        if (r.x1 - r.x0 < 0.5 * line && r.y1 - r.y0 < 0.5 * line) return;
        std::vector<Run> runs = InkedRuns(RowCounts(page_, r), NoiseFloor(r.x1 - r.x0), 1);
        // Small runs join the nearer neighbour when it is close enough.
        bool merged = true;
        while (merged) {
            merged = false;
            for (size_t i = 0; i < runs.size() && runs.size() > 1; ++i) {
                if (runs[i].end - runs[i].start >= 0.5 * line) continue;
                const int32_t before = i > 0 ? runs[i].start - runs[i - 1].end : INT32_MAX;
                const int32_t after = i + 1 < runs.size() ? runs[i + 1].start - runs[i].end : INT32_MAX;
                const size_t with = before <= after ? i - 1 : i + 1;
                if (std::min(before, after) > 0.35 * line) continue;
                runs[with].start = std::min(runs[with].start, runs[i].start);
                runs[with].end = std::max(runs[with].end, runs[i].end);
                runs.erase(runs.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
        }
        LayoutBlock block;
        block.left = r.x0;
        block.right = r.x1;
        const double thin = std::max(2.0, 0.25 * line);
        for (const Run &run : runs) {
            const int32_t h = run.end - run.start;
            if (h < thin || h > 4 * line) continue;
            LayoutLine l;
            l.top = r.y0 + run.start;
            l.bottom = r.y0 + run.end - 1;
            TightenLine(page_, r.x0, r.x1, &l);
            Unslant(page_, r.x0, r.x1, line, &l);
            block.lines.push_back(l);
        }
        layout_->blocks.push_back(std::move(block));
    }

    const PageImage &page_;
    Scale scale_;
    PageLayout *layout_;
};

struct LineBox {
    int32_t left, top, right, bottom;  // right and bottom exclusive
};

}  // namespace

bool ParseLayoutFinder(const std::string &name, LayoutFinder *finder) {
    if (name == "projection") {
        *finder = LayoutFinder::Projection;
        return true;
    }
    if (name == "textlines") {
        *finder = LayoutFinder::Textlines;
        return true;
    }
    return false;
}

bool TightenLine(const PageImage &page, int32_t left, int32_t right, LayoutLine *line) {
    // In 64 bits: a layout's bottom may be INT32_MAX.
    const Region r = {std::max(0, left), std::min(page.width, right), std::max(0, line->top),
                      static_cast<int32_t>(std::min<int64_t>(page.height, int64_t{line->bottom} + 1))};
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return false;
    const std::vector<int32_t> rows = RowCounts(page, r);
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i)
        if (rows[i] > 0) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return false;
    line->top = r.y0 + first;
    line->bottom = r.y0 + last;
    return true;
}

int32_t LineHeight(const PageImage &page) { return static_cast<int32_t>(EstimateScale(page).line + 0.5); }

void FindLayoutProjection(const PageImage &page, PageLayout *layout) {
    PageLayout result;
    Scale scale = EstimateScale(page);
    if (scale.line > 0 && page.width > 0 && page.height > 0) {
        PageImage cleaned;
        const bool pictures = scale.tallest > kPictureLines * scale.line && WithoutPictures(page, scale.line, &cleaned);
        if (pictures) {
            const Scale again = EstimateScale(cleaned);
            if (again.line > 0) scale = again;
        }
        Projection projection(pictures ? cleaned : page, scale, &result);
        projection.Cut(Region{0, page.width, 0, page.height}, 0);
    }
    *layout = std::move(result);
}

namespace {

/*
 * kTextlineBand: the most rows of the working page (after halving) that
 * Leptonica's word finder sees at once.
 * Notes
 *   1. Its 2-D sort of the word boxes compares every box with every line
 *      found so far: a thin page of thousands of one-word lines (5 x 53971
 *      pixels) took 6 to 9 seconds. A taller page is cut into bands, each
 *      at a blank row in its last half when there is one, so that the cost
 *      grows with the page's height instead of its square. 4096 rows hold
 *      any page up to A3 at 300 dpi (4961 rows, 2480 after halving) whole.
 */
constexpr l_int32 kTextlineBand = 4096;

// The last row of work in y0 + band / 2 .. y1 - 1 without ink, else y1.
l_int32 BandEnd(Pix *work, l_int32 y0, l_int32 y1) {
    for (l_int32 y = y1 - 1; y > y0 + kTextlineBand / 2; --y) {
        l_int32 count = 0;
        if (pixCountPixelsInRow(work, y, &count, nullptr) == 0 && count == 0) return y;
    }
    return y1;
}

}  // namespace

/*
 * FindLayoutTextlines: Leptonica's text lines as our blocks and lines.
 * Notes
 *   1. Leptonica's word finder works best at 75 to 150 ppi: a page wider
 *      than 1800 pixels (A4 at 300 dpi) is halved first, when it has the
 *      two rows that halving needs.
 *   2. Leptonica's line of words can run across a column gap; a line is cut
 *      where two words are more than 1.5 line heights apart.
 *   3. A line joins the block of the line just above it when they overlap
 *      by at least 0.6 of the wider one and the gap is under 1.2 line
 *      heights, so a heading and a short last line start blocks of their
 *      own.
 *   4. A page the word finder finds no words on (one row, blank) has an
 *      empty layout; a page taller than kTextlineBand rows is read in bands.
 */
bool FindLayoutTextlines(const PageImage &page, PageLayout *layout, std::string *error) {
    PixPtr pix = PixFromPage(page);
    if (!pix) {
        *error = "out of memory for the text-line finder";
        return false;
    }
    const int factor = page.width > 1800 && page.height >= 2 ? 2 : 1;
    PixPtr work(factor == 2 ? pixReduceRankBinaryCascade(pix.get(), 1, 0, 0, 0) : pixClone(pix.get()));
    pix.reset();
    if (!work) {
        *error = "out of memory for the text-line finder";
        return false;
    }
    const l_int32 w = pixGetWidth(work.get()), h = pixGetHeight(work.get());
    PageLayout result;
    // Word boxes per Leptonica line, band by band.
    std::vector<std::vector<LineBox>> words;
    for (l_int32 y0 = 0; y0 < h;) {
        const l_int32 y1 = h - y0 <= kTextlineBand ? h : BandEnd(work.get(), y0, y0 + kTextlineBand);
        PixPtr band;
        if (y0 == 0 && y1 == h) {
            band.reset(pixClone(work.get()));
        } else {
            BOX *rows = boxCreate(0, y0, w, y1 - y0);
            band.reset(pixClipRectangle(work.get(), rows, nullptr));
            boxDestroy(&rows);
        }
        BOXA *boxa = nullptr;
        NUMA *nai = nullptr;
        const l_int32 bh = y1 - y0;
        if (band && pixGetWordBoxesInTextlines(band.get(), 2, 2, std::max(3, w / 2), std::max(3, bh / 4), &boxa,
                                               &nai) == 0 &&
            boxa != nullptr && nai != nullptr) {
            const size_t base = words.size();
            const l_int32 n = boxaGetCount(boxa);
            for (l_int32 i = 0; i < n; ++i) {
                l_int32 x = 0, y = 0, bw = 0, boxHeight = 0, line = 0;
                boxaGetBoxGeometry(boxa, i, &x, &y, &bw, &boxHeight);
                numaGetIValue(nai, i, &line);
                if (line < 0) continue;
                const size_t at = base + static_cast<size_t>(line);
                if (at >= words.size()) words.resize(at + 1);
                words[at].push_back(
                    LineBox{x * factor, (y + y0) * factor, (x + bw) * factor, (y + y0 + boxHeight) * factor});
            }
        }
        // Nothing that looks like words in a band gives no lines there.
        boxaDestroy(&boxa);
        numaDestroy(&nai);
        y0 = y1;
    }

    std::vector<LineBox> lines;
    std::vector<double> heights;
    for (std::vector<LineBox> &ws : words) {
        if (ws.empty()) continue;
        std::sort(ws.begin(), ws.end(), [](const LineBox &a, const LineBox &b) { return a.left < b.left; });
        std::vector<double> hs;
        for (const LineBox &b : ws) hs.push_back(b.bottom - b.top);
        const double height = Median(hs, 1);
        LineBox current = ws[0];
        for (size_t i = 1; i <= ws.size(); ++i) {
            if (i == ws.size() || ws[i].left - current.right > 1.5 * height) {
                lines.push_back(current);
                heights.push_back(current.bottom - current.top);
                if (i < ws.size()) current = ws[i];
                continue;
            }
            current.right = std::max(current.right, ws[i].right);
            current.top = std::min(current.top, ws[i].top);
            current.bottom = std::max(current.bottom, ws[i].bottom);
        }
    }
    std::sort(lines.begin(), lines.end(), [](const LineBox &a, const LineBox &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    const double lineHeight = Median(heights, 1);
    struct Gathered {
        LineBox box, last;
        std::vector<LineBox> lines;
    };
    std::vector<Gathered> blocks;
    for (const LineBox &l : lines) {
        Gathered *into = nullptr;
        for (Gathered &g : blocks) {
            const int32_t overlap = std::min(l.right, g.last.right) - std::max(l.left, g.last.left);
            const int32_t wider = std::max(l.right - l.left, g.last.right - g.last.left);
            const int32_t gap = l.top - g.last.bottom;
            if (overlap >= 0.6 * wider && gap >= -0.5 * lineHeight && gap < 1.2 * lineHeight) into = &g;
        }
        if (into == nullptr) {
            blocks.push_back(Gathered{l, l, {l}});
            continue;
        }
        into->box.left = std::min(into->box.left, l.left);
        into->box.right = std::max(into->box.right, l.right);
        into->last = l;
        into->lines.push_back(l);
    }
    // Reading order: blocks by their first line, a band's columns left to right.
    for (const Gathered &g : blocks) {
        LayoutBlock block;
        block.left = std::max(0, g.box.left);
        block.right = std::min(page.width, g.box.right);
        for (const LineBox &l : g.lines) {
            LayoutLine line;
            line.top = std::max(0, l.top);
            line.bottom = std::min(page.height, l.bottom) - 1;
            if (!TightenLine(page, l.left, l.right, &line)) continue;
            block.lines.push_back(line);
        }
        if (!block.lines.empty()) result.blocks.push_back(std::move(block));
    }
    *layout = std::move(result);
    return true;
}

void AddLineMargin(const PageImage &page, int32_t rows, PageLayout *layout) {
    for (LayoutBlock &block : layout->blocks)
        for (LayoutLine &line : block.lines) {
            // In 64 bits: a layout's top and bottom may be at the int32 limits.
            line.top = static_cast<int32_t>(std::max<int64_t>(0, int64_t{line.top} - rows));
            line.bottom = static_cast<int32_t>(std::min<int64_t>(page.height - 1, int64_t{line.bottom} + rows));
        }
}

bool FindLayout(LayoutFinder finder, const PageImage &page, PageLayout *layout, std::string *error) {
    if (finder == LayoutFinder::Textlines) return FindLayoutTextlines(page, layout, error);
    FindLayoutProjection(page, layout);
    return true;
}

}  // namespace pages
}  // namespace engblock
