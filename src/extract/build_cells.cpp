// Placeholder: cell building is built in its own change.
#include "extract/cell_extractor.h"

int32_t CellExtractor::BuildCells(Cell *, uint8_t *) { return 0; }
