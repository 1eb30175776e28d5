// group_fixtures.cpp - helpers for the tests of the grouping stages.
#include "support/group_fixtures.h"

#include <string.h>

namespace engblock {

bool operator==(const Box &a, const Box &b) {
    return a.first == b.first && a.count == b.count && a.left == b.left && a.top == b.top &&
           a.right == b.right && a.bottom == b.bottom;
}

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it
// must stay in Box's namespace.
void PrintTo(const Box &box, std::ostream *out) {
    *out << "{cells " << box.first << "+" << box.count << ", x " << box.left << ".." << box.right << ", y "
         << box.top << ".." << box.bottom << "}";
}

Box BoxOf(const Group &group) {
    return Box{group.first, group.count, group.left, group.top, group.right, group.bottom};
}

std::vector<Box> BoxesOf(const Group *groups, int32_t count) {
    std::vector<Box> boxes;
    for (int32_t i = 0; i < count; ++i) boxes.push_back(BoxOf(groups[i]));
    return boxes;
}

GroupTable::GroupTable(int32_t cellCount) : records_(static_cast<size_t>(GroupTableRoom(cellCount))) {
    // Fills raw bytes, padding included, so that UntouchedFrom can compare whole records without
    // knowing their fields.
    memset(static_cast<void *>(records_.data()), kMarker, records_.size() * sizeof(Group));
}

// Scans from byte from x sizeof(Group) to the end, so a single changed byte in one field is enough
// to fail. With from equal to room() there is nothing to scan and the result is true.
bool GroupTable::UntouchedFrom(int32_t from) const {
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(records_.data());
    for (size_t b = static_cast<size_t>(from) * sizeof(Group); b < records_.size() * sizeof(Group); ++b)
        if (bytes[b] != kMarker) return false;
    return true;
}

PageStats MakeStats(float meanWidth, float meanHeight, float gapLatin, float gapMixed, float gapFull) {
    // Fields without a parameter stay zero.
    PageStats stats = {};
    stats.meanWidth = meanWidth;
    stats.meanHeight = meanHeight;
    stats.gapLatin = gapLatin;
    stats.gapMixed = gapMixed;
    stats.gapFull = gapFull;
    return stats;
}

std::vector<uint8_t> KindsOf(const std::vector<Cell> &cells) {
    std::vector<uint8_t> kinds;
    for (const Cell &cell : cells) kinds.push_back(cell.kind);
    return kinds;
}

}  // namespace engblock
