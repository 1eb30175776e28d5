// Placeholder: glyph normalisation and the shape test are built in their own change.
#include "engine/image.h"

int32_t BlockFinder::setimage_o(int32_t, int32_t, const uint8_t *) { return 1; }
void BlockFinder::CountTransitions() {}
void BlockFinder::TestShape(ShapeBands *bands) {
    shapeClass = Solid;
    bands->top = 0;
    bands->middle = 32;
    bands->bottom = 0;
}
