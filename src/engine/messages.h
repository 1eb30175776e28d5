/*
 * messages.h - the texts the engine shows the user, each after an allocation
 * that failed. Tests and fuzzers compare captured messages with these.
 */
#ifndef ENGBLOCK_MESSAGES_H
#define ENGBLOCK_MESSAGES_H

namespace engblock {

// A node of the output list could not be had (output selection).
constexpr char kMessageOutputMemory[] = "error in memory, image,line189";
// A result buffer of the recognizer pass could not be had.
constexpr char kMessageRecognizerMemory[] = "error in memory, image,line494";
// The glyph normalisation was given a cell of negative size.
constexpr char kMessageGlyphSize[] = "setimage_o: memory error";

}  // namespace engblock

#endif  // ENGBLOCK_MESSAGES_H
