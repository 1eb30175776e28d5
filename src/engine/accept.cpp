// Placeholder: block acceptance is built in its own change.
#include "engine/stages.h"

int32_t AcceptBlocks(const Group *, int32_t, const Cell *, const PageStats *) { return 0; }
