/*
 * engblock_pages.h - the page library of the tool for hosts that are not
 * the tool (the Python module): images binarised as the tool binarises
 * them, and whole pages run as the tool runs them.
 *
 * Operations
 *     EngBlockPagesBinarise   grey or colour pixels to a packed page, 1 = ink
 *     EngBlockPagesPackRows   rows of one byte a pixel (0 is ink, or non-zero is) to a packed page
 *     EngBlockPagesPackCovered   the same for the rows a layout's boxes cover,
 *                             into a page the calling thread keeps
 *     EngBlockPagesCount      how many pages an image file holds
 *     EngBlockPagesRun        one page of a file: the tool's --json record
 *     EngBlockPagesFind       the same for a file's page or a packed page, with a
 *                             layout as JSON or hOCR text and the mode
 *     EngBlockPagesList       the files of inputs, as the tool lists them
 *     EngBlockPagesLayout     a layout's JSON checked by the tool's reader
 *     EngBlockPagesLayoutRecords   the same, read into the engine's linked block
 *                             and line records; EngBlockPagesLayoutRecordsFree frees them
 *     EngBlockPagesLayoutMarshal   the same records from a plain layout as Python's
 *                             marshal module writes it
 *     EngBlockPagesFree       frees a text the library returned
 *     EngBlockPagesListValues   the rectangles of a found list as values
 *
 * Every operation but EngBlockPagesListValues (a count) returns 0 on
 * success, and otherwise 1 with a one-line reason in *error (free it with
 * EngBlockPagesFree). Nothing is printed.
 */
#ifndef ENGBLOCK_PAGES_API_H
#define ENGBLOCK_PAGES_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/*
 * EngBlockPagesBinarise
 *     pixels     rows of width * channels bytes (1: grey, 3: RGB, 4: RGBA),
 *                stride bytes apart, top row first
 *     threshold  below 0: background normalisation and Otsu's level, as the
 *                tool without --threshold; otherwise grey below it is ink
 *     packed     packedBytes >= (width + 7) / 8 * height bytes, filled with
 *                rows of (width + 7) / 8 bytes, most significant bit leftmost
 */
int EngBlockPagesBinarise(const uint8_t *pixels, int32_t width, int32_t height, int32_t channels, size_t stride,
                          int32_t threshold, uint8_t *packed, size_t packedBytes, char **error);

/*
 * EngBlockPagesPackRows
 *     rows       height pointers, top row first, each to width bytes, one a pixel
 *     zeroIsInk  non-zero: a byte 0 is ink and any other byte white (a
 *                mode "1" image of PIL, black 0); 0: a non-zero byte is ink
 *                (a bool mask)
 *     packed     packedBytes >= (width + 7) / 8 * height bytes, filled with
 *                rows of (width + 7) / 8 bytes, most significant bit
 *                leftmost, 1 = ink, the bits past the last column 0
 * Any size is packed: the engine is what refuses a page too large.
 */
int EngBlockPagesPackRows(const uint8_t *const *rows, int32_t width, int32_t height, int32_t zeroIsInk,
                          uint8_t *packed, size_t packedBytes, char **error);

/*
 * EngBlockPagesPackCovered
 *     rows, width, height, zeroIsInk   as for EngBlockPagesPackRows; only
 *                rows some line box covers are read (and must not be NULL)
 *     blocks     the layout's first block record (BlockRecord of engblock.h),
 *                or NULL
 *     packed, packedBytes   receive the page: rows of (width + 7) / 8 bytes
 *                as EngBlockPagesPackRows packs them wherever the engine
 *                reads for these blocks (each line box's columns, its rows
 *                and the rows a tenth of its height above and below), 0
 *                elsewhere. The page belongs to the calling thread: it is
 *                valid until the thread's next call, which reuses it.
 * The engine finds on it what it finds on the whole page packed. A page
 * wider or taller than the engine takes is refused, and so is a block or
 * line list that links back into itself (the engine's "loops" status text).
 * A page of another size than the thread's last is packed into new
 * storage, the last one's freed.
 */
int EngBlockPagesPackCovered(const uint8_t *const *rows, int32_t width, int32_t height, int32_t zeroIsInk,
                             const void *blocks, const uint8_t **packed, size_t *packedBytes, char **error);

int EngBlockPagesCount(const char *file, int32_t *count, char **error);

/*
 * EngBlockPagesRun
 *     file, page   the image file (any format the tool reads) and the page in it
 *     layoutJson   the layout file's JSON text, or NULL for the tool's
 *                  automatic layout (deskew and the projection finder)
 *     recognizer   NULL: the recognizer beside this library; "": none;
 *                  otherwise the library file
 *     record       receives the tool's --json line for the page (without
 *                  the newline)
 */
int EngBlockPagesRun(const char *file, int32_t page, const char *layoutJson, const char *recognizer, char **record,
                     char **error);

/*
 * EngBlockPagesFind
 *     file, page     the image file and the page in it; or file NULL and the
 *     packed, width, height   page in memory: rows of (width + 7) / 8
 *                    bytes, most significant bit leftmost, 1 = ink (page
 *                    is then the page's index into an hOCR layout)
 *     layoutText     our layout JSON, or an hOCR document's text; NULL: the
 *                    tool's automatic layout (deskew and the projection finder)
 *     recognizer     as for EngBlockPagesRun
 *     refined        non-zero: every refinement (the refined mode); 0: the exact mode
 *     record         receives the tool's --json line for the page; its
 *                    rectangles are in the page's own coordinates
 */
int EngBlockPagesFind(const char *file, int32_t page, const uint8_t *packed, int32_t width, int32_t height,
                      const char *layoutText, const char *recognizer, int32_t refined, char **record, char **error);

/*
 * EngBlockPagesList
 *     inputs, count   files and folders; a folder stands for its image files
 *                     (by extension, hidden ones left out, not its
 *                     subfolders), sorted by name
 *     files, length   receive the files, each ended by a NUL byte, and the
 *                     number of bytes of them all
 */
int EngBlockPagesList(const char *const *inputs, int32_t count, char **files, size_t *length, char **error);

/*
 * EngBlockPagesLayout
 *     layoutJson   a layout file's JSON text
 *     layout       receives the layout as the tool reads it, as JSON (every
 *                  field present); *error is the tool's reason otherwise
 */
int EngBlockPagesLayout(const char *layoutJson, char **layout, char **error);

/*
 * EngBlockPagesLayoutRecords
 *     layoutJson   a layout file's JSON text, read as EngBlockPagesLayout reads it
 *     records      receives the records' owner: pass it to
 *                  EngBlockPagesLayoutRecordsFree when they are no longer used
 *     first        receives the first block record (a BlockRecord of
 *                  engblock.h, the lines and blocks linked after it), or
 *                  NULL for a layout of no blocks
 */
int EngBlockPagesLayoutRecords(const char *layoutJson, void **records, const void **first, char **error);

void EngBlockPagesLayoutRecordsFree(void *records);

/*
 * EngBlockPagesLayoutMarshal
 *     data, size      a layout as Python's marshal.dumps(layout, 4) writes it
 *     records, first  as for EngBlockPagesLayoutRecords when the layout is a
 *                     plain one (dicts of our keys alone, lists or tuples,
 *                     32-bit ints, skip 0 to 65535): the records the tool's
 *                     reader makes of its JSON; NULL records for any other
 *                     layout, which the caller reads as JSON
 */
int EngBlockPagesLayoutMarshal(const uint8_t *data, size_t size, void **records, const void **first, char **error);

void EngBlockPagesFree(char *text);

/*
 * EngBlockPagesListValues
 *     list       a list of rectangles the engine found (EngBlock of
 *                engblock.h), or NULL; it is only read
 *     values     left, top, right and bottom of each, in the list's order,
 *                as far as capacity values hold them
 * Returns the number of rectangles in the list, written or not.
 */
size_t EngBlockPagesListValues(const void *list, int32_t *values, size_t capacity);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* ENGBLOCK_PAGES_API_H */
