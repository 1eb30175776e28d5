/*
 * header_c.c - the interface header as a C host compiles it.
 *
 *     (no operations)   the header alone, strict C11, warnings as errors
 *
 * On 32-bit builds the header's own static assertions pin every field offset
 * and the 20-byte node; the pointer types below pin the calling convention
 * of the two operations, so a header that drifted from the library fails to
 * compile here.
 */
#include "engblock.h"

/* Spelled out, not taken from the header: stdcall on Windows, plain C elsewhere. */
#if defined(_WIN32)
#define HOST_CALL __stdcall
#else
#define HOST_CALL
#endif

typedef EngBlock *(HOST_CALL *GetEngBlockType)(void *, int32_t, int32_t, const BlockRecord *);
typedef EngBlock *(HOST_CALL *ReleaseEngBlockType)(EngBlock *);

GetEngBlockType engblock_header_c_get = GetEngBlock;
ReleaseEngBlockType engblock_header_c_release = ReleaseEngBlock;
