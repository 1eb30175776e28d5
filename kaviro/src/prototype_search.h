/*
 * prototype_search.h - the distance from a glyph to the nearest prototype of each class.
 *
 *     SearchQuery        the glyph's features in the forms the search compares
 *     MakeSearchQuery    GlyphFeatures -> SearchQuery
 *     ClassDistances     per allowed class, the distance to its nearest prototype
 *
 * The distance is FeatureDistance (glyph_features.h) between the glyph and a
 * prototype of the template tables (model.h). The search measures only the
 * prototypes that two cheap lower bounds cannot rule out; the answers are
 * those of measuring every prototype. Reads the constant template tables and
 * summaries derived from them once per process; writes only the caller's arrays.
 */
#ifndef KAVIRO_PROTOTYPE_SEARCH_H
#define KAVIRO_PROTOTYPE_SEARCH_H

#include <stdint.h>

#include "glyph_features.h"
#include "model.h"

namespace kaviro {

// Coarse summary: the 16 block sums (3x3 cells, up to 9 * kFullCell) divided by 4,
// one byte each. Fine summary: 36 sums of 2x2 cells divided by 2, one byte
// each, then the aspect code, padded with zeros to 48 bytes.
constexpr int32_t kCoarseBytes = kBlocks;
constexpr int32_t kFineCells = (kGrid / 2) * (kGrid / 2);  // 36
constexpr int32_t kFineBytes = 48;

struct SearchQuery {
    uint8_t grid[kGridCells];    // grid values plus kTextOffset, as the tables hold them
    int32_t aspect;              // aspect code plus kTextOffset
    uint8_t coarse[kCoarseBytes];
    uint8_t fine[kFineBytes];
};

void MakeSearchQuery(const GlyphFeatures &glyph, SearchQuery *query);

/*
 * ClassDistances: distance[c] for every class c with allowed[c] (other
 * entries are not written); returns how many allowed classes come below far.
 * Notes
 *   1. When some class comes below far, distance[c] is the distance to the
 *      nearest prototype of c if that is below far, and far otherwise: every
 *      distance from far on scores 0, so nothing more is needed.
 *   2. When none does, distance[c] is the exact distance to the nearest
 *      prototype of c, which still ranks the classes.
 */
int32_t ClassDistances(const SearchQuery &query, const uint8_t *allowed, int32_t far, int32_t *distance);

}  // namespace kaviro

#endif  // KAVIRO_PROTOTYPE_SEARCH_H
