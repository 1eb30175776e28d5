// Placeholder: page access is built in its own change.
#include "extract/cell_extractor.h"

int32_t FindRuns(const int32_t *, RowRun *, int32_t, int32_t) { return 0; }
int32_t CellExtractor::PixelAt(int32_t, int32_t) const { return 0; }
int32_t CellExtractor::CountColumnInk(int32_t, int32_t, int32_t) const { return 0; }
int32_t CellExtractor::CountRowInk(int32_t, int32_t, int32_t) const { return 0; }
