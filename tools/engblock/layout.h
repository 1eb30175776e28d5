/*
 * layout.h - the text layout file of the command-line tool.
 *
 *     ParseLayout      JSON text to the engine's block and line records
 *     ReadLayoutFile   the same, from a file
 *
 * The file is {"blocks":[{"left":INT,"right":INT,"skip":INT,"lines":
 * [{"top":INT,"bottom":INT}]}]}: `right` is exclusive, a line's `bottom` is
 * its last row, `skip` is optional (0). Other keys are ignored.
 */
#ifndef ENGBLOCK_TOOL_LAYOUT_H
#define ENGBLOCK_TOOL_LAYOUT_H

#include <string>
#include <vector>

#include "engblock.h"

// Blocks and lines as the host hands them in, linked in file order.
class Layout {
public:
    Layout() = default;
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    // First block, or null when the file lists none.
    const BlockRecord *first() const { return blocks_.empty() ? nullptr : &blocks_[0]; }
    size_t blockCount() const { return blocks_.size(); }
    size_t lineCount() const { return lines_.size(); }

private:
    friend bool ParseLayout(const std::string &text, Layout *layout, std::string *error);
    std::vector<BlockRecord> blocks_;
    std::vector<LineRecord> lines_;
};

// Parses text into *layout. On failure returns false and sets *error to one
// line naming the JSON path of the bad field (without the file name).
bool ParseLayout(const std::string &text, Layout *layout, std::string *error);

bool ReadLayoutFile(const std::string &path, Layout *layout, std::string *error);

#endif  // ENGBLOCK_TOOL_LAYOUT_H
