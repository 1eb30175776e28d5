/*
 * records.h - the plain records that the stages of one call hand each other.
 *
 *     CellKind    Full, Latin, Unsure, Single
 *     Cell        one glyph or glyph piece of one text line, with its bitmap offset
 *     Group       a run of consecutive cells and its box
 *     PageStats   the page's ordinary glyph and its mean gaps
 *     CellRight, CellBottom, GapBetween   cell geometry
 *     GroupWidth, GroupHeight, AllLatin     group geometry and kinds
 *
 * None of them crosses the exported interface. Fields keep the widths they
 * have here: values wider than a field are stored as their low bits.
 */
#ifndef ENGBLOCK_RECORDS_H
#define ENGBLOCK_RECORDS_H

#include <stdint.h>

namespace engblock {

enum CellKind : uint8_t {
    Full = 1,    // a glyph of the page's ordinary (ideographic) script, or a piece of one
    Latin = 2,   // a glyph of Latin-script size
    Unsure = 3,  // undecided between the two
    Single = 4,  // a small or marginal mark that stands alone in the initial grouping
};

struct Cell {
    uint16_t lineTop;       // top of the cell's line box (low 16 bits)
    uint16_t lineHeight;    // bottom - top of the line box, in 16 bits
    uint16_t lineCount;     // line boxes on the page (low 16 bits)
    uint8_t lineIndex;      // index of the cell's line box (low 8 bits)
    uint8_t lineRunCount;   // column runs kept in the cell's line (low 8 bits)
    uint8_t runOrdinal;     // ordinal of the cell's run in its line (low 8 bits)
    uint8_t kind;           // current CellKind
    uint8_t pieceCount;     // vertical pieces kept when the cell was built
    uint8_t firstKind;      // CellKind as labelling first gave it
    uint16_t top;           // first row of the tight box
    uint16_t left;          // first column (the column run's start)
    int16_t height;         // rows top .. top + height - 1
    int16_t width;          // columns left .. left + width - 1
    int32_t bitmapOffset;   // byte offset of the cell's bitmap in the store
};
static_assert(sizeof(Cell) == 24, "Cell is a packed 24-byte record");

// Cell coordinates are 16-bit, so every edge and difference fits in 32 bits.
// The column just past the cell, and the row just below it.
inline int32_t CellRight(const Cell &cell) { return static_cast<int32_t>(cell.left) + cell.width; }
inline int32_t CellBottom(const Cell &cell) { return static_cast<int32_t>(cell.top) + cell.height; }
// Blank columns between cell a and a later cell b (negative when they overlap).
inline int32_t GapBetween(const Cell &a, const Cell &b) { return static_cast<int32_t>(b.left) - CellRight(a); }

struct Group {
    int32_t first;   // first cell index
    int32_t count;   // cells first .. first + count - 1
    int32_t right;
    int32_t left;
    int32_t bottom;
    int32_t top;
};

struct PageStats {
    float meanAspect;
    float aspectStd;
    float meanWidth;
    float widthStd;
    float meanHeight;
    float heightStd;
    float gapLatin;   // mean gap between neighbouring Latin cells of one line
    float gapMixed;   // mean gap between a Full and a Latin neighbour
    float gapFull;    // mean gap between neighbouring Full cells
};

// A group's box, for groups built from cells (16-bit positions, so the
// differences fit in 32 bits).
inline int32_t GroupWidth(const Group &group) { return group.right - group.left; }
inline int32_t GroupHeight(const Group &group) { return group.bottom - group.top; }

// Every cell of the group is Latin (the scan stops at the first that is not).
inline bool AllLatin(const Group &group, const Cell *cells) {
    for (int32_t c = group.first; c < group.first + group.count; ++c)
        if (cells[c].kind != Latin) return false;
    return true;
}

// Room of the group table for a page of cellCount cells.
inline int64_t GroupTableRoom(int32_t cellCount) { return 2 * static_cast<int64_t>(cellCount) + 100; }

}  // namespace engblock

#endif  // ENGBLOCK_RECORDS_H
