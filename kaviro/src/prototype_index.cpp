/*
 * prototype_index.cpp - the prototypes' summaries, made from the template tables.
 *
 *     Summaries             block sums and 2x2 sums of one grid (glyphs and prototypes)
 *     BuildPrototypeIndex   every prototype's summaries in the search's layout
 *
 * The library uses Summaries for each glyph it is asked about and reads the
 * committed tables for the prototypes; BuildPrototypeIndex makes those tables
 * for the generator and for the test that checks them.
 */
#include "prototype_index.h"

#include <string.h>

namespace kaviro {

void Summaries(const uint8_t *grid, uint8_t aspect, uint8_t *coarse, uint8_t *fine) {
    uint16_t blocks[kBlocks];
    BlockSums(grid, blocks);
    for (int32_t b = 0; b < kBlocks; ++b) coarse[b] = static_cast<uint8_t>(blocks[b] / kCoarseDivisor);
    const int32_t side = kGrid / 2;
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            const uint8_t *cell = grid + 2 * y * kGrid + 2 * x;
            const int32_t sum = cell[0] + cell[1] + cell[kGrid] + cell[kGrid + 1];
            fine[y * side + x] = static_cast<uint8_t>(sum / kFineDivisor);
        }
    }
    for (int32_t i = kFineCells; i < kFineBytes; ++i) fine[i] = 0;
    fine[kFineAspect] = aspect;
}

PrototypeIndexBytes BuildPrototypeIndex() {
    PrototypeIndexBytes index;
    index.groups = (kPrototypeCount + kGroup - 1) / kGroup;
    const size_t slots = static_cast<size_t>(index.groups) * kGroup;
    index.coarse.assign(slots * kCoarseBytes, kPadding);
    index.fine.assign(slots * kFineBytes, kPadding);
    index.classOf.assign(slots, kPadding);
    index.real.assign(static_cast<size_t>(index.groups), 0);
    const uint8_t *grids = reinterpret_cast<const uint8_t *>(kPrototypeGrid);
    const uint8_t *aspects = reinterpret_cast<const uint8_t *>(kPrototypeAspect);
    for (int32_t p = 0; p < kPrototypeCount; ++p) {
        uint8_t grid[kGridCells], sums[kCoarseBytes];
        for (int32_t i = 0; i < kGridCells; ++i)
            grid[i] = static_cast<uint8_t>(grids[static_cast<size_t>(p) * kGridCells + i] - kTextOffset);
        Summaries(grid, static_cast<uint8_t>(aspects[p] - kTextOffset), sums,
                  index.fine.data() + static_cast<size_t>(p) * kFineBytes);
        uint8_t *pair = index.coarse.data() + static_cast<size_t>(p / 2) * 2 * kCoarseBytes + (p % 2) * 8;
        memcpy(pair, sums, 8);
        memcpy(pair + 16, sums + 8, 8);
    }
    for (int32_t cl = 0; cl < kClassCount; ++cl) {
        for (int32_t p = kClassFirst[cl]; p < kClassFirst[cl + 1]; ++p)
            index.classOf[static_cast<size_t>(p)] = static_cast<uint8_t>(cl);
    }
    for (int32_t g = 0; g < index.groups; ++g) {
        const int32_t n = kPrototypeCount - g * kGroup;
        index.real[static_cast<size_t>(g)] = static_cast<uint8_t>(n >= kGroup ? 0xFFu : (1u << n) - 1u);
    }
    return index;
}

}  // namespace kaviro
