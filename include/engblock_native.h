/*
 * engblock_native.h - the engine for hosts on Linux and other systems
 * without Win32 global memory: the page as plain bytes, a status for every
 * outcome, nothing printed.
 *
 * Operations
 *     EngBlockEngineOpen      an engine: the options read, the recognizer loaded once
 *     EngBlockEngineFind      the Latin-text blocks of one page, through an open engine
 *     EngBlockEngineHasRecognizer   whether the engine's calls use a recognizer
 *     EngBlockEngineClose     closes an engine and unloads its recognizer
 *     EngBlockFind            one page in one call: open, find, close
 *     EngBlockStatusMessage   one line of text for a status
 *     EngBlockVersion         the library's version, "MAJOR.MINOR.PATCH"
 *     ReleaseEngBlock         (engblock.h) frees a list that either find returned
 *
 * Platforms
 *     Linux      libengblock.so exports the operations above and
 *                ReleaseEngBlock (symbol version ENGBLOCK_0.2); it does not
 *                export GetEngBlock, whose Win32 page handle no Linux host
 *                can make.
 *     Windows    engblock.dll exports GetEngBlock and ReleaseEngBlock alone,
 *                the binary interface of engblock.h; the operations of this
 *                header are not built there.
 *
 * Version: ENGBLOCK_VERSION_STRING (engblock_version.h, included here) is
 * the version a host was built against, EngBlockVersion() the one it runs
 * with; hosts may refuse a library of another MAJOR.MINOR.
 *
 * Records
 *     EngBlockPage      the page: bytes, size, row stride
 *     EngBlockOptions   which recognizer, which mode; starts with its own size
 *     BlockRecord, LineRecord, EngBlock   (engblock.h) the layout and the list
 *
 * EngBlockFind and EngBlockEngineFind run the same engine as GetEngBlock: for
 * the same page bits and layout the exact mode gives the same list.
 * GetEngBlock stays the operation of the binary interface (a page in a Win32
 * global memory handle).
 *
 * Ownership: the host owns the page bytes, the layout and the options; the
 * library reads them only during the call (EngBlockEngineOpen keeps nothing
 * of the options record or its path). A list in *list belongs to the host
 * and goes back to ReleaseEngBlock exactly once; an engine goes back to
 * EngBlockEngineClose exactly once, after its last call has returned.
 *
 * Threads: an open engine may be shared by any number of threads at once;
 * its calls only read it, and everything a call changes is the call's own.
 * Calls through different engines, EngBlockFind and GetEngBlock may run at
 * the same time too. What must not overlap: EngBlockEngineClose with any
 * call on that engine, and two threads reading or releasing the same list.
 *
 * Modes: NULL options, a zero-filled record and ENGBLOCK_OPTIONS_INIT are the
 * exact mode, the results of GetEngBlock, for hosts that need those results.
 * New hosts should ask for ENGBLOCK_MODE_REFINED, which finds Latin words in
 * real documents far more reliably.
 */
#ifndef ENGBLOCK_NATIVE_H
#define ENGBLOCK_NATIVE_H

#include <stddef.h>
#include <stdint.h>

#include "engblock.h"
#include "engblock_version.h"

#ifdef __cplusplus
extern "C" {
#endif

#if !defined(_WIN32) && defined(__GNUC__)
#pragma GCC visibility push(default)
#endif

/* What a call came to. */
typedef int32_t EngBlockStatus;
enum {
    ENGBLOCK_FOUND = 0,            /* Latin blocks found: *list holds them */
    ENGBLOCK_NO_LATIN_TEXT = 1,    /* the page was read and holds no Latin block; *list is NULL */
    ENGBLOCK_BAD_ARGUMENT = 2,     /* a null pointer, a size of 0 or less, a stride shorter than a
                                      row, or an options record this library does not know */
    ENGBLOCK_OUT_OF_MEMORY = 3,    /* some memory the call needed could not be had */
    ENGBLOCK_PAGE_TRUNCATED = 4,   /* fewer page bytes than width, height and stride need */
    ENGBLOCK_PAGE_TOO_LARGE = 5,   /* wider or taller than 65535 pixels */
    ENGBLOCK_LAYOUT_LOOPS = 6,     /* the block list or a line list links back into itself */
    ENGBLOCK_RECOGNIZER_NOT_LOADED = 7 /* EngBlockEngineOpen: the recognizer library named by
                                          recognizerPath does not load or has no CharDistance */
};

/* EngBlockOptions.recognizer */
enum {
    ENGBLOCK_RECOGNIZER_DEFAULT = 0, /* the recognizer library beside the engine library */
    ENGBLOCK_RECOGNIZER_PATH = 1,    /* the library named by recognizerPath */
    ENGBLOCK_RECOGNIZER_NONE = 2     /* none: Latin text is told from glyph shapes alone */
};

/* EngBlockOptions.mode */
enum {
    ENGBLOCK_MODE_EXACT = 0,   /* the results of GetEngBlock */
    ENGBLOCK_MODE_REFINED = 1  /* every refinement of the engine on */
};

/* A page of 1 bit per pixel, top row first, most significant bit leftmost,
 * a set bit is ink. Row y starts at bits + y * stride; only the first
 * (width + 7) / 8 bytes of a row are read, the rest of the stride never. */
typedef struct EngBlockPage {
    const uint8_t *bits;
    size_t byteLength;  /* bytes readable at bits: at least stride * (height - 1) + (width + 7) / 8 */
    int32_t width;      /* pixels, 1 to 65535 */
    int32_t height;     /* pixels, 1 to 65535 */
    size_t stride;      /* bytes from one row to the next, at least (width + 7) / 8 */
} EngBlockPage;

/* Set size to sizeof(EngBlockOptions); fields the library adds later go at
 * the end, and a record of an older, shorter size keeps its meaning. */
typedef struct EngBlockOptions {
    uint32_t size;
    int32_t recognizer;          /* ENGBLOCK_RECOGNIZER_* */
    const char *recognizerPath;  /* with ENGBLOCK_RECOGNIZER_PATH: the library file */
    int32_t mode;                /* ENGBLOCK_MODE_* */
} EngBlockOptions;

#define ENGBLOCK_OPTIONS_INIT {sizeof(EngBlockOptions), ENGBLOCK_RECOGNIZER_DEFAULT, NULL, ENGBLOCK_MODE_EXACT}

/* An open engine: the mode and the recognizer of its calls. */
typedef struct EngBlockEngine EngBlockEngine;

/*
 * EngBlockEngineOpen
 *     options   NULL: the default recognizer, the exact mode
 *     engine    receives the new engine, or NULL
 * Returns ENGBLOCK_FOUND with an engine; ENGBLOCK_BAD_ARGUMENT for a null
 * engine or options this library does not know; ENGBLOCK_RECOGNIZER_NOT_LOADED
 * when ENGBLOCK_RECOGNIZER_PATH names a library that does not serve;
 * ENGBLOCK_OUT_OF_MEMORY. The default recognizer, when it is not there,
 * gives an engine without one (EngBlockEngineHasRecognizer tells).
 */
EngBlockStatus EngBlockEngineOpen(const EngBlockOptions *options, EngBlockEngine **engine);

/*
 * EngBlockEngineFind
 *     engine   an open engine (required)
 *     page, blocks, list   as for EngBlockFind
 * The same list and status as EngBlockFind with the engine's options; the
 * page's rows are read where they lie. Prints nothing, whatever happens.
 */
EngBlockStatus EngBlockEngineFind(EngBlockEngine *engine, const EngBlockPage *page, const BlockRecord *blocks,
                                  EngBlock **list);

/* 1 when the engine's calls use a recognizer, 0 otherwise (or for NULL). */
int32_t EngBlockEngineHasRecognizer(const EngBlockEngine *engine);

/* Closes the engine and unloads its recognizer; NULL is ignored. */
void EngBlockEngineClose(EngBlockEngine *engine);

/*
 * EngBlockFind
 *     page              the page (required)
 *     blocks            first block of the layout; NULL is a layout without
 *                       blocks (ENGBLOCK_NO_LATIN_TEXT)
 *     options           NULL: the default recognizer, the exact mode
 *     list              receives the first node of a new list, or NULL
 *     recognizerFound   NULL, or receives 1 when the recognizer asked for
 *                       loaded and offers CharDistance, 0 otherwise (results
 *                       without a recognizer are poorer)
 * Returns ENGBLOCK_FOUND with a list, or another status with *list NULL.
 * Prints nothing, whatever happens. A recognizer path that does not serve is
 * not refused here: the call goes on without a recognizer (recognizerFound 0).
 * Hosts with more than one page open an engine once instead.
 */
EngBlockStatus EngBlockFind(const EngBlockPage *page, const BlockRecord *blocks, const EngBlockOptions *options,
                            EngBlock **list, int32_t *recognizerFound);

/* A line of text for status (never NULL; "unknown status" for other values). */
const char *EngBlockStatusMessage(EngBlockStatus status);

/* The library's version, "MAJOR.MINOR.PATCH": ENGBLOCK_VERSION_STRING of the
 * build that made it. */
const char *EngBlockVersion(void);

#if !defined(_WIN32) && defined(__GNUC__)
#pragma GCC visibility pop
#endif

#ifdef __cplusplus
}
#endif

#endif /* ENGBLOCK_NATIVE_H */
