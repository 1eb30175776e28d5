// Placeholder: regrouping is built in its own change.
#include "engine/stages.h"

int32_t RegroupCells(Group *, int32_t *groupCount, Cell *, int32_t, const PageStats *) {
    *groupCount = 0;
    return 1;
}
