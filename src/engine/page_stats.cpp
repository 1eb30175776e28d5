// Placeholder: page statistics are built in their own change.
#include "engine/image.h"

int32_t BlockFinder::ComputePageStats(int32_t, const Cell *, PageStats *) { return 0; }
