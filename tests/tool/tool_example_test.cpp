// The README's example run: the tool on examples/scan-zh.png (a grey,
// slightly turned scan, no layout given: the tool's own layout) in the
// default mode (the refined one), with the recognizer built beside it, as
// scripts/example.sh runs it. The boxes are the ink
// of the title and of two numbers in the image's coordinates, read off the
// overlay of this run.
#include <gtest/gtest.h>
#include <stdio.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/tool_folder.h"

namespace {

using namespace engblock;

struct Box {
    long left, top, right, bottom;
};

bool Overlap(const Box &a, const Box &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every "left top right bottom" line of the tool's output.
std::vector<Box> Rectangles(const std::string &out) {
    std::vector<Box> boxes;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        Box box = {};
        if (sscanf(line.c_str(), "%ld %ld %ld %ld", &box.left, &box.top, &box.right, &box.bottom) == 4)
            boxes.push_back(box);
    }
    return boxes;
}

// The rectangles that touch the ink box grown by slack on every side.
std::vector<Box> Touching(const std::vector<Box> &boxes, const Box &ink, long slack) {
    const Box area = {ink.left - slack, ink.top - slack, ink.right + slack, ink.bottom + slack};
    std::vector<Box> out;
    for (const Box &box : boxes)
        if (Overlap(box, area)) out.push_back(box);
    return out;
}

// One rectangle holds the number's ink to within slack and reaches no
// further than slack beyond it: not split, not joined with the glyphs beside.
void ExpectOneRectangle(const std::vector<Box> &boxes, const Box &ink, const char *what) {
    constexpr long kSlack = 8;
    const std::vector<Box> near = Touching(boxes, ink, kSlack);
    ASSERT_EQ(near.size(), 1u) << what;
    const Box &box = near[0];
    EXPECT_LE(box.left, ink.left + kSlack) << what;
    EXPECT_GE(box.right, ink.right - kSlack) << what;
    EXPECT_GE(box.left, ink.left - kSlack) << what;
    EXPECT_LE(box.right, ink.right + kSlack) << what;
    EXPECT_LE(box.top, ink.top + kSlack) << what;
    EXPECT_GE(box.bottom, ink.bottom - kSlack) << what;
}

class ToolExample : public ToolFolder {};

TEST_F(ToolExample, DefaultModeOutlinesTheNumbersAndNotTheTitle) {
    const ToolResult r = RunTool(ENGBLOCK_TOOL_PATH, {ENGBLOCK_EXAMPLES "/scan-zh.png"});
    ASSERT_EQ(r.status, 0) << (r.errLines.empty() ? "" : r.errLines[0]);
    const std::vector<Box> boxes = Rectangles(r.out);
    ASSERT_FALSE(boxes.empty()) << r.out;
    // The title 市场分析, four ideographs of a larger size.
    EXPECT_TRUE(Touching(boxes, Box{506, 156, 739, 215}, 4).empty()) << r.out;
    ExpectOneRectangle(boxes, Box{708, 1115, 808, 1152}, "2016");
    ExpectOneRectangle(boxes, Box{704, 1254, 866, 1294}, "282,152");
}

}  // namespace
