// Placeholder: line boxes and column runs are built in their own change.
#include "extract/cell_extractor.h"

#include "platform/platform.h"

CellExtractor::CellExtractor()
    : width(0), height(0), stride(0), storeCapacity(0), bits(nullptr), lineBoxCount(0), cellCount(0),
      lineBoxes(nullptr), lineRunCounts(nullptr), columnRuns(), cells(nullptr), store(nullptr) {}

CellExtractor::~CellExtractor() {}

int32_t CellExtractor::ExtractCells(const uint8_t *, int32_t, int32_t, const BlockRecord *) { return 0; }

void CellExtractor::FreeCells() {
    if (cells != nullptr) GlobalFree(cells);
    if (store != nullptr) GlobalFree(store);
    cells = nullptr;
    store = nullptr;
}
