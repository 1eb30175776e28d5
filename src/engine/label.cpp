// Placeholder: labelling is built in its own change.
#include "engine/image.h"

void BlockFinder::LabelCells(int32_t cellCount, Cell *cells, PageStats *stats, const uint8_t *) {
    for (int32_t j = 0; j < cellCount; ++j) cells[j].kind = cells[j].firstKind = Unsure;
    stats->gapLatin = 1;
    stats->gapMixed = 2;
    stats->gapFull = 1;
}
