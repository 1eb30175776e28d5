// Placeholder: the recognizer pass is built in its own change.
#include "engine/image.h"

void BlockFinder::RelabelWithRecognizer(int32_t, const Group *, int32_t, Cell *, const PageStats *,
                                        const uint8_t *) {}
