/*
 * group_fixtures.h - helpers for the tests of the grouping stages.
 *
 *     Box          a group record in reading order (first, count, left, top, right, bottom)
 *     BoxesOf      the first n records of a group table as Boxes
 *     GroupTable   a group table of the driver's room, filled with a marker byte
 *     MakeStats    page statistics with the fields the grouping stages read
 *     KindsOf      the kinds of a cell table
 */
#ifndef ENGBLOCK_TEST_GROUP_FIXTURES_H
#define ENGBLOCK_TEST_GROUP_FIXTURES_H

#include <stdint.h>

#include <ostream>
#include <vector>

#include "engine/records.h"

namespace engblock {

struct Box {
    int32_t first;
    int32_t count;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
bool operator==(const Box &a, const Box &b);
void PrintTo(const Box &box, std::ostream *out);

Box BoxOf(const Group &group);
std::vector<Box> BoxesOf(const Group *groups, int32_t count);

// Room for 2 x cellCount + 100 records, exactly, so that a write past the room
// is a heap overflow; every byte starts as kMarker.
class GroupTable {
public:
    static constexpr uint8_t kMarker = 0x5A;
    explicit GroupTable(int32_t cellCount);
    Group *data() { return records_.data(); }
    const Group &operator[](int32_t i) const { return records_[i]; }
    int32_t room() const { return static_cast<int32_t>(records_.size()); }
    // Records from..room-1 still hold the marker in every byte.
    bool UntouchedFrom(int32_t from) const;

private:
    std::vector<Group> records_;
};

PageStats MakeStats(float meanWidth, float meanHeight, float gapLatin = 1.0f, float gapMixed = 2.0f,
                    float gapFull = 1.0f);

std::vector<uint8_t> KindsOf(const std::vector<Cell> &cells);

}  // namespace engblock

#endif  // ENGBLOCK_TEST_GROUP_FIXTURES_H
