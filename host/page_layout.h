/*
 * page_layout.h - a page's text layout as hosts hold it, and our layout file.
 *
 *     PageLayout       blocks and their lines as plain values
 *     LinkedLayout     the same as the engine's linked block and line records
 *     ParseLayout      JSON text to a PageLayout
 *     ReadLayoutFile   the same, from a file
 *     LayoutToJson     a PageLayout as the file's JSON
 *
 * The file is {"blocks":[{"left":INT,"right":INT,"skip":INT,"lines":
 * [{"top":INT,"bottom":INT}]}]}: `right` is exclusive, a line's `bottom` is
 * its last row, `skip` is optional (0). Other keys are ignored; a key given
 * twice in one object, and a NUL byte anywhere, are refused. The reader
 * streams: memory is the layout's own records, never a copy of the file.
 *
 * Host-side code (the tool, the tests, the fuzzers, the benchmark, the image
 * library): never part of the engine.
 */
#ifndef ENGBLOCK_HOST_PAGE_LAYOUT_H
#define ENGBLOCK_HOST_PAGE_LAYOUT_H

#include <stdint.h>

#include <string>
#include <vector>

#include "engblock.h"

namespace engblock {

struct LayoutLine {
    int32_t top = 0;
    int32_t bottom = 0;  // the line's last row
};

// Fields in the order of the block record: {skip, left, right, lines}.
struct LayoutBlock {
    uint16_t skip = 0;  // non-zero: the engine ignores the block
    int32_t left = 0;
    int32_t right = 0;  // exclusive
    std::vector<LayoutLine> lines;
};

struct PageLayout {
    std::vector<LayoutBlock> blocks;

    size_t LineCount() const;
};

/*
 * LinkedLayout: the block and line records the engine reads, linked in the
 * layout's order.
 * Notes
 *   1. The records are linked only once every one is in place, so the links
 *      never point into storage that was moved while growing.
 *   2. A block with no lines gets a null `lines`; a layout with no blocks
 *      gives a null first().
 */
class LinkedLayout {
public:
    LinkedLayout() = default;
    explicit LinkedLayout(const PageLayout &layout) { Link(layout); }
    LinkedLayout(const LinkedLayout &) = delete;
    LinkedLayout &operator=(const LinkedLayout &) = delete;

    void Link(const PageLayout &layout);

    // First block, or null when the layout lists none.
    const BlockRecord *first() const { return blocks_.empty() ? nullptr : &blocks_[0]; }
    BlockRecord *first() { return blocks_.empty() ? nullptr : &blocks_[0]; }
    size_t blockCount() const { return blocks_.size(); }
    size_t lineCount() const { return lines_.size(); }

private:
    std::vector<BlockRecord> blocks_;
    std::vector<LineRecord> lines_;
};

// Parses text into *layout. On failure returns false and sets *error to one
// line naming the JSON path of the bad field (without the file name).
bool ParseLayout(const std::string &text, PageLayout *layout, std::string *error);

// Reads and parses path, a chunk at a time. On failure *error names the file
// and the problem.
bool ReadLayoutFile(const std::string &path, PageLayout *layout, std::string *error);

// The layout as the file's JSON, one block a line; ParseLayout reads it back.
std::string LayoutToJson(const PageLayout &layout);

}  // namespace engblock

#endif  // ENGBLOCK_HOST_PAGE_LAYOUT_H
