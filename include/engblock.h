/*
 * engblock.h - find the Latin-script stretches of a CJK text page.
 *
 * Operations
 *     GetEngBlock       find the Latin-text blocks of one page, as a list
 *     ReleaseEngBlock   free a list that GetEngBlock returned
 *
 * Records
 *     BlockRecord   one text block of the host's layout (input, only read)
 *     LineRecord    one text line of a block (input, only read)
 *     EngBlock      one found rectangle (output, owned by the host until released)
 *
 * The records are a fixed 32-bit binary interface: 32-bit little-endian
 * integers and 32-bit pointers at the byte offsets noted beside each field.
 * On a 64-bit build the pointers are 64 bits wide and the offsets after them
 * move; the integer fields keep their meaning.
 *
 * Ownership
 *     The host owns the page handle and the layout lists; the library reads them
 *     only during GetEngBlock. A non-null result of GetEngBlock belongs to the
 *     host and must be handed back to ReleaseEngBlock exactly once.
 *
 * Threads
 *     GetEngBlock may be called from any number of threads at once, on
 *     different pages or on one page handle (each call locks and unlocks it
 *     for itself); each call loads and unloads the recognizer for itself. A
 *     list may be read by many threads but released by one, once.
 */
#ifndef ENGBLOCK_H
#define ENGBLOCK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define ENGBLOCK_API __stdcall
#else
#define ENGBLOCK_API
#endif

/* The shared library is built with hidden symbols: what this header
 * declares is what it exports. */
#if !defined(_WIN32) && defined(__GNUC__)
#pragma GCC visibility push(default)
#endif

struct LineRecord;

/* One text block. The block's horizontal extent applies to every line of it. */
typedef struct BlockRecord {
    uint16_t reserved0;        /* offset  0: not read */
    uint16_t skip;             /* offset  2: non-zero ignores the block and its lines */
    int32_t left;              /* offset  4: first column scanned */
    int32_t reserved1;         /* offset  8: not read */
    int32_t right;             /* offset 12: columns left <= x < right are scanned (exclusive) */
    int32_t reserved2;         /* offset 16: not read */
    struct LineRecord *lines;  /* offset 20: first line of the block, or NULL */
    struct BlockRecord *next;  /* offset 24: next block, or NULL */
} BlockRecord;

/* One text line. Its horizontal extent is taken from its block. */
typedef struct LineRecord {
    int32_t reserved0;         /* offset  0: not read */
    int32_t top;               /* offset  4: first row of the line */
    int32_t reserved1;         /* offset  8: not read */
    int32_t bottom;            /* offset 12: last row of the line (inclusive) */
    struct LineRecord *next;   /* offset 16: next line of the same block, or NULL */
} LineRecord;

/* One found rectangle; right and bottom are exclusive. 20 bytes on 32-bit builds. */
typedef struct EngBlock {
    int32_t left;              /* offset  0: first column */
    int32_t top;               /* offset  4: first row */
    int32_t right;             /* offset  8: column just past the rectangle */
    int32_t bottom;            /* offset 12: row just past the rectangle */
    struct EngBlock *next;     /* offset 16: next node, or NULL in the last one */
} EngBlock;

/*
 * GetEngBlock
 *     imageHandle  global memory handle of the page: 1 bit per pixel, rows of
 *                  (width + 7) / 8 bytes, top row first, most significant bit
 *                  leftmost, a set bit is ink
 *     width        page width in pixels
 *     height       page height in pixels
 *     blocks       first block of the layout, or NULL
 * Returns the first node of a new list, or NULL when the page has no Latin
 * blocks or the call failed. Release a non-null list with ReleaseEngBlock.
 */
EngBlock *ENGBLOCK_API GetEngBlock(void *imageHandle, int32_t width, int32_t height,
                                   const BlockRecord *blocks);

/* ReleaseEngBlock: frees every node of a list from GetEngBlock; NULL is allowed.
 * Always returns NULL. */
EngBlock *ENGBLOCK_API ReleaseEngBlock(EngBlock *list);

#if !defined(_WIN32) && defined(__GNUC__)
#pragma GCC visibility pop
#endif

#if defined(__cplusplus)
#define ENGBLOCK_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define ENGBLOCK_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#if UINTPTR_MAX == 0xFFFFFFFFu
/* The binary interface of 32-bit builds, pinned field by field. */
#include <stddef.h>
ENGBLOCK_STATIC_ASSERT(offsetof(BlockRecord, skip) == 2, "BlockRecord.skip at 2");
ENGBLOCK_STATIC_ASSERT(offsetof(BlockRecord, left) == 4, "BlockRecord.left at 4");
ENGBLOCK_STATIC_ASSERT(offsetof(BlockRecord, right) == 12, "BlockRecord.right at 12");
ENGBLOCK_STATIC_ASSERT(offsetof(BlockRecord, lines) == 20, "BlockRecord.lines at 20");
ENGBLOCK_STATIC_ASSERT(offsetof(BlockRecord, next) == 24, "BlockRecord.next at 24");
ENGBLOCK_STATIC_ASSERT(offsetof(LineRecord, top) == 4, "LineRecord.top at 4");
ENGBLOCK_STATIC_ASSERT(offsetof(LineRecord, bottom) == 12, "LineRecord.bottom at 12");
ENGBLOCK_STATIC_ASSERT(offsetof(LineRecord, next) == 16, "LineRecord.next at 16");
ENGBLOCK_STATIC_ASSERT(sizeof(EngBlock) == 20, "EngBlock is 20 bytes");
#endif

#ifdef __cplusplus
}
#endif

#endif /* ENGBLOCK_H */
