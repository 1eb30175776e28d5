/*
 * glyph_file.h - reading the glyph files that the generator and the
 * evaluation render (one glyph per line: "code face size width height hex").
 *
 *     GlyphRecord     one glyph: its code, face number, size and packed bitmap
 *     ReadGlyphFile   every glyph of a file
 *
 * Used by the evaluation and digest programs; header-only, C++ standard
 * library only.
 */
#ifndef KAVIRO_GLYPH_FILE_H
#define KAVIRO_GLYPH_FILE_H

#include <stdint.h>
#include <stdio.h>

#include <vector>

struct GlyphRecord {
    int code;  // character code, 0 for a piece of something else
    int face;  // face number within the file's set
    int size;  // cap height or pixel size the glyph was rendered at
    int width;
    int height;
    std::vector<uint8_t> bits;  // height rows of (width + 7) / 8 bytes
};

inline int GlyphHexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// Returns false when the file cannot be read or a line is malformed.
inline bool ReadGlyphFile(const char *path, std::vector<GlyphRecord> *out) {
    FILE *f = fopen(path, "r");
    if (f == nullptr) return false;
    std::vector<char> line(1 << 22);
    bool ok = true;
    while (fgets(line.data(), static_cast<int>(line.size()), f) != nullptr) {
        GlyphRecord r;
        int used = 0;
        if (sscanf(line.data(), "%d %d %d %d %d %n", &r.code, &r.face, &r.size, &r.width, &r.height, &used) != 5) {
            continue;
        }
        for (const char *hex = line.data() + used; GlyphHexValue(hex[0]) >= 0 && GlyphHexValue(hex[1]) >= 0; hex += 2) {
            r.bits.push_back(static_cast<uint8_t>(GlyphHexValue(hex[0]) * 16 + GlyphHexValue(hex[1])));
        }
        if (r.width <= 0 || r.height <= 0 || r.bits.size() != static_cast<size_t>((r.width + 7) / 8) * r.height) {
            ok = false;
            break;
        }
        out->push_back(r);
    }
    fclose(f);
    return ok;
}

#endif  // KAVIRO_GLYPH_FILE_H
