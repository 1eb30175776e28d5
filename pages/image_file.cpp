/*
 * image_file.cpp - reading page images and binarising them.
 *
 *     SniffFormat       what a file holds, from its first bytes
 *     CheckPngChunks    a PNG's chunks whole, their checksums right
 *     CountImagePages   1, or the directories of a TIFF
 *     ReadImagePage     bytes, size check, decoding, binarisation
 *     BinarisePix       1-bit as is (colour map read), grey and colour by
 *                       binarise.h's method or a fixed level
 *
 * A P4 file goes to the host's reader, so that its pixels and its error
 * messages are those of every other program of the project; everything else
 * goes to Leptonica, whose messages are silenced (pix_page.h).
 */
#include "pages/image_file.h"

#include "pages/binarise.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <leptonica/allheaders.h>

namespace engblock {
namespace pages {
namespace {

enum class Kind { Empty, BuiltInPbm, Pdf, PostScript, Tiff, Leptonica, Unknown };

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
        default: return Kind::Leptonica;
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

bool TooLarge(int64_t width, int64_t height) { return width > kMaxPageSide || height > kMaxPageSide; }

const char kTooLarge[] = "page larger than 65535 pixels";

// Luminance of colour map entry i, 0 (black) to 255 (white).
int EntryLuminance(PIXCMAP *cmap, int i) {
    l_int32 r = 255, g = 255, b = 255;
    pixcmapGetColor(cmap, i, &r, &g, &b);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

}  // namespace

bool CountImagePages(const std::string &path, int *count, std::string *error) {
    QuietLeptonica();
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

/*
 * ReadImagePage: one page of a file.
 * Notes
 *   1. The header is read first (pixReadHeaderMem), so a page too large is
 *      refused before its pixels are; the decoded size is checked again for
 *      the later pages of a TIFF, whose header was not read.
 *   2. Every PIX made here is owned by a PixPtr, so each is destroyed on
 *      every path.
 */
bool ReadImagePage(const std::string &path, int index, const Binarisation &how, PageImage *page,
                   std::string *error) {
    QuietLeptonica();
    std::string bytes;
    if (!ReadWholeFile(path, &bytes, error)) return false;
    const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.data());
    int format = IFF_UNKNOWN;
    const Kind kind = SniffFormat(data, bytes.size(), &format);
    if (kind == Kind::BuiltInPbm) {
        if (index != 0) {
            *error = path + ": has only one page";
            return false;
        }
        return ReadPbmFile(path, page, error);
    }
    if (kind != Kind::Tiff && kind != Kind::Leptonica) {
        *error = path + ": " + Refusal(kind);
        return false;
    }
    std::string why;
    if (format == IFF_PNG && !CheckPngChunks(data, bytes.size(), &why)) {
        *error = path + ": " + why;
        return false;
    }
    l_int32 w = 0, h = 0, bps = 0, spp = 0, iscmap = 0, f = 0;
    if (pixReadHeaderMem(data, bytes.size(), &f, &w, &h, &bps, &spp, &iscmap) != 0) {
        *error = path + ": cannot read the " + FormatName(format) + " header (truncated or damaged)";
        return false;
    }
    if (TooLarge(w, h)) {
        *error = path + ": " + kTooLarge;
        return false;
    }
    PixPtr pix(kind == Kind::Tiff ? pixReadMemTiff(data, bytes.size(), index) : pixReadMem(data, bytes.size()));
    if (!pix) {
        *error = path + ": cannot decode the " + std::string(FormatName(format)) +
                 (kind == Kind::Tiff ? " page " + std::to_string(index) : std::string(" image")) +
                 " (truncated or damaged)";
        return false;
    }
    if (TooLarge(pixGetWidth(pix.get()), pixGetHeight(pix.get()))) {
        *error = path + ": " + kTooLarge;
        return false;
    }
    PixPtr binary = BinarisePix(pix.get(), how);
    if (!binary || !PageFromPix(binary.get(), page, &why)) {
        *error = path + ": cannot binarise the page";
        return false;
    }
    return true;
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
