/*
 * model.h - the recognizer's template tables (defined in kaviro/data/model.cpp,
 * which kaviro/generator/build_model writes) and the character set.
 *
 *     kClassCodes          character code of each class, in class order
 *     kPrototype*          the templates: coverage grid, aspect code, block sums
 *     kClassFirst          the templates of class c are kClassFirst[c] to kClassFirst[c + 1] - 1
 *     kSizeScale           the distance that scores 0.93, by glyph size
 *
 * All tables are constant data: nothing here is written at run time.
 */
#ifndef KAVIRO_MODEL_H
#define KAVIRO_MODEL_H

#include <stdint.h>

#include "glyph_features.h"

namespace kaviro {

// Digits, capitals, small letters: class i has the code kClassCodes[i].
constexpr int32_t kClassCount = 62;
constexpr char kClassCodes[kClassCount + 1] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// kSizeScale has an entry for every glyph size 0 to kScaleSizes; larger
// glyphs use the last entry.
constexpr int32_t kScaleSizes = 128;

// Grids and aspect codes are stored as text, one character per value: the
// value plus kTextOffset, a printable character.
constexpr int32_t kTextOffset = 32;

// The recognizer keeps per-call working arrays of this many prototypes on the
// stack: build_model refuses to write more.
constexpr int32_t kMaxPrototypeCount = 4096;

extern const int32_t kPrototypeCount;     // at most kMaxPrototypeCount
extern const char kPrototypeGrid[];       // kPrototypeCount * kGridCells characters (and a closing 0)
extern const char kPrototypeAspect[];     // kPrototypeCount characters (and a closing 0)
extern const uint16_t kPrototypeBlocks[]; // kPrototypeCount * kBlocks block sums of the grids
extern const uint16_t kClassFirst[];      // kClassCount + 1 entries
extern const uint16_t kSizeScale[];       // kScaleSizes + 1 entries, each at least 1

}  // namespace kaviro

#endif  // KAVIRO_MODEL_H
