/*
 * platform_testing.h - test seams of the stand-in platform layer (not Windows).
 *
 *     PlatformLiveBlocks        global blocks allocated and not yet freed
 *     PlatformAllocationCount   GlobalAlloc calls since the program started
 *     PlatformFailAllocation    make the k-th GlobalAlloc from now fail
 *     PlatformCaptureMessages   keep message texts instead of printing them
 *     PlatformMessageCount, PlatformMessage, PlatformClearMessages
 *     PlatformLoadedLibraries   libraries loaded and not yet freed
 *     PlatformHeldBytes         global memory the calling thread holds
 *     PlatformPeakBytes, PlatformResetPeakBytes   its peak since the last reset
 *
 * Part of the stand-ins (namespace engblock, never exported by the shared
 * library): programs built with the static library use them.
 *
 * Every seam is guarded by one lock, so tests may call the engine from several
 * threads; the counters are shared by all threads, except the byte counts,
 * which each thread keeps for itself.
 */
#ifndef ENGBLOCK_PLATFORM_TESTING_H
#define ENGBLOCK_PLATFORM_TESTING_H

#include <stddef.h>

namespace engblock {

long PlatformLiveBlocks(void);
long PlatformAllocationCount(void);
/* k >= 1: the k-th GlobalAlloc from now returns NULL (once); k <= 0 disarms. */
void PlatformFailAllocation(long k);
/* on != 0: MessageBoxA records its text instead of writing to standard error. */
void PlatformCaptureMessages(int on);
int PlatformMessageCount(void);
/* Text of captured message i (0-based), or NULL. Valid until the next clear. */
const char *PlatformMessage(int i);
void PlatformClearMessages(void);
long PlatformLoadedLibraries(void);

/*
 * Bytes of global memory held by the calling thread: the sizes asked of
 * GlobalAlloc by this thread, less those of its blocks freed since; the
 * stand-in's block headers are not counted. A block freed by another thread
 * stays counted for the thread that allocated it.
 */
size_t PlatformHeldBytes(void);
/* Highest PlatformHeldBytes of this thread since its last reset (or start). */
size_t PlatformPeakBytes(void);
/* Starts a new peak at the bytes held now (this thread only). */
void PlatformResetPeakBytes(void);

}  // namespace engblock

#endif /* ENGBLOCK_PLATFORM_TESTING_H */
