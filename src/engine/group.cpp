// Placeholder: the initial grouping is built in its own change.
#include "engine/stages.h"

int32_t GroupCells(const Cell *, int32_t, int32_t, Group *, int32_t *groupCount) {
    *groupCount = 0;
    return 1;
}
