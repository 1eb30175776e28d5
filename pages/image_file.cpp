/*
 * image_file.cpp - reading page images and binarising them.
 *
 *     SniffFormat       what a file holds, from its first bytes
 *     CheckPngChunks    a PNG's chunks whole, their checksums right
 *     CheckPngData      its image data inflating to exactly its rows
 *     PngForDecoding    only the chunks that make its pixels, for the decoder
 *     DecodedBytes      a page's pixels in Leptonica's rows, from its header
 *     CheckTiffData     a TIFF page's strips or tiles inside the file, enough
 *                       of them to fill the page; libtiff's messages caught
 *     DecodeJpeg        a JPEG through libjpeg, its messages caught, any
 *                       damage an error
 *     IndexTiffPages    a TIFF's page directories, found once for all pages
 *     CountImagePages   1, or the directories of a TIFF
 *     ReadImagePage     bytes, size and budget checks, decoding, binarisation
 *     BinarisePix       1-bit as is (colour map read), grey and colour by
 *                       binarise.h's method or a fixed level
 *
 * A P4 file goes to the host's reader, so that its pixels and its error
 * messages are those of every other program of the project; everything else
 * goes to Leptonica, whose messages are silenced (pix_page.h); JPEG is
 * decoded here with libjpeg, so that its warnings become our reason.
 */
#include "pages/image_file.h"

#include "pages/binarise.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <setjmp.h>

#include <algorithm>
#include <vector>

#include <leptonica/allheaders.h>
#include <jpeglib.h>
#include <tiffio.h>
#include <zlib.h>

#include "engine/entry.h"

namespace engblock {
namespace pages {
namespace {

enum class Kind { Empty, BuiltInPbm, Pdf, PostScript, Tiff, Leptonica, JpegTwoThousand, Spix, Unknown };

/*
 * SniffFormat: the kind of file from its first bytes.
 * Notes
 *   1. Leptonica's own sniffer needs 12 bytes; a shorter file that is not a
 *      PBM is unknown.
 */
Kind SniffFormat(const uint8_t *data, size_t size, int *format) {
    *format = IFF_UNKNOWN;
    if (size == 0) return Kind::Empty;
    if (size >= 2 && data[0] == 'P' && data[1] == '4') return Kind::BuiltInPbm;
    if (size >= 4 && memcmp(data, "%PDF", 4) == 0) return Kind::Pdf;
    if (size >= 2 && memcmp(data, "%!", 2) == 0) return Kind::PostScript;
    if (size < 12) return Kind::Unknown;
    l_int32 f = IFF_UNKNOWN;
    if (findFileFormatBuffer(data, &f) != 0 || f == IFF_UNKNOWN) return Kind::Unknown;
    *format = f;
    switch (f) {
        case IFF_TIFF: case IFF_TIFF_PACKBITS: case IFF_TIFF_RLE: case IFF_TIFF_G3: case IFF_TIFF_G4:
        case IFF_TIFF_LZW: case IFF_TIFF_ZIP: case IFF_TIFF_JPEG:
            return Kind::Tiff;
        case IFF_LPDF: return Kind::Pdf;
        case IFF_PS: return Kind::PostScript;
        case IFF_PNG: case IFF_JFIF_JPEG: case IFF_BMP: case IFF_PNM: case IFF_GIF: case IFF_WEBP:
            return Kind::Leptonica;
        case IFF_JP2: return Kind::JpegTwoThousand;
        case IFF_SPIX: return Kind::Spix;
        default: return Kind::Unknown;
    }
}

const char *FormatName(int format) {
    switch (format) {
        case IFF_PNG: return "PNG";
        case IFF_JFIF_JPEG: return "JPEG";
        case IFF_BMP: return "BMP";
        case IFF_PNM: return "PNM";
        case IFF_GIF: return "GIF";
        case IFF_WEBP: return "WebP";
        case IFF_JP2: return "JPEG 2000";
        default: return "TIFF";
    }
}

// The reason for a file that is no image read here.
std::string Refusal(Kind kind) {
    switch (kind) {
        case Kind::Empty: return "empty file";
        case Kind::Pdf: return "a PDF is not read here; rasterise it first (for example to 300 dpi PNG or TIFF pages)";
        case Kind::PostScript: return "a PostScript file is not read here; rasterise it first";
        case Kind::JpegTwoThousand:
            return "a JPEG 2000 image is not read here (PNG, TIFF, JPEG, PNM, BMP, GIF, WebP are)";
        case Kind::Spix:
            return "a Leptonica serialised image (spix) is not read here (PNG, TIFF, JPEG, PNM, BMP, GIF, WebP are)";
        default: return "not a binary PBM nor any image format read here (PNG, TIFF, JPEG, PNM, BMP, GIF, WebP)";
    }
}

// The first bytes of path, enough to tell its format.
bool ReadHead(const std::string &path, std::string *head, std::string *error) {
    FILE *f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = path + ": cannot open: " + strerror(errno);
        return false;
    }
    char buffer[64];
    const size_t n = fread(buffer, 1, sizeof buffer, f);
    const bool failed = ferror(f) != 0;
    const int readErrno = errno;
    fclose(f);
    if (failed) {
        *error = path + ": cannot read: " + strerror(readErrno);
        return false;
    }
    head->assign(buffer, n);
    return true;
}

uint32_t Crc32(const uint8_t *data, size_t size, uint32_t crc) {
    static uint32_t table[256];
    static const bool made = [] {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return true;
    }();
    (void)made;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

uint32_t BigEndian32(const uint8_t *p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

/*
 * CheckPngChunks: every chunk from the signature to IEND lies within the
 * file and has the right checksum.
 * Notes
 *   1. libpng writes its own message on standard error for a damaged file
 *      before Leptonica's reader gives up; checking the chunks first keeps
 *      the tool's one line the only one, and names the fault.
 */
bool CheckPngChunks(const uint8_t *data, size_t size, std::string *why) {
    size_t at = 8;
    while (true) {
        if (size - at < 12) {
            *why = "truncated PNG (it ends before its last chunk)";
            return false;
        }
        const uint32_t length = BigEndian32(data + at);
        if (length > size - at - 12) {
            *why = "truncated PNG (a chunk runs past the end of the file)";
            return false;
        }
        const uint8_t *type = data + at + 4;
        const uint32_t crc = Crc32(type, 4 + static_cast<size_t>(length), 0xFFFFFFFFu) ^ 0xFFFFFFFFu;
        if (crc != BigEndian32(type + 4 + length)) {
            *why = "damaged PNG (a chunk's checksum is wrong)";
            return false;
        }
        if (memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + static_cast<size_t>(length);
    }
}

/*
 * CheckPngData: the image data of a PNG whose chunks are whole (its IDAT
 * chunks in order, one zlib stream) inflates to exactly the rows its header
 * declares, each with a known filter type, without keeping any of it.
 * Notes
 *   1. libpng prints its own "libpng error: ..." line on standard error for
 *      a stream it cannot inflate or a bad filter byte, before Leptonica's
 *      reader gives up; checked here first, the tool's line is the only
 *      one, and names the fault. It costs one more inflation of the page.
 *   2. Interlaced pages have seven passes, each of its own rows of its own
 *      width (Adam7); a pass with no columns or rows has no rows at all.
 */
bool CheckPngData(const uint8_t *data, size_t size, std::string *why) {
    const uint8_t *ihdr = data + 16;
    const int64_t width = BigEndian32(ihdr), height = BigEndian32(ihdr + 4);
    const int depth = ihdr[8], colour = ihdr[9], interlace = ihdr[12];
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    const int64_t bitsPerPixel = static_cast<int64_t>(depth) * channels;
    // Rows of every pass: (row bytes without the filter byte, row count).
    std::vector<std::pair<int64_t, int64_t>> passes;
    if (interlace == 0) {
        passes.emplace_back((width * bitsPerPixel + 7) / 8, height);
    } else {
        static const int kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto &p : kAdam7) {
            const int64_t w = (width - p[0] + p[2] - 1) / p[2], h = (height - p[1] + p[3] - 1) / p[3];
            if (w > 0 && h > 0) passes.emplace_back((w * bitsPerPixel + 7) / 8, h);
        }
    }
    z_stream z = {};
    if (inflateInit(&z) != Z_OK) {
        *why = "out of memory for the PNG check";
        return false;
    }
    std::vector<uint8_t> out(1 << 16);
    size_t pass = 0;
    int64_t row = 0, inRow = -1;  // inRow: bytes of the current row seen; -1 before its filter byte
    bool ended = false, bad = false;
    const auto take = [&](const uint8_t *bytes, size_t n) {
        for (size_t i = 0; i < n && !bad;) {
            if (pass >= passes.size()) {
                bad = true;  // more data than rows
                break;
            }
            if (inRow < 0) {
                if (bytes[i] > 4) {
                    *why = "damaged PNG (a row has an unknown filter type)";
                    bad = true;
                    break;
                }
                inRow = 0, ++i;
                continue;
            }
            const int64_t step = std::min<int64_t>(passes[pass].first - inRow, static_cast<int64_t>(n - i));
            inRow += step, i += static_cast<size_t>(step);
            if (inRow == passes[pass].first) {
                inRow = -1;
                if (++row == passes[pass].second) row = 0, ++pass;
            }
        }
    };
    for (size_t at = 8; !ended && !bad && at + 12 <= size;) {
        const uint32_t length = BigEndian32(data + at);
        const uint8_t *type = data + at + 4;
        if (memcmp(type, "IEND", 4) == 0) break;
        if (memcmp(type, "IDAT", 4) == 0) {
            z.next_in = const_cast<Bytef *>(type + 4);
            z.avail_in = length;
            while (z.avail_in > 0 && !ended && !bad) {
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
                const int status = inflate(&z, Z_NO_FLUSH);
                take(out.data(), out.size() - z.avail_out);
                if (status == Z_STREAM_END) ended = true;
                else if (status != Z_OK && status != Z_BUF_ERROR) {
                    *why = std::string("damaged PNG (its image data does not inflate: ") +
                           (z.msg != nullptr ? z.msg : "bad stream") + ")";
                    bad = true;
                } else if (status == Z_BUF_ERROR && z.avail_out != 0) {
                    break;  // needs the next chunk
                }
            }
        }
        at += 12 + static_cast<size_t>(length);
    }
    inflateEnd(&z);
    if (bad) {
        if (why->empty()) *why = "damaged PNG (more image data than its rows)";
        return false;
    }
    if (!ended || pass < passes.size()) {
        *why = "truncated PNG (its image data ends before its last row)";
        return false;
    }
    return true;
}

/*
 * PngForDecoding: the PNG with only the chunks that make its pixels (IHDR,
 * PLTE, tRNS, IDAT, IEND) and its resolution (pHYs).
 * Notes
 *   1. libpng prints its own "libpng warning: ..." lines for ancillary chunks
 *      it dislikes (a colour profile that is too short, a gamma out of range,
 *      a bad text chunk) while Leptonica's reader goes on, and Leptonica
 *      offers no hook for them. The pixels read are the same without these
 *      chunks, since Leptonica applies no colour profile or gamma; so the
 *      decoder never sees them and the tool's lines stay the only ones.
 *   2. The chunks are whole (CheckPngChunks ran first, or the file is taken
 *      as it is when a chunk runs past its end).
 */
std::string PngForDecoding(const uint8_t *data, size_t size) {
    static const char *const kKept[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "pHYs"};
    std::string out(reinterpret_cast<const char *>(data), size < 8 ? size : 8);
    for (size_t at = 8; size >= 12 && at <= size - 12;) {
        const size_t length = BigEndian32(data + at);
        if (length > size - at - 12) return std::string(reinterpret_cast<const char *>(data), size);
        const uint8_t *type = data + at + 4;
        for (const char *kept : kKept)
            if (memcmp(type, kept, 4) == 0) out.append(reinterpret_cast<const char *>(data + at), 12 + length);
        if (memcmp(type, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    return out;
}

bool TooLarge(int64_t width, int64_t height) { return width > kMaxPageSide || height > kMaxPageSide; }


/*
 * DecodedDepth, DecodedBytes: the bits a pixel and the bytes of a page as
 * Leptonica's readers make it, from the header's bits a sample and samples
 * a pixel.
 * Notes
 *   1. More than one sample (grey and alpha, colour, colour and alpha) is
 *      32 bits; one sample is its bits rounded up to 1, 2, 4, 8 or 16, and
 *      anything wider 32. A colour-mapped page keeps its indices.
 *   2. Rows are whole 32-bit words. In 64 bits: 65535 x 65535 x 32 fits.
 */
int DecodedDepth(int bps, int spp) {
    if (spp > 1) return 32;
    for (int d : {1, 2, 4, 8, 16})
        if (bps <= d) return d;
    return 32;
}

int64_t DecodedBytes(int64_t width, int64_t height, int depth) { return (width * depth + 31) / 32 * 4 * height; }

std::string OverBudget(int64_t width, int64_t height, int depth, int64_t bytes) {
    return "page of " + std::to_string(width) + " x " + std::to_string(height) + " pixels, " + std::to_string(depth) +
           " bits each, would take " + std::to_string((bytes + (1 << 20) - 1) >> 20) + " MiB decoded; at most " +
           std::to_string(kMaxPageBytes >> 20) + " MiB";
}

/*
 * The most a byte of compressed data can give when decoded.
 * Notes
 *   1. Deflate (PNG, TIFF's Deflate): 258 bytes from a code of at least two
 *      bits, 1032 bytes a byte. PackBits: 128 bytes from 2. LZW: a code of
 *      at least 9 bits gives at most 4096 bytes (the table's longest
 *      string), 3641 a byte. A baseline JPEG block of 64 samples takes at
 *      least two bits (a DC code and an end of block): 256 samples a byte.
 *      Fax codings, progressive JPEG and the others have no such bound
 *      short of kMaxPageBytes.
 */
constexpr int64_t kDeflateRatio = 1032;
constexpr int64_t kPackBitsRatio = 64;
constexpr int64_t kLzwRatio = 3641;
constexpr int64_t kBaselineJpegRatio = 256;

const char kTooShort[] = "compressed data too short to fill the page (truncated or damaged)";

// libtiff's first error of this thread's current read; warnings are dropped.
thread_local std::string tiffError;

void CaptureTiffError(const char *module, const char *format, va_list args) {
    if (!tiffError.empty()) return;
    char text[256];
    vsnprintf(text, sizeof text, format, args);
    tiffError = (module != nullptr && *module != '\0' ? std::string(module) + ": " : std::string()) + text;
    for (char &c : tiffError)
        if (c == '\n' || c == '\r') c = ' ';
}

void DropTiffWarning(const char *, const char *, va_list) {}

// libtiff's messages into tiffError, set again before every use (Leptonica
// sets its own handlers too).
void CatchTiffMessages() {
    TIFFSetErrorHandler(CaptureTiffError);
    TIFFSetWarningHandler(DropTiffWarning);
    tiffError.clear();
}

/*
 * MemoryFile: a TIFF in memory as libtiff reads it.
 * Notes
 *   1. PointAt makes the directory at an offset the file's first, by
 *      showing a header that names it (the file's own bytes are not
 *      touched): libtiff then opens on it at once. Asked for a directory by
 *      its offset (TIFFSetSubDirectory), libtiff 4.5 counts the directories
 *      from the first to learn its number, which made the pages of a long
 *      file quadratic in time.
 */
struct MemoryFile {
    const uint8_t *data;
    toff_t size, at;
    uint8_t head[16] = {};
    size_t headSize = 0;  // bytes of head shown in place of the file's own
};

tmsize_t MemoryRead(thandle_t h, void *to, tmsize_t n) {
    MemoryFile *f = static_cast<MemoryFile *>(h);
    const toff_t left = f->at < f->size ? f->size - f->at : 0;
    const toff_t take = std::min<toff_t>(left, static_cast<toff_t>(n));
    memcpy(to, f->data + f->at, take);
    for (toff_t k = 0; k < take; ++k)
        if (f->at + k < f->headSize) static_cast<uint8_t *>(to)[k] = f->head[f->at + k];
    f->at += take;
    return static_cast<tmsize_t>(take);
}

// Shows a header whose first directory is the one at offset (Notes 1);
// false when the file has no TIFF header that can name it.
bool PointAt(MemoryFile *f, uint64_t offset) {
    if (f->size < 8) return false;
    const bool little = f->data[0] == 'I';
    const unsigned version = little ? f->data[2] | f->data[3] << 8 : f->data[2] << 8 | f->data[3];
    const size_t at = version == 43 ? 8 : 4, width = version == 43 ? 8 : 4;
    if ((version != 42 && version != 43) || f->size < at + width) return false;
    if (width == 4 && offset > UINT32_MAX) return false;
    memcpy(f->head, f->data, at + width);
    for (size_t k = 0; k < width; ++k)
        f->head[at + (little ? k : width - 1 - k)] = static_cast<uint8_t>(offset >> (8 * k));
    f->headSize = at + width;
    return true;
}

// The same memory file as a C stream, for Leptonica's stream reader.
ssize_t StreamRead(void *cookie, char *to, size_t n) {
    return static_cast<ssize_t>(MemoryRead(cookie, to, static_cast<tmsize_t>(n)));
}
int StreamSeek(void *cookie, off64_t *offset, int whence) {
    MemoryFile *f = static_cast<MemoryFile *>(cookie);
    const int64_t base = whence == SEEK_CUR ? static_cast<int64_t>(f->at) : whence == SEEK_END ? static_cast<int64_t>(f->size) : 0;
    if (base + *offset < 0) return -1;
    f->at = static_cast<toff_t>(base + *offset);
    *offset = static_cast<off64_t>(f->at);
    return 0;
}

// The TIFF page whose directory lies at offset, decoded by Leptonica.
Pix *ReadTiffPageAt(const uint8_t *data, size_t size, uint64_t offset) {
    MemoryFile file{data, size, 0};
    if (!PointAt(&file, offset)) return nullptr;
    cookie_io_functions_t io = {StreamRead, nullptr, StreamSeek, nullptr};
    FILE *stream = fopencookie(&file, "rb", io);
    if (stream == nullptr) return nullptr;
    Pix *pix = pixReadStreamTiff(stream, 0);
    fclose(stream);
    return pix;
}
tmsize_t MemoryWrite(thandle_t, void *, tmsize_t) { return 0; }
toff_t MemorySeek(thandle_t h, toff_t offset, int whence) {
    MemoryFile *f = static_cast<MemoryFile *>(h);
    const toff_t base = whence == SEEK_CUR ? f->at : whence == SEEK_END ? f->size : 0;
    f->at = base + offset;
    return f->at;
}
int MemoryClose(thandle_t) { return 0; }
toff_t MemorySize(thandle_t h) { return static_cast<MemoryFile *>(h)->size; }

/*
 * CheckTiffData: directory `index` of the TIFF in memory, whose header
 * Leptonica has read, against the bytes it has.
 * Notes
 *   1. Every strip (or tile) must lie within the file and hold data; an
 *      uncompressed one must hold all its rows; compressed ones together
 *      must be able to expand to the page (the ratios above). Otherwise
 *      Leptonica's reader takes the missing rows as paper or decodes a
 *      page it has no data for.
 *   2. Everything libtiff says goes into the reason.
 */
bool CheckTiffData(const uint8_t *data, size_t size, int index, uint64_t directory, std::string *why) {
    CatchTiffMessages();
    MemoryFile file{data, size, 0};
    const bool pointed = directory != 0 && PointAt(&file, directory);
    TIFF *tif = TIFFClientOpen("TIFF", "rm", &file, MemoryRead, MemoryWrite, MemorySeek, MemoryClose, MemorySize,
                               nullptr, nullptr);
    const auto fail = [&](const std::string &reason) {
        *why = reason + (tiffError.empty() ? std::string() : " (" + tiffError + ")");
        if (tif != nullptr) TIFFClose(tif);
        return false;
    };
    if (tif == nullptr) return fail("cannot read the TIFF directory (truncated or damaged)");
    if (!pointed && TIFFSetDirectory(tif, static_cast<tdir_t>(index)) == 0)
        return fail("cannot read the TIFF directory of page " + std::to_string(index) + " (truncated or damaged)");
    uint16_t compression = COMPRESSION_NONE, planar = PLANARCONFIG_CONTIG;
    uint32_t height = 0, rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    const bool tiled = TIFFIsTiled(tif) != 0;
    const uint32_t pieces = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    if (pieces == 0) return fail("TIFF page " + std::to_string(index) + " has no strips");
    if (!tiled) {
        TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        rowsPerStrip = std::max<uint32_t>(1, std::min(rowsPerStrip, std::max<uint32_t>(height, 1)));
    }
    const uint32_t perPlane = tiled ? pieces : (height + rowsPerStrip - 1) / rowsPerStrip;
    int64_t have = 0, need = 0;
    for (uint32_t s = 0; s < pieces; ++s) {
        int err = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tif, s, &err);
        const uint64_t count = err == 0 ? TIFFGetStrileByteCountWithErr(tif, s, &err) : 0;
        if (err != 0 || count == 0) return fail("TIFF page " + std::to_string(index) + " lacks strip " + std::to_string(s));
        if (offset > size || count > size - offset)
            return fail("truncated TIFF (a strip of page " + std::to_string(index) + " runs past the end of the file)");
        int64_t full = 0;
        if (tiled) {
            full = TIFFTileSize64(tif);
        } else {
            const uint32_t first = perPlane == 0 ? 0 : s % perPlane * rowsPerStrip;
            full = first < height ? TIFFVStripSize64(tif, std::min(rowsPerStrip, height - first)) : 0;
        }
        if (compression == COMPRESSION_NONE && static_cast<int64_t>(count) < full)
            return fail("truncated TIFF (a strip of page " + std::to_string(index) + " is shorter than its rows)");
        have += static_cast<int64_t>(count);
        need += full;
    }
    int64_t ratio = 0;
    switch (compression) {
        case COMPRESSION_ADOBE_DEFLATE: case COMPRESSION_DEFLATE: ratio = kDeflateRatio; break;
        case COMPRESSION_PACKBITS: ratio = kPackBitsRatio; break;
        case COMPRESSION_LZW: ratio = kLzwRatio; break;
        default: break;
    }
    if (ratio > 0 && have * ratio < need) return fail(kTooShort);
    TIFFClose(tif);
    return true;
}

// Where each directory of the TIFF in memory lies, in one walk; false when
// the first cannot be read.
bool TiffDirectories(const uint8_t *data, size_t size, std::vector<uint64_t> *offsets) {
    CatchTiffMessages();
    MemoryFile file{data, size, 0};
    TIFF *tif = TIFFClientOpen("TIFF", "rm", &file, MemoryRead, MemoryWrite, MemorySeek, MemoryClose, MemorySize,
                               nullptr, nullptr);
    if (tif == nullptr) return false;
    do {
        offsets->push_back(TIFFCurrentDirOffset(tif));
    } while (TIFFReadDirectory(tif) != 0);
    TIFFClose(tif);
    return !offsets->empty();
}

// The header fields of the TIFF directory at offset, as readHeaderMemTiff
// gives them for a directory by index.
bool TiffHeaderAt(const uint8_t *data, size_t size, uint64_t offset, l_int32 *w, l_int32 *h, l_int32 *bps,
                  l_int32 *spp) {
    CatchTiffMessages();
    MemoryFile file{data, size, 0};
    if (!PointAt(&file, offset)) return false;
    TIFF *tif = TIFFClientOpen("TIFF", "rm", &file, MemoryRead, MemoryWrite, MemorySeek, MemoryClose, MemorySize,
                               nullptr, nullptr);
    if (tif == nullptr) return false;
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1;
    const bool ok = TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) != 0 &&
                    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) != 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFClose(tif);
    if (!ok) return false;
    *w = static_cast<l_int32>(std::min<uint32_t>(width, INT32_MAX));
    *h = static_cast<l_int32>(std::min<uint32_t>(height, INT32_MAX));
    *bps = bits;
    *spp = samples;
    return true;
}

/*
 * DecodeJpeg: a JPEG as an 8 bpp (grey) or 32 bpp (colour) PIX.
 * Notes
 *   1. libjpeg prints its warnings ("Premature end of JPEG file", a corrupt
 *      segment) on standard error and goes on with grey rows; here its
 *      first message is kept and any warning or error makes the page fail.
 *   2. The decoding itself is libjpeg's default (integer DCT, fancy
 *      upsampling) from a stream, as Leptonica's reader has it, so a page
 *      reads to the same pixels. Kept as is: the bytes are read through
 *      fmemopen and libjpeg's stdio source, not its memory source; libjpeg
 *      decodes damaged data differently when it has the whole file in one
 *      buffer, and missed damage that the stream reading reports. Adobe CMYK is turned to RGB as Leptonica does
 *      (inverted inks: R = C K / 255 and so on).
 */
struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf back;
    char first[JMSG_LENGTH_MAX] = "";
};

void JpegMessage(j_common_ptr info) {
    JpegErrors *errors = reinterpret_cast<JpegErrors *>(info->err);
    if (errors->first[0] == '\0') (*info->err->format_message)(info, errors->first);
}

void JpegFail(j_common_ptr info) {
    JpegMessage(info);
    longjmp(reinterpret_cast<JpegErrors *>(info->err)->back, 1);
}

void JpegWarn(j_common_ptr info, int level) {
    if (level < 0) {  // a warning: damaged data
        JpegMessage(info);
        info->err->num_warnings++;
    }
}

PixPtr DecodeJpeg(const uint8_t *data, size_t size, std::string *why) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    errors.manager.emit_message = JpegWarn;
    errors.manager.output_message = JpegMessage;
    // volatile: the jump must find it as it was; the row buffer is
    // libjpeg's, freed with the decompressor.
    PIX *volatile made = nullptr;
    FILE *volatile stream = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (stream == nullptr) {
        *why = "out of memory for the JPEG decoder";
        return PixPtr();
    }
    jpeg_create_decompress(&info);
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&info);
        fclose(stream);
        PIX *pix = made;
        if (pix != nullptr) pixDestroy(&pix);
        *why = std::string("cannot decode the JPEG image: ") + errors.first;
        return PixPtr();
    }
    jpeg_stdio_src(&info, stream);
    jpeg_read_header(&info, TRUE);
    const int components = info.num_components;
    if (components == 1) info.out_color_space = JCS_GRAYSCALE;
    else if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) info.out_color_space = JCS_CMYK;
    else info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int32_t w = static_cast<int32_t>(info.output_width), h = static_cast<int32_t>(info.output_height);
    const int channels = info.output_components;
    made = pixCreateNoInit(w, h, channels == 1 ? 8 : 32);
    if (made == nullptr) longjmp(errors.back, 1);
    JSAMPARRAY buffer = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                 static_cast<JDIMENSION>(w) * channels, 1);
    const JSAMPLE *row = buffer[0];
    l_uint32 *pixels = pixGetData(made);
    const int wpl = pixGetWpl(made);
    while (info.output_scanline < info.output_height) {
        const int32_t y = static_cast<int32_t>(info.output_scanline);
        if (jpeg_read_scanlines(&info, buffer, 1) != 1) break;
        l_uint32 *line = pixels + static_cast<int64_t>(y) * wpl;
        if (channels == 1) {
            for (int32_t x = 0; x < w; ++x) SET_DATA_BYTE(line, x, row[x]);
            continue;
        }
        for (int32_t x = 0; x < w; ++x) {
            const JSAMPLE *p = &row[static_cast<size_t>(x) * channels];
            l_int32 r = p[0], g = p[1], b = p[2];
            if (channels == 4) {
                r = p[0] * p[3] / 255, g = p[1] * p[3] / 255, b = p[2] * p[3] / 255;
            }
            composeRGBPixel(r, g, b, line + x);
        }
    }
    if (info.output_scanline < info.output_height && errors.first[0] == '\0')
        snprintf(errors.first, sizeof errors.first, "%s", "fewer rows than the header declares");
    if (errors.first[0] == '\0') jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    fclose(stream);
    PixPtr pix(made);
    if (errors.first[0] != '\0') {
        *why = std::string("damaged JPEG: ") + errors.first;
        return PixPtr();
    }
    return pix;
}

// Whether a JPEG's frame is baseline or extended sequential Huffman (the
// markers before the first scan), for which kBaselineJpegRatio holds.
bool SequentialJpeg(const uint8_t *data, size_t size) {
    size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const uint8_t marker = data[at + 1];
        if (marker == 0xC0 || marker == 0xC1) return true;
        if (marker == 0xDA || (marker >= 0xC2 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC))
            return false;
        at += 2 + (static_cast<size_t>(data[at + 2]) << 8 | data[at + 3]);
    }
    return false;
}

// Luminance of colour map entry i, 0 (black) to 255 (white).
int EntryLuminance(PIXCMAP *cmap, int i) {
    l_int32 r = 255, g = 255, b = 255;
    pixcmapGetColor(cmap, i, &r, &g, &b);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

// The directories of a TIFF's pages, found once for all of them; other
// formats have none.
void IndexTiffPages(ImageBytes *image) {
    int format = IFF_UNKNOWN;
    const uint8_t *data = reinterpret_cast<const uint8_t *>(image->bytes.data());
    if (SniffFormat(data, image->bytes.size(), &format) == Kind::Tiff)
        TiffDirectories(data, image->bytes.size(), &image->tiffPages);
}

}  // namespace

bool CountImagePages(const std::string &path, int *count, std::string *error) {
    QuietLeptonica();
    CatchTiffMessages();
    std::string head;
    if (!ReadHead(path, &head, error)) return false;
    int format = IFF_UNKNOWN;
    const Kind kind = SniffFormat(reinterpret_cast<const uint8_t *>(head.data()), head.size(), &format);
    switch (kind) {
        case Kind::BuiltInPbm: case Kind::Leptonica: *count = 1; return true;
        case Kind::Tiff: break;
        default: *error = path + ": " + Refusal(kind); return false;
    }
    FILE *f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = path + ": cannot open: " + strerror(errno);
        return false;
    }
    l_int32 n = 0;
    const bool ok = tiffGetCount(f, &n) == 0 && n > 0;
    fclose(f);
    if (!ok) {
        *error = path + ": cannot read the TIFF directory (truncated or damaged)";
        return false;
    }
    *count = n;
    return true;
}

bool CountImagePagesInMemory(const std::string &bytes, const std::string &name, int *count, std::string *error) {
    QuietLeptonica();
    CatchTiffMessages();
    ImageBytes image;
    image.bytes = bytes;
    IndexTiffPages(&image);
    return CountImageBytes(name, image, count, error);
}

bool ReadImagePageInMemory(const std::string &bytes, const std::string &name, int index, const Binarisation &how,
                           PageImage *page, std::string *error, bool *viaLibrary) {
    ImageBytes image;
    image.bytes = bytes;
    IndexTiffPages(&image);
    return ReadImagePageFrom(name, image, index, how, page, error, viaLibrary);
}

/*
 * ReadImagePage: one page of a file.
 * Notes
 *   1. The header of the page itself is read first (that of directory
 *      `index` for a TIFF), so a page too large, over the budget or with
 *      too little data is refused before its pixels are decoded; the
 *      decoded size is checked again.
 *   2. Every PIX made here is owned by a PixPtr, so each is destroyed on
 *      every path.
 */
bool ReadImagePage(const std::string &path, int index, const Binarisation &how, PageImage *page,
                   std::string *error, bool *viaLibrary) {
    if (viaLibrary != nullptr) *viaLibrary = false;
    ImageBytes image;
    if (!ReadWholeFile(path, &image.bytes, error)) return false;
    return ReadImagePageFrom(path, image, index, how, page, error, viaLibrary);
}

bool LoadImageBytes(const std::string &path, uint64_t limit, ImageBytes *image, std::string *error) {
    QuietLeptonica();
    if (!ReadWholeFile(path, &image->bytes, error, limit)) return false;
    IndexTiffPages(image);
    return true;
}

bool CountImageBytes(const std::string &path, const ImageBytes &image, int *count, std::string *error) {
    int format = IFF_UNKNOWN;
    const Kind kind = SniffFormat(reinterpret_cast<const uint8_t *>(image.bytes.data()), image.bytes.size(), &format);
    switch (kind) {
        case Kind::BuiltInPbm: case Kind::Leptonica: *count = 1; return true;
        case Kind::Tiff: break;
        default: *error = path + ": " + Refusal(kind); return false;
    }
    if (image.tiffPages.empty()) {
        *error = path + ": cannot read the TIFF directory (truncated or damaged)";
        return false;
    }
    *count = static_cast<int>(std::min<size_t>(image.tiffPages.size(), INT32_MAX));
    return true;
}

bool ReadImagePageFrom(const std::string &path, const ImageBytes &image, int index, const Binarisation &how,
                       PageImage *page, std::string *error, bool *viaLibrary,
                       const std::function<void(int64_t)> &admit) {
    QuietLeptonica();
    if (viaLibrary != nullptr) *viaLibrary = false;
    const std::string &bytes = image.bytes;
    // Where the page's directory lies, when known (0: found by its index).
    const uint64_t directory =
        index >= 0 && static_cast<size_t>(index) < image.tiffPages.size() ? image.tiffPages[static_cast<size_t>(index)] : 0;
    const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.data());
    int format = IFF_UNKNOWN;
    const Kind kind = SniffFormat(data, bytes.size(), &format);
    if (kind == Kind::BuiltInPbm) {
        if (index != 0) {
            *error = path + ": has only one page";
            return false;
        }
        std::string why;
        if (!ParsePbm(data, bytes.size(), page, &why)) {
            *error = path + ": " + why;
            return false;
        }
        return true;
    }
    if (viaLibrary != nullptr) *viaLibrary = true;
    if (kind != Kind::Tiff && kind != Kind::Leptonica) {
        *error = path + ": " + Refusal(kind);
        return false;
    }
    std::string why;
    if (format == IFF_PNG && !CheckPngChunks(data, bytes.size(), &why)) {
        *error = path + ": " + why;
        return false;
    }
    l_int32 w = 0, h = 0, bps = 0, spp = 0, iscmap = 0, f = 0, res = 0;
    const bool header =
        kind != Kind::Tiff ? pixReadHeaderMem(data, bytes.size(), &f, &w, &h, &bps, &spp, &iscmap) == 0
        : directory != 0   ? TiffHeaderAt(data, bytes.size(), directory, &w, &h, &bps, &spp)
                           : readHeaderMemTiff(data, bytes.size(), index, &w, &h, &bps, &spp, &res, &iscmap, &f) == 0;
    if (!header) {
        *error = path + ": cannot read the " + FormatName(format) + " header" +
                 (kind == Kind::Tiff ? " of page " + std::to_string(index) : std::string()) + " (truncated or damaged)";
        return false;
    }
    if (TooLarge(w, h)) {
        *error = path + ": " + kPageTooLarge;
        return false;
    }
    const int depth = DecodedDepth(bps, spp);
    const int64_t decoded = DecodedBytes(w, h, depth);
    if (decoded > kMaxPageBytes) {
        *error = path + ": " + OverBudget(w, h, depth, decoded);
        return false;
    }
    const int64_t size = static_cast<int64_t>(bytes.size());
    const int64_t pngRows = static_cast<int64_t>(h) * (1 + (static_cast<int64_t>(w) * bps * spp + 7) / 8);
    if ((format == IFF_PNG && pngRows > size * kDeflateRatio) ||
        (format == IFF_JFIF_JPEG && SequentialJpeg(data, bytes.size()) &&
         static_cast<int64_t>(w) * h > size * kBaselineJpegRatio)) {
        *error = path + ": " + kTooShort;
        return false;
    }
    if (format == IFF_PNG && !CheckPngData(data, bytes.size(), &why)) {
        *error = path + ": " + why;
        return false;
    }
    if (kind == Kind::Tiff && !CheckTiffData(data, bytes.size(), index, directory, &why)) {
        *error = path + ": " + why;
        return false;
    }
    if (admit) admit(decoded);
    PixPtr pix;
    if (format == IFF_JFIF_JPEG) {
        pix = DecodeJpeg(data, bytes.size(), &why);
    } else if (kind == Kind::Tiff) {
        CatchTiffMessages();
        pix.reset(directory != 0 ? ReadTiffPageAt(data, bytes.size(), directory)
                                 : pixReadMemTiff(data, bytes.size(), index));
        why = tiffError.empty() ? std::string() : "cannot decode the TIFF page " + std::to_string(index) + ": " + tiffError;
        if (!why.empty()) pix.reset();
    } else if (format == IFF_PNG) {
        const std::string png = PngForDecoding(data, bytes.size());
        pix.reset(pixReadMem(reinterpret_cast<const l_uint8 *>(png.data()), png.size()));
    } else {
        pix.reset(pixReadMem(data, bytes.size()));
    }
    if (!pix) {
        *error = path + ": " +
                 (!why.empty() ? why
                               : "cannot decode the " + std::string(FormatName(format)) +
                                     (kind == Kind::Tiff ? " page " + std::to_string(index) : std::string(" image")) +
                                     " (truncated or damaged)");
        return false;
    }
    if (TooLarge(pixGetWidth(pix.get()), pixGetHeight(pix.get()))) {
        *error = path + ": " + kPageTooLarge;
        return false;
    }
    PixPtr binary = BinarisePix(pix.get(), how);
    if (!binary || !PageFromPix(binary.get(), page, &why)) {
        *error = path + ": cannot binarise the page";
        return false;
    }
    return true;
}

PixPtr ReadPictureInMemory(const std::string &bytes, int index) {
    QuietLeptonica();
    CatchTiffMessages();
    const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.data());
    int format = IFF_UNKNOWN;
    const Kind kind = SniffFormat(data, bytes.size(), &format);
    if (kind == Kind::Tiff) return PixPtr(pixReadMemTiff(data, bytes.size(), index));
    if (kind == Kind::Leptonica && index == 0 && format == IFF_PNG) {
        const std::string png = PngForDecoding(data, bytes.size());
        return PixPtr(pixReadMem(reinterpret_cast<const l_uint8 *>(png.data()), png.size()));
    }
    if (kind == Kind::Leptonica && index == 0) return PixPtr(pixReadMem(data, bytes.size()));
    return PixPtr();
}

/*
 * BinarisePix: a page of any depth as ink and paper.
 * Notes
 *   1. A 1 bpp image without colour map is Leptonica's 1 = black already
 *      (its readers turn a min-is-white TIFF or a 1-bit PNG so); one with a
 *      colour map is inverted when entry 1 is the lighter one.
 *   2. Alpha is blended over white first, so a transparent background is
 *      paper.
 *   3. The grey methods need a page of a few tiles; on a page too small for
 *      them, Otsu's level of the whole page is taken instead.
 */
PixPtr BinarisePix(Pix *pix, const Binarisation &how) {
    QuietLeptonica();
    if (pix == nullptr) return PixPtr();
    if (how.grey != nullptr) *how.grey = pixGetDepth(pix) != 1;
    if (pixGetDepth(pix) == 1) {
        PixPtr copy(pixCopy(nullptr, pix));
        if (!copy) return copy;
        PIXCMAP *cmap = pixGetColormap(copy.get());
        if (cmap != nullptr) {
            const bool invert = pixcmapGetCount(cmap) >= 2 && EntryLuminance(cmap, 1) > EntryLuminance(cmap, 0);
            pixDestroyColormap(copy.get());
            if (invert) pixInvert(copy.get(), copy.get());
        }
        return copy;
    }
    PixPtr flat;
    if (pixGetDepth(pix) == 32 && pixGetSpp(pix) == 4) {
        flat.reset(pixAlphaBlendUniform(pix, 0xffffff00));
        if (!flat) return flat;
        pix = flat.get();
    }
    // A grey page without a palette is read where it is: converting it
    // would copy the whole page.
    PixPtr grey(pixGetDepth(pix) == 8 && pixGetColormap(pix) == nullptr ? pixClone(pix) : pixConvertTo8(pix, 0));
    if (!grey) return grey;
    if (how.threshold >= 0) return PixPtr(pixThresholdToBinary(grey.get(), how.threshold));
    PixPtr binary = BinariseGrey(grey.get(), how.method);
    if (binary) return binary;
    PIX *fallback = nullptr;
    const l_int32 w = pixGetWidth(grey.get());
    const l_int32 h = pixGetHeight(grey.get());
    if (pixOtsuAdaptiveThreshold(grey.get(), w, h, 0, 0, 0.1f, nullptr, &fallback) == 0 && fallback != nullptr)
        return PixPtr(fallback);
    return PixPtr(pixThresholdToBinary(grey.get(), 128));
}

}  // namespace pages
}  // namespace engblock
