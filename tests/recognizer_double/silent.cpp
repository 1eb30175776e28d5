/*
 * silent.cpp - a recognizer that answers nothing: CharDistance writes none of
 * its buffers and returns 0. The engine must read such buffers as zero (its
 * own), never as leftover memory; valgrind runs the tool with it.
 */
#include "kaviro.h"

extern "C" KAVIRO_API int32_t KAVIRO_CALL CharDistance(int32_t, int32_t, const uint8_t *, float *, int32_t *,
                                                       uint16_t *, const int16_t *) {
    return 0;
}
